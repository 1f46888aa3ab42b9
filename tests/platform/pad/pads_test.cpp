// The game's pads on SDL's virtual controllers: what reaches a window for
// each control, several pads as one, plugging in and pulling out, the
// player's mappings, and the looking that sleeps while no pad is there.

#include "diagnostics/Diagnostic.h"
#include "platform/pad/PadDispatch.h"
#include "platform/pad/PadEvent.h"
#include "platform/pad/PadMappings.h"
#include "platform/pad/PadModule.h"
#include "platform/pad/Pads.h"
#include "support/EnvGuard.h"
#include "support/ManualClock.h"
#include "support/VirtualPad.h"

#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::PadButton;

// A window that notes every pad event it gets and takes them all.
class Recorder : public QDialog {
public:
    // One entry per pad event in order of arrival: "+" for a press, "-" for a release, then the
    // button's name, and "*" at the end for an auto-repeat. A held Left that repeats once reads
    // "+Left", "+Left*".
    std::vector<std::string> seen;

protected:
    bool event(QEvent* event) override
    {
        // PadEvent::from gives null for an event that is not a pad's; those go on to QDialog so
        // that showing, activating and painting still work.
        if (const platform::PadEvent* pad = platform::PadEvent::from(event)) {
            // Indexed by the number behind PadButton, so the names must stand in the enum's order,
            // and a change there has to be made here too.
            static const char* names[] = {"A", "B", "Menu", "L", "R", "Select", "Up", "Down", "Left", "Right"};
            std::string text = std::string(pad->isPress() ? "+" : "-") + names[int(pad->button())];
            if (pad->isAutoRepeat())
                text += "*";
            seen.push_back(text);
            event->accept();
            return true;
        }
        return QDialog::event(event);
    }
};

class Pads : public ::testing::Test {
protected:
    // The window has to be active before a test sends anything, as the tests judge the pads by
    // what arrives here. When the wait fails, the fatal assertion keeps the test's body from
    // running.
    void SetUp() override
    {
        m_window.show();
        m_window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    }
    // Hands over the record and leaves it empty, so a check sees just what came since the last
    // call. Calling it twice in a row gives an empty list the second time.
    std::vector<std::string> seen()
    {
        std::vector<std::string> all;
        all.swap(m_window.seen);
        return all;
    }
    Recorder m_window;
};

TEST_F(Pads, TheControlsComeAsTheGamesButtons)
{
    // Local to the test's body, so the pads are gone before the fixture destroys the window that
    // receives their events.
    support::VirtualPads pads;
    ASSERT_TRUE(pads.started()) << "the controller module the tests carry loads";
    pads.plugIn();
    struct Row {
        SDL_GameControllerButton control;
        std::string press;
    };
    const std::vector<Row> rows = {
        {SDL_CONTROLLER_BUTTON_A, "A"},
        {SDL_CONTROLLER_BUTTON_B, "B"},
        {SDL_CONTROLLER_BUTTON_Y, "Menu"},
        {SDL_CONTROLLER_BUTTON_START, "Menu"},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "L"},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "R"},
        {SDL_CONTROLLER_BUTTON_BACK, "Select"},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, "Up"},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "Down"},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "Left"},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "Right"},
    };
    // The record is emptied after each tap, so a control that sends too much or too little fails
    // in its own row and does not disturb the next.
    for (const Row& row : rows) {
        pads.tap(row.control);
        EXPECT_EQ(seen(), (std::vector<std::string>{"+" + row.press, "-" + row.press})) << row.press;
    }
    // X and Guide mean nothing.
    pads.tap(SDL_CONTROLLER_BUTTON_X);
    pads.tap(SDL_CONTROLLER_BUTTON_GUIDE);
    EXPECT_TRUE(seen().empty());
}

TEST_F(Pads, TheStickAndTheRightTriggerPressPastAThreshold)
{
    support::VirtualPads pads;
    ASSERT_TRUE(pads.started());
    pads.plugIn();
    // SDL's vertical axis grows downwards, so a negative value is up. -20000 is about 61% of the
    // way, past the press threshold.
    pads.tilt(0, SDL_CONTROLLER_AXIS_LEFTY, -20000);
    EXPECT_EQ(seen(), (std::vector<std::string>{"+Up"}));
    // Held until it falls below a quarter: no chatter near the threshold.
    pads.tilt(0, SDL_CONTROLLER_AXIS_LEFTY, -12000);
    // 12000 is about 37% of the axis: less than the tilt that pressed Up, yet above the quarter,
    // about 8192, at which it lets go. 4000, about 12%, is below it and brings the release.
    EXPECT_TRUE(seen().empty());
    pads.tilt(0, SDL_CONTROLLER_AXIS_LEFTY, -4000);
    EXPECT_EQ(seen(), (std::vector<std::string>{"-Up"}));
    pads.tilt(0, SDL_CONTROLLER_AXIS_LEFTX, 30000);
    pads.tilt(0, SDL_CONTROLLER_AXIS_LEFTX, 0);
    EXPECT_EQ(seen(), (std::vector<std::string>{"+Right", "-Right"}));
    // A virtual pad's trigger rests at the axis's lowest value; its middle
    // is the trigger half pulled, which still holds it.
    pads.tilt(0, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 30000);
    pads.tilt(0, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
    // Both tilts are judged together: a release at the middle would add "-R" to this list.
    EXPECT_EQ(seen(), (std::vector<std::string>{"+R"}));
    pads.tilt(0, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768);
    EXPECT_EQ(seen(), (std::vector<std::string>{"-R"}));
    // The left trigger means nothing.
    pads.tilt(0, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 30000);
    pads.tilt(0, SDL_CONTROLLER_AXIS_TRIGGERLEFT, -32768);
    EXPECT_TRUE(seen().empty());
}

TEST_F(Pads, SeveralPadsActAsOne)
{
    support::VirtualPads pads;
    ASSERT_TRUE(pads.started());
    const int first = pads.plugIn();
    const int second = pads.plugIn();
    EXPECT_EQ(pads.pads().padCount(), 2);
    pads.hold(first, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    pads.hold(second, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    pads.release(first, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    // Three actions give one event: the second pad's press finds R already down, and the first
    // pad's release leaves it held by the second.
    EXPECT_EQ(seen(), (std::vector<std::string>{"+R"})) << "held while either holds it";
    pads.release(second, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    EXPECT_EQ(seen(), (std::vector<std::string>{"-R"}));
    // The D-pad of one and the stick of the other are one Down.
    pads.hold(first, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    pads.tilt(second, SDL_CONTROLLER_AXIS_LEFTY, 30000);
    // The stick is already down when the D-pad lets go, so Down has a holder throughout and no
    // release and second press come in between.
    pads.release(first, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    pads.tilt(second, SDL_CONTROLLER_AXIS_LEFTY, 0);
    EXPECT_EQ(seen(), (std::vector<std::string>{"+Down", "-Down"}));
}

TEST_F(Pads, APadPulledOutMidPressLetsGoOfWhatItHeld)
{
    support::VirtualPads pads;
    ASSERT_TRUE(pads.started());
    const int pad = pads.plugIn();
    pads.hold(pad, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    pads.hold(pad, SDL_CONTROLLER_BUTTON_A);
    pads.pullOut(pad);
    std::vector<std::string> events = seen();
    // The order in which the two buttons are let go is not part of the check. Sorting puts the
    // presses first, as "+" comes before "-" in ASCII.
    std::sort(events.begin(), events.end());
    EXPECT_EQ(events, (std::vector<std::string>{"+A", "+R", "-A", "-R"}));
    EXPECT_FALSE(pads.pads().isHeld(PadButton::RightShoulder));
    EXPECT_EQ(pads.pads().padCount(), 0);
}

TEST_F(Pads, LookingSleepsWhileNoPadIsThereAndSlowsWhileTheyRest)
{
    ManualClock clock;
    support::VirtualPads pads;
    ASSERT_TRUE(pads.started());
    EXPECT_FALSE(pads.pads().isPolling()) << "no pad: nothing wakes the game";
    const int pad = pads.plugIn();
    EXPECT_EQ(pads.pads().pollInterval(), platform::Pads::kPollMs);
    // Untouched, the looks slow down; a press brings them back.
    clock.advance(platform::Pads::kInUseMs + platform::Pads::kRestingPollMs);
    EXPECT_EQ(pads.pads().pollInterval(), platform::Pads::kRestingPollMs);
    pads.hold(pad, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    EXPECT_EQ(pads.pads().pollInterval(), platform::Pads::kPollMs);
    // No control changes during this time; the held button alone has to count as use.
    clock.advance(2 * platform::Pads::kInUseMs);
    EXPECT_EQ(pads.pads().pollInterval(), platform::Pads::kPollMs) << "a button held keeps them quick";
    pads.release(pad, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    // The quiet time counts from the release, so the full wait is needed again before the looks
    // slow down.
    clock.advance(platform::Pads::kInUseMs + platform::Pads::kRestingPollMs);
    EXPECT_EQ(pads.pads().pollInterval(), platform::Pads::kRestingPollMs);
    pads.pullOut(pad);
    EXPECT_FALSE(pads.pads().isPolling());
    (void)seen();
}

TEST_F(Pads, AHeldDirectionRepeats)
{
    ManualClock clock;
    support::VirtualPads pads;
    ASSERT_TRUE(pads.started());
    pads.plugIn();
    pads.hold(0, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    // One millisecond short of the first repeat: just the press itself may have arrived.
    clock.advance(platform::Pads::kFirstRepeatMs - 1);
    EXPECT_EQ(seen(), (std::vector<std::string>{"+Left"}));
    clock.advance(1);
    // The millisecond before brought the first repeat and this step the second, hence two starred
    // entries in one check.
    clock.advance(platform::Pads::kRepeatMs);
    EXPECT_EQ(seen(), (std::vector<std::string>{"+Left*", "+Left*"}));
    pads.release(0, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    // Time enough for more repeats; the lone "-Left" shows that the release ended them.
    clock.advance(1000);
    EXPECT_EQ(seen(), (std::vector<std::string>{"-Left"}));
}

TEST_F(Pads, APadWithoutAMappingIsSaidOnceAndNotUsed)
{
    diag::Collector problems;
    support::VirtualPads pads;
    ASSERT_TRUE(pads.started());
    const int wheel = pads.plugInUnmapped();
    pads.pullOut(wheel);
    // A second plugging in after the first was pulled out; the count of one below covers both.
    pads.plugInUnmapped();
    EXPECT_EQ(problems.count(diag::Kind::PadUnmapped), 1);
    EXPECT_EQ(pads.pads().padCount(), 0);
    EXPECT_FALSE(pads.pads().isPolling());
}

TEST(PadMappingLines, OnlyTheLinesForThisSystem)
{
    const QByteArray text = "# a comment\n"
                            "\n"
                            "030000005e0400008e02000014010000,X360,a:b0,b:b1,platform:Linux,\n"
                            "03000000,Win pad,a:b0,platform:Windows,\n"
                            "   03000001,Plain,a:b0,  \n"
                            "03000002,Mac pad,a:b0,platform:Mac OS X,\n";
    // Of the six lines, the comment, the blank one and those for Windows and Mac OS X drop out.
    // The Linux line and the one that names no platform stay.
    const std::vector<platform::MappingLine> lines = platform::mappingLines(text, QStringLiteral("file"));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].where.line, 3);
    // The spaces around the line are trimmed, but its closing comma stays.
    EXPECT_EQ(lines[1].text, QByteArray("03000001,Plain,a:b0,"));
    EXPECT_EQ(lines[1].where.line, 5);
}

// The GUID SDL gives the tests' virtual wheel, found by plugging one in,
// with its name's checksum left out, as SDL's own database writes GUIDs.
QString virtualWheelGuid()
{
    // SDL counts the starts of a subsystem, so this pair of start and quit leaves one begun
    // elsewhere running.
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);
    const int index = support::VirtualPads::attachWheel();
    // A GUID is 16 bytes, written as 32 hex digits and a closing zero.
    char text[33] = {};
    SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(index), text, sizeof text);
    SDL_JoystickDetachVirtual(index);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    QString guid = QString::fromLatin1(text);
    // The checksum fills the third and fourth bytes, digits 4 to 7 counted from zero: 0300abcd...
    // becomes 03000000...
    return guid.replace(4, 4, QStringLiteral("0000"));
}

TEST_F(Pads, ThePlayersMappingFileIsHonouredAndItsBrokenLinesSaid)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QLatin1String(platform::kMappingFileName));
    // The wheel, which SDL knows no mapping for, as a pad whose A is its
    // second button; between a broken line and one for another system.
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("# my pads\n");
    out.write("this is not a mapping\n");
    out.write((virtualWheelGuid() + QStringLiteral(",Wheel as a pad,a:b1,b:b0,platform:Linux,\n")).toLatin1());
    out.write("03000000,Win pad,a:b0,platform:Windows,\n");
    // Closing writes out what QFile still buffers; it must come before the pads are made from this
    // file.
    out.close();

    diag::Collector problems;
    support::VirtualPads pads(file);
    ASSERT_TRUE(pads.started());
    // The comment and the Windows line are no problems, so just the broken line counts. The
    // assertion is fatal because front() is read next.
    ASSERT_EQ(problems.count(diag::Kind::PadMapping), 1);
    EXPECT_EQ(problems.problems().front().where.line, 2);
    EXPECT_EQ(problems.problems().front().where.file, file);
    const int wheel = pads.plugInUnmapped();
    // The same wheel that is reported as unmapped without the file now counts as a pad.
    EXPECT_EQ(problems.count(diag::Kind::PadUnmapped), 0);
    EXPECT_EQ(pads.pads().padCount(), 1);
    // The numbers here are the wheel's own buttons, cast to fit tap(). The mapping's b:b0 turns
    // button 0 into B, and a:b1 turns button 1 into A.
    pads.tap(wheel, SDL_GameControllerButton(0));
    pads.tap(wheel, SDL_GameControllerButton(1));
    EXPECT_EQ(seen(), (std::vector<std::string>{"+B", "-B", "+A", "-A"}));
}

TEST_F(Pads, TheVariablesLinesAreCheckedToo)
{
    // Set before the pads are made, as the variable's lines are checked while they start.
    support::EnvGuard variable("SDL_GAMECONTROLLERCONFIG", "broken line without fields\n");
    diag::Collector problems;
    support::VirtualPads pads;
    ASSERT_TRUE(pads.started());
    ASSERT_EQ(problems.count(diag::Kind::PadMapping), 1);
    // With no file to name, the problem's place carries the variable's name.
    EXPECT_EQ(problems.problems().front().where.file, QStringLiteral("SDL_GAMECONTROLLERCONFIG"));
}

TEST(PadTarget, NothingWhenNoWindowIsUp)
{
    // With no target window the press is reported as not delivered.
    EXPECT_FALSE(platform::deliverPadPress(nullptr, PadButton::A, false));
}

} // namespace

namespace {

// Nothing of SDL before the title menu has painted: the module loads after
// the window's first paint, not when asked.
TEST(PadStart, TheModuleLoadsOnlyAfterTheWindowsFirstPaint)
{
    QDialog title;
    platform::Pads pads;
    pads.startAfterFirstPaint(&title, QString());
    // Gives a start that did not wait for the paint its chance to run, so that the checks below
    // would catch it.
    QCoreApplication::processEvents();
    EXPECT_FALSE(pads.isStarted());
    EXPECT_FALSE(platform::padModule().isLoaded()) << "the module image was loaded before the paint";
    bool startedSeen = false;
    // Connected before the window shows, since the start may come as soon as it has painted.
    QObject::connect(&pads, &platform::Pads::started, [&] { startedSeen = true; });
    title.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&title));
    // Exposure alone does not promise a finished paint; repaint() paints at once, and the event
    // loop then runs whatever the paint has queued.
    title.repaint();
    QCoreApplication::processEvents();
    EXPECT_TRUE(pads.isStarted());
    EXPECT_TRUE(platform::padModule().isLoaded());
    EXPECT_TRUE(startedSeen);
}

} // namespace
