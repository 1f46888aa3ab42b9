#pragma once
// Helpers for the screen tests: a settings file of its own in a temporary
// folder, what that file holds, and input sent the way the toolkit sends it.

#include "state/GameState.h"
#include "state/SettingsStore.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <memory>

// A fresh store and a fresh GameState; the real store comes back on
// destruction.
class TempSettings {
public:
    TempSettings()
    {
        m_file = m_dir.filePath(QStringLiteral("arnelia/arnelia.ini"));
        SettingsStore::setFilePath(m_file);
        Module1::state = GameState{};
    }
    ~TempSettings() { SettingsStore::setFilePath({}); }
    TempSettings(const TempSettings&) = delete;
    TempSettings& operator=(const TempSettings&) = delete;

    bool isValid() const { return m_dir.isValid(); }
    const QString& file() const { return m_file; }
    QString folder() const { return m_dir.path(); }

    // What the file on disk holds for a key of section "setting".
    QString stored(const QString& key) const
    {
        QSettings file(m_file, QSettings::IniFormat);
        return file.value(QStringLiteral("setting/") + key, QStringLiteral("<absent>")).toString();
    }
    void store(const QString& key, const QString& text) const { SettingsStore::WriteValue(key, text); }

private:
    QTemporaryDir m_dir;
    QString m_file;
};

// A pointer move over the widget, with no button held.
inline void sendMouseMove(QWidget* widget, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// A click on an option button's indicator, inside its click area whatever
// the caption's width.
inline void clickOption(QRadioButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
}

// Text as an input method delivers it: one commit string.
inline void commitText(QWidget* widget, const QString& text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(widget, &event);
}
