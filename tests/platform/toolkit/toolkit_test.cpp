// Pumping, the message box and the program version.
#include "platform/program/Version.h"
#include "platform/toolkit/EventPump.h"
#include "platform/toolkit/MessageBox.h"
#include "platform/toolkit/Twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

using namespace platform;

// Pins the program version, the event pump, the modal message box and the twip conversions to
// fixed values. The tests share no state; the two that need events queue their work first and then
// make the call that delivers it.
TEST(ToolkitTest, ProgramVersionIsOneZeroOne)
{
    const ProgramVersion version = programVersion();
    EXPECT_EQ(version.major, 1);
    EXPECT_EQ(version.minor, 0);
    EXPECT_EQ(version.revision, 1);
}

TEST(ToolkitTest, PumpHandlesWhatIsQueuedAndReturns)
{
    int handled = 0;
    QObject context;
    // Without the queued connection the call would run at once on this thread, and the count would
    // not be 0 before the pump.
    QMetaObject::invokeMethod(&context, [&] { ++handled; }, Qt::QueuedConnection);
    QMetaObject::invokeMethod(&context, [&] { ++handled; }, Qt::QueuedConnection);
    EXPECT_EQ(handled, 0);
    pumpEvents();
    EXPECT_EQ(handled, 2);
}

TEST(ToolkitTest, MsgBoxHasTheTitleTextAndOneOkButtonAndWaits)
{
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::Information;
    int buttons = 0;
    bool sawBox = false;
    // MsgBox blocks until it is answered, so the look at the box is queued beforehand and runs
    // inside the box's own event loop. The click at its end lets MsgBox return.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        sawBox = true;
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = int(box->buttons().size());
        box->buttons().front()->click();
    });
    MsgBox(QStringLiteral("Version 1.0.1"), QStringLiteral("アルネリア"));
    ASSERT_TRUE(sawBox);
    EXPECT_EQ(title, QStringLiteral("アルネリア"));
    EXPECT_EQ(text, QStringLiteral("Version 1.0.1"));
    EXPECT_EQ(icon, QMessageBox::NoIcon);
    EXPECT_EQ(buttons, 1);
}

TEST(ToolkitTest, TwipsArePixelsTimesFifteen)
{
    EXPECT_EQ(twips(2880), 192);
    EXPECT_EQ(twips(495), 33);
    EXPECT_EQ(toTwips(16), 240);
}
