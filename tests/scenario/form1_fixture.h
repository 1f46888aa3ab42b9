#pragma once
// A game window on the offscreen platform with a program folder of its own
// (tiny chapter scripts written as CP932 with CR LF), a settings file of its
// own, a manual clock, and dialogs that answer themselves.

#include "support/ManualClock.h"
#include "scenario/Form1.h"

#include <QObject>
#include <QPoint>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

class Form2;
class Form3;

// Watches for the settings and name dialogs; as each one shows it is noted,
// may be changed by a test's hook, and its OK is pressed from the event loop.
class DialogAnswerer : public QObject {
public:
    struct NameDialogSeen {
        QString prompt;
        QString text;
        QString tag;
        QPoint topLeft;
    };

    DialogAnswerer();
    ~DialogAnswerer() override;

    // Runs as a settings dialog shows, before its OK is pressed.
    std::function<void(Form2&)> onSettings;
    // Runs as a name dialog shows; the default leaves the proposed name.
    std::function<void(Form3&)> onName;

    int settingsShown = 0;
    std::vector<NameDialogSeen> names;
    // The stored progress at the moment each settings dialog showed.
    QStringList progressWhenSettingsShown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

class Form1Fixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes dat/fNN with the lines, CP932, each ended by CR LF.
    void writeChapter(int chapter, const QStringList& lines);
    void writeFile(const QString& relative, const QByteArray& bytes);

    // A shown game window; Load has run and tm_Start is counting.
    Form1& openWindow();
    // The window, with 100 ms passed: the chapter's script has opened.
    Form1& startChapter();
    void advance(int ms) { m_clock->advance(ms); }

    // What the settings file on disk holds under "setting/key", read by a
    // fresh QSettings; "<absent>" when the key is not there.
    QString stored(const QString& key) const;
    void storeProgress(int progress);

    bool markShown() const;
    bool armed(const platform::Timer* timer) const { return m_clock->isArmed(timer); }
    int64_t dueIn(const platform::Timer* timer) const;

    QTemporaryDir m_dir;
    QString m_settingsFile;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<DialogAnswerer> m_dialogs;
    std::unique_ptr<Form1> m_form;
    QStringList m_boxes; // texts of the message boxes shown
};
