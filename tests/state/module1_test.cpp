/*
 * Checks how the settings and the story progress pass between the global state object and the ini
 * file. The fixture gives every test an empty GameState and a store path in a new temporary
 * folder. The tests then load, save or reset, and look at the fields of state and, through
 * stored(), at the text on disk. Progress has its own read and write calls, so it is checked apart
 * from LoadSettings and StoreSettings.
 */
#include "settings_fixture.h"

#include "diagnostics/Diagnostic.h"
#include "state/SettingsTable.h"

#include <QFile>

namespace {

using Module1Test = SettingsFixture;
using Module1::state;

// The names and options of a new game, written out here rather than taken
// from the settings table, so that a changed default shows as a failure.
void expectNewGameNamesAndOptions()
{
    EXPECT_EQ(state.Chara_nm, QStringLiteral("ロウェン"));
    EXPECT_EQ(state.Chara_nm2, QStringLiteral("リッカ"));
    EXPECT_EQ(state.Message_speed, 1);
    EXPECT_EQ(state.Message_type, 0);
    EXPECT_EQ(state.Message_timer, 3);
    EXPECT_EQ(state.Sound_use, 1);
}

TEST_F(Module1Test, AFirstRunReadsTheDefaults)
{
    Module1::LoadSettings();
    expectNewGameNamesAndOptions();
    EXPECT_EQ(Module1::ReadProgress(), 0);
}

TEST_F(Module1Test, ResetNewGameLeavesTheRosterAndTheStoreAlone)
{
    // None of these values is what a new game starts with, so a field wrongly cleared or kept
    // shows up. The stored 2 would become 1 if the reset saved its defaults.
    state.Roster[4] = 120;
    state.Roster_top = 4;
    state.Replay_mode = 1;
    state.Chapter_no = 3;
    SettingsStore::WriteValue(QStringLiteral("Message_speed"), QStringLiteral("2"));

    Module1::ResetNewGame();
    EXPECT_EQ(state.Replay_mode, 0);
    EXPECT_EQ(state.Chapter_no, 0);
    expectNewGameNamesAndOptions();
    EXPECT_EQ(state.Roster[4], 120);
    EXPECT_EQ(state.Roster_top, 4);
    EXPECT_EQ(stored(QStringLiteral("Message_speed")), QStringLiteral("2"));
}

TEST_F(Module1Test, StoreSettingsWritesTheSixKeysButNotTheProgress)
{
    // Progress goes in first, and the reset then sets state.Chapter_no to 0. If StoreSettings
    // saved that field too, the file would end with 0 instead of 4.
    Module1::WriteProgress(4);
    Module1::ResetNewGame();
    Module1::StoreSettings();
    EXPECT_EQ(stored(QStringLiteral("Chara_nm")), QStringLiteral("ロウェン"));
    EXPECT_EQ(stored(QStringLiteral("Chara_nm2")), QStringLiteral("リッカ"));
    EXPECT_EQ(stored(QStringLiteral("Message_speed")), QStringLiteral("1"));
    EXPECT_EQ(stored(QStringLiteral("Message_type")), QStringLiteral("0"));
    EXPECT_EQ(stored(QStringLiteral("Message_timer")), QStringLiteral("3"));
    EXPECT_EQ(stored(QStringLiteral("Sound_use")), QStringLiteral("1"));
    EXPECT_EQ(stored(QStringLiteral("Chapter_no")), QStringLiteral("4"));
}

TEST_F(Module1Test, ValuesComeBackAsTheyWereStored)
{
    // Outer spaces and a comma are what an ini reader may trim or split into a list. Every number
    // differs from its default, so a load that fell back would be noticed.
    state.Chara_nm = QStringLiteral(" 空 ");
    state.Chara_nm2 = QStringLiteral("リッカ,二世");
    state.Message_speed = 3;
    state.Message_type = 1;
    state.Message_timer = 10;
    state.Sound_use = 0;
    Module1::StoreSettings();
    EXPECT_EQ(stored(QStringLiteral("Message_timer")), QStringLiteral("10"));

    // Without a blank state the old values would still be there, and the checks would pass even if
    // nothing was loaded.
    state = GameState{};
    SettingsStore::setFilePath(m_file);
    Module1::LoadSettings();
    EXPECT_EQ(state.Chara_nm, QStringLiteral(" 空 "));
    EXPECT_EQ(state.Chara_nm2, QStringLiteral("リッカ,二世"));
    EXPECT_EQ(state.Message_speed, 3);
    EXPECT_EQ(state.Message_type, 1);
    EXPECT_EQ(state.Message_timer, 10);
    EXPECT_EQ(state.Sound_use, 0);
}

// A hand-edited file: what the program never writes falls back to the key's
// default, with a warning, and the file is left as it was.
TEST_F(Module1Test, EditedNumbersOutsideTheirRangeFallBackToTheDefault)
{
    struct Case {
        const char* key;
        const char* text;
        int16_t GameState::*member;
        int16_t expected;
        bool warns;
    };
    // 40000 does not fit int16_t and would wrap to -25536, yet it must give the default 3, just as
    // 0 and 33 do. Spaces around a number are accepted, and Sound_use keeps 5 without a warning.
    const Case cases[] = {
        {"Message_speed", "7", &GameState::Message_speed, 1, true},
        {"Message_speed", "fast", &GameState::Message_speed, 1, true},
        {"Message_speed", " 2 ", &GameState::Message_speed, 2, false},
        {"Message_type", "-1", &GameState::Message_type, 0, true},
        {"Message_timer", "0", &GameState::Message_timer, 3, true},
        {"Message_timer", "33", &GameState::Message_timer, 3, true},
        {"Message_timer", "40000", &GameState::Message_timer, 3, true},
        {"Message_timer", "10", &GameState::Message_timer, 10, false},
        {"Sound_use", "5", &GameState::Sound_use, 5, false},
        {"Sound_use", "", &GameState::Sound_use, 1, true},
    };
    for (const Case& c : cases) {
        SettingsStore::WriteValue(QString::fromLatin1(c.key), QString::fromLatin1(c.text));
        const diag::Collector problems;
        Module1::LoadSettings();
        EXPECT_EQ(state.*c.member, c.expected) << c.key << "=" << c.text;
        EXPECT_EQ(problems.count(diag::Kind::SettingValue), c.warns ? 1 : 0) << c.key << "=" << c.text;
        EXPECT_EQ(stored(QString::fromLatin1(c.key)), QString::fromLatin1(c.text));
        // The file is removed so that the next case has only its own key. A Message_type of -1
        // left behind would add its own warning to the Message_timer cases, which expect exactly
        // one or none.
        SettingsStore::setFilePath({});
        QFile::remove(m_file);
        SettingsStore::setFilePath(m_file);
    }
}

TEST_F(Module1Test, ProgressReadsWithinZeroToFive)
{
    struct Case {
        const char* text;
        int16_t expected;
        bool warns;
    };
    // Progress is clamped where the settings fall back: 6 and 99 give 5. But 70000, too large for
    // int16_t, gives 0 like text that is no number, not 5.
    const Case cases[] = {{"0", 0, false}, {"3", 3, false}, {" 5", 5, false}, {"6", 5, true},  {"99", 5, true},
                          {"-1", 0, true}, {"abc", 0, true},  {"", 0, true},     {"70000", 0, true}};
    for (const Case& c : cases) {
        SettingsStore::WriteValue(QStringLiteral("Chapter_no"), QString::fromLatin1(c.text));
        const diag::Collector problems;
        EXPECT_EQ(Module1::ReadProgress(), c.expected) << c.text;
        EXPECT_EQ(problems.count(diag::Kind::SettingValue), c.warns ? 1 : 0) << c.text;
    }
    Module1::WriteProgress(2);
    EXPECT_EQ(stored(QStringLiteral("Chapter_no")), QStringLiteral("2"));
}

// A key of the program's own beyond the designed seven is one more row of
// the table, read and written like the others.
TEST_F(Module1Test, ARowOfItsOwnReadsWithItsDefaultAndRange)
{
    constexpr settings::NumberKey kRow{"Trial_flag", 0, 0, 1, nullptr};
    struct Case {
        const char* stored; // null: the key is absent
        int16_t expected;
        bool warns;
    };
    // The absent case has to come first, since nothing removes the key between cases. Absence
    // gives the default silently, while 2 and "yes" give it with a warning.
    const Case cases[] = {{nullptr, 0, false}, {"1", 1, false}, {"2", 0, true}, {"yes", 0, true}};
    for (const Case& c : cases) {
        if (c.stored)
            SettingsStore::WriteValue(QStringLiteral("Trial_flag"), QString::fromLatin1(c.stored));
        const diag::Collector problems;
        EXPECT_EQ(Module1::readNumber(kRow), c.expected) << (c.stored ? c.stored : "absent");
        EXPECT_EQ(problems.has(diag::Kind::SettingValue), c.warns) << (c.stored ? c.stored : "absent");
    }
    Module1::writeNumber(kRow, 1);
    EXPECT_EQ(stored(QStringLiteral("Trial_flag")), QStringLiteral("1"));
    EXPECT_EQ(Module1::readNumber(kRow), 1);
}

} // namespace
