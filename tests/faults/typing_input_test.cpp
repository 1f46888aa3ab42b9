// A player who clicks and presses keys while a message types, at each
// display speed: on the next mark's place, on the scene, space, Enter,
// Escape and letters, all posted at once. While the text types the mark is
// hidden and keys are dropped, so the text types to its end exactly as it
// would have without them; a click on the scene opens the settings dialog
// once, and the run goes on after it. While the game waits, a heap of
// clicks and keys advances it once.

#include "faults_fixture.h"

#include "dialogs/Form2.h"
#include "platform/toolkit/ClickLabel.h"
#include "platform/toolkit/PictureSurface.h"
#include "scenario/Form1.h"
#include "stage/MessageWindow.h"
#include "state/GameState.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace faults {
namespace {

// Line 1 waits; the click on its mark runs line 2, typed while the player
// is busy, and line 3, which waits again.
const QStringList kChapter = {
    QStringLiteral("8,1,a"),
    QStringLiteral("9,1,語り,あいうえお"),
    QStringLiteral("8,2,b,かきく"),
    QStringLiteral("8,3,c,け"),
    QStringLiteral("8,1,d"),
};
constexpr int kTypedLine = 2;
constexpr int kCharactersTyped = 5 + 3; // lines 2 and 3, one pause each
constexpr int kPreviewCharacters = 17;  // the settings dialog's sample text
constexpr int kClicksPerTarget = 10;

enum class Bulk { None, MarkAndKeys, MarkKeysAndScene };

struct TypingCase {
    const char* name;
    int16_t speed;
    Bulk bulk;
};

struct Seen {
    QImage text;       // the text surface
    QString speaker;
    int line = 0;
    bool markShown = false;
    bool running = false;
    std::vector<int> sleeps;
    int settingsShown = 0;
    std::string errors; // what was written to standard error
};

void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

void postBulk(Form1& game, Bulk bulk)
{
    // Rounds of everything, so that every kind of input comes early and late.
    for (int round = 0; round < kClicksPerTarget; ++round) {
        postClick(game.messageWindow().lbl_Next); // hidden: lands on what lies under it
        const KeyPress& key = kPlayerKeys[size_t(round) % std::size(kPlayerKeys)];
        postKey(&game, key.key, QString::fromLatin1(key.text));
        if (bulk == Bulk::MarkKeysAndScene)
            postClick(game.main);
    }
    for (const KeyPress& key : kPlayerKeys)
        postKey(&game, key.key, QString::fromLatin1(key.text));
}

class InputWhileTyping : public FaultsTest, public ::testing::WithParamInterface<TypingCase> {
protected:
    void SetUp() override
    {
        FaultsTest::SetUp();
        writeStory({{1, kChapter}});
    }

    // Opens chapter 1 at `speed`, waits at line 1, clicks its mark, and at
    // the first pump of line `bulkLine` posts `bulk`; the settings dialog is
    // answered with OK as it shows. What the window holds afterwards.
    Seen play(int16_t speed, int bulkLine, Bulk bulk);
};

Seen InputWhileTyping::play(int16_t speed, int bulkLine, Bulk bulk)
{
    freshSettings();
    m_clock = std::make_unique<ManualClock>();
    Module1::ResetNewGame();
    Module1::state.Chapter_no = 1;
    Module1::state.Message_speed = speed;
    Seen seen;
    Form1 game;
    startChapter(game);
    EXPECT_TRUE(!game.messageWindow().lbl_Next->isHidden() && game.currentLine().line == 1);

    bool posted = false;
    PassProbe probe([&](int) {
        if (auto* settings = qobject_cast<Form2*>(QApplication::activeModalWidget())) {
            ++seen.settingsShown;
            settings->Command1->click();
            return;
        }
        if (!posted && bulk != Bulk::None && game.isRunning() && game.currentLine().line == bulkLine) {
            posted = true;
            postBulk(game, bulk);
        }
    });
    m_clock->clearSleeps();
    testing::internal::CaptureStderr();
    postClick(game.messageWindow().lbl_Next);
    // The click runs the lines inside its own delivery; a few passes more
    // deliver whatever input is left.
    settle();
    seen.errors = testing::internal::GetCapturedStderr();
    probe.stop();
    EXPECT_TRUE(posted || bulk == Bulk::None);

    seen.text = game.messageWindow().msg1->image()->image().copy();
    seen.speaker = game.messageWindow().msg0->text();
    seen.line = game.currentLine().line;
    seen.markShown = !game.messageWindow().lbl_Next->isHidden();
    seen.running = game.isRunning();
    seen.sleeps = m_clock->sleeps();
    game.close();
    return seen;
}

TEST_P(InputWhileTyping, TheTextTypesToItsEndAndNothingMore)
{
    const TypingCase c = GetParam();
    const Seen quiet = play(c.speed, kTypedLine, Bulk::None);
    ASSERT_EQ(quiet.line, 3);
    ASSERT_TRUE(quiet.markShown);
    ASSERT_EQ(quiet.speaker, QStringLiteral("b"));
    const int msPerCharacter = (c.speed + 1) * 50;
    ASSERT_EQ(int(quiet.sleeps.size()), c.speed < 3 ? kCharactersTyped : 0);

    const Seen busy = play(c.speed, kTypedLine, c.bulk);
    // No second run, not even one that was tried and turned away.
    EXPECT_EQ(busy.errors.find("an advance came while lines were running"), std::string::npos) << busy.errors;
    EXPECT_EQ(busy.line, 3);
    EXPECT_TRUE(busy.markShown);
    EXPECT_FALSE(busy.running);
    EXPECT_EQ(busy.speaker, quiet.speaker);
    // Every character typed, each with its pause, and no other text drawn.
    EXPECT_TRUE(busy.text == quiet.text);
    const bool sceneClicked = c.bulk == Bulk::MarkKeysAndScene;
    EXPECT_EQ(busy.settingsShown, sceneClicked ? 1 : 0);
    // The settings dialog types its preview while it loads unless it opens
    // on the button selected before it loads (normal) or on the fastest.
    const bool preview = sceneClicked && (c.speed == 0 || c.speed == 2);
    EXPECT_EQ(int(busy.sleeps.size()), int(quiet.sleeps.size()) + (preview ? kPreviewCharacters : 0));
    EXPECT_TRUE(std::all_of(busy.sleeps.begin(), busy.sleeps.end(), [&](int ms) { return ms == msPerCharacter; }));
}

// While line 3 waits, everything at once: the first click on the mark
// advances, the run hides the mark before anything else is delivered, and
// the rest is dropped; the game stops at line 4.
TEST_P(InputWhileTyping, AHeapOfInputWhileWaitingAdvancesOnce)
{
    const TypingCase c = GetParam();
    const Seen quiet = play(c.speed, 0, Bulk::None);
    ASSERT_EQ(quiet.line, 3);

    freshSettings();
    m_clock = std::make_unique<ManualClock>();
    Module1::ResetNewGame();
    Module1::state.Chapter_no = 1;
    Module1::state.Message_speed = c.speed;
    Form1 game;
    startChapter(game);
    postClick(game.messageWindow().lbl_Next);
    QCoreApplication::processEvents();
    ASSERT_EQ(game.currentLine().line, 3);
    ASSERT_FALSE(game.messageWindow().lbl_Next->isHidden());

    int settingsShown = 0;
    PassProbe probe([&](int) {
        if (auto* settings = qobject_cast<Form2*>(QApplication::activeModalWidget())) {
            ++settingsShown;
            settings->Command1->click();
        }
    });
    m_clock->clearSleeps();
    postBulk(game, c.bulk);
    settle();
    probe.stop();

    EXPECT_EQ(game.currentLine().line, 4);
    EXPECT_FALSE(game.messageWindow().lbl_Next->isHidden());
    EXPECT_EQ(game.messageWindow().msg0->text(), QStringLiteral("c"));
    // One character typed: line 4's only.
    EXPECT_EQ(int(m_clock->sleeps().size()) - (settingsShown && (c.speed == 0 || c.speed == 2) ? kPreviewCharacters : 0),
              c.speed < 3 ? 1 : 0);
    EXPECT_EQ(settingsShown, c.bulk == Bulk::MarkKeysAndScene ? 1 : 0);
    game.close();
}

// Automatic advance: the click, a key and the tick of tm_Auto all arrive
// while line 3 waits, the tick before or after the player's input. The
// first of them advances; the game stops at line 4 with tm_Auto started
// afresh for its full interval.
class AutomaticAdvance : public FaultsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AutomaticAdvance, TheClickAKeyAndTheTickAdvanceOnce)
{
    const bool tickFirst = GetParam();
    writeStory({{1, kChapter}});
    Module1::ResetNewGame();
    Module1::state.Chapter_no = 1;
    Module1::state.Message_speed = 3;
    Module1::state.Message_type = 1;
    Module1::state.Message_timer = 1;
    Form1 game;
    startChapter(game);
    postClick(game.messageWindow().lbl_Next);
    QCoreApplication::processEvents();
    ASSERT_EQ(game.currentLine().line, 3);
    ASSERT_TRUE(m_clock->isArmed(game.tm_Auto));

    const int64_t due = m_clock->deadlineOf(game.tm_Auto) - m_clock->nowMs();
    if (tickFirst)
        m_clock->sleepMs(int(due)); // the tick is posted first
    postClick(game.messageWindow().lbl_Next);
    postKey(&game, Qt::Key_Space, QStringLiteral(" "));
    postKey(&game, Qt::Key_Return, QStringLiteral("\r"));
    if (!tickFirst)
        m_clock->sleepMs(int(due));
    settle();

    EXPECT_EQ(game.currentLine().line, 4);
    EXPECT_FALSE(game.messageWindow().lbl_Next->isHidden());
    EXPECT_EQ(game.messageWindow().msg0->text(), QStringLiteral("c"));
    EXPECT_EQ(m_clock->deadlineOf(game.tm_Auto) - m_clock->nowMs(), 1000);
    game.close();
}

INSTANTIATE_TEST_SUITE_P(Order, AutomaticAdvance, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& row) {
                             return std::string(row.param ? "TickFirst" : "InputFirst");
                         });

INSTANTIATE_TEST_SUITE_P(
    Speeds, InputWhileTyping,
    ::testing::Values(TypingCase{"Fast", 0, Bulk::MarkAndKeys}, TypingCase{"Normal", 1, Bulk::MarkAndKeys},
                      TypingCase{"Slow", 2, Bulk::MarkAndKeys}, TypingCase{"Fastest", 3, Bulk::MarkAndKeys},
                      TypingCase{"FastWithScene", 0, Bulk::MarkKeysAndScene},
                      TypingCase{"NormalWithScene", 1, Bulk::MarkKeysAndScene},
                      TypingCase{"SlowWithScene", 2, Bulk::MarkKeysAndScene},
                      TypingCase{"FastestWithScene", 3, Bulk::MarkKeysAndScene}),
    [](const ::testing::TestParamInfo<TypingCase>& row) { return std::string(row.param.name); });

} // namespace
} // namespace faults
