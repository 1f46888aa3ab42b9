/*
 * Knows the button that leaves each kind of window, and uses it to answer dialogs as they show.
 * DialogAnswerer filters the events of the whole application from construction to destruction. On
 * a Show it notes what the dialog displays, runs the test's callback, then queues the click, so
 * the callback's changes are made before the button is pressed.
 */
#include "DialogAnswerer.h"

#include "dialogs/Form2.h"
#include "dialogs/Form3.h"
#include "dialogs/ResumeDialog.h"
#include "menus/Form4.h"
#include "menus/Form5.h"
#include "scenario/Form1.h"
#include "state/SettingsStore.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>

namespace support {

QAbstractButton* leavingButton(QWidget* window)
{
    if (auto* settings = qobject_cast<Form2*>(window))
        return settings->Command1;
    if (auto* name = qobject_cast<Form3*>(window))
        return name->Command2;
    if (auto* chapters = qobject_cast<Form4*>(window))
        return chapters->Command1[5];
    if (auto* profiles = qobject_cast<Form5*>(window))
        return profiles->Command1;
    // A box without buttons gives null here, and leaveWindow then returns false.
    if (auto* box = qobject_cast<QMessageBox*>(window))
        return box->buttons().value(0);
    // Whether to go on from the place left is a question; leaving it says no.
    if (auto* resume = qobject_cast<dialogs::ResumeDialog*>(window))
        return resume->no;
    return nullptr;
}

bool leaveWindow(QWidget* window)
{
    // The game window may refuse to close, and the result says so.
    if (auto* game = qobject_cast<Form1*>(window))
        return game->close();
    QAbstractButton* button = leavingButton(window);
    if (!button)
        return false;
    button->click();
    return true;
}

DialogAnswerer::DialogAnswerer()
{
    qApp->installEventFilter(this);
}

DialogAnswerer::~DialogAnswerer()
{
    qApp->removeEventFilter(this);
}

// OK is pressed from the event loop: the dialog is still being shown, and
// its modal loop has not started yet.
bool DialogAnswerer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show)
        return false;
    if (auto* settings = qobject_cast<Form2*>(watched)) {
        ++settingsShown;
        // Read before onSettings runs and before OK is pressed, so neither can have changed it.
        progressWhenSettingsShown << QSettings(SettingsStore::filePath(), QSettings::IniFormat)
                                         .value(QStringLiteral("setting/Chapter_no"), QStringLiteral("<absent>"))
                                         .toString();
        if (onSettings)
            onSettings(*settings);
    } else if (auto* name = qobject_cast<Form3*>(watched)) {
        // Noted before onName runs, so the entry keeps the proposed name and not the one the test
        // puts in.
        names.push_back({name->Label4->text(), name->Text1->text(), name->Text1Tag, name->pos()});
        if (onName)
            onName(*name);
    } else if (auto* resume = qobject_cast<dialogs::ResumeDialog*>(watched)) {
        ++resumesAsked;
        QMetaObject::invokeMethod(resumeAnswer ? resume->yes : resume->no, &QAbstractButton::click,
                                  Qt::QueuedConnection);
        // Returns early because leavingButton would choose "no" and queue a second click.
        return false;
    } else {
        return false;
    }
    QMetaObject::invokeMethod(leavingButton(static_cast<QWidget*>(watched)), &QAbstractButton::click,
                              Qt::QueuedConnection);
    // The event is only watched: false lets it go on to the dialog.
    return false;
}

} // namespace support
