#include "settings_fixture.h"

#include <QFile>

namespace {

using Module1Test = SettingsFixture;
using Module1::state;

TEST_F(Module1Test, AFirstRunReadsTheDefaults)
{
    Module1::LoadSettings();
    EXPECT_EQ(state.Chara_nm, QStringLiteral("ロウェン"));
    EXPECT_EQ(state.Chara_nm2, QStringLiteral("リッカ"));
    EXPECT_EQ(state.Message_speed, 1);
    EXPECT_EQ(state.Message_type, 0);
    EXPECT_EQ(state.Message_timer, 3);
    EXPECT_EQ(state.Sound_use, 1);
    EXPECT_EQ(Module1::ReadProgress(), 0);
}

TEST_F(Module1Test, ResetNewGameLeavesTheRosterAndTheStoreAlone)
{
    state.Roster[4] = 120;
    state.Roster_top = 4;
    state.Replay_mode = 1;
    state.Chapter_no = 3;
    SettingsStore::WriteValue(QStringLiteral("Message_speed"), QStringLiteral("2"));

    Module1::ResetNewGame();
    EXPECT_EQ(state.Replay_mode, 0);
    EXPECT_EQ(state.Chapter_no, 0);
    EXPECT_EQ(state.Chara_nm, QStringLiteral("ロウェン"));
    EXPECT_EQ(state.Chara_nm2, QStringLiteral("リッカ"));
    EXPECT_EQ(state.Message_speed, 1);
    EXPECT_EQ(state.Message_type, 0);
    EXPECT_EQ(state.Message_timer, 3);
    EXPECT_EQ(state.Sound_use, 1);
    EXPECT_EQ(state.Roster[4], 120);
    EXPECT_EQ(state.Roster_top, 4);
    EXPECT_EQ(stored(QStringLiteral("Message_speed")), QStringLiteral("2"));
}

TEST_F(Module1Test, StoreSettingsWritesTheSixKeysButNotTheProgress)
{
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
    state.Chara_nm = QStringLiteral(" 空 ");
    state.Chara_nm2 = QStringLiteral("リッカ,二世");
    state.Message_speed = 3;
    state.Message_type = 1;
    state.Message_timer = 10;
    state.Sound_use = 0;
    Module1::StoreSettings();
    EXPECT_EQ(stored(QStringLiteral("Message_timer")), QStringLiteral("10"));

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
        testing::internal::CaptureStderr();
        Module1::LoadSettings();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(state.*c.member, c.expected) << c.key << "=" << c.text;
        EXPECT_EQ(!err.empty(), c.warns) << c.key << "=" << c.text << ": " << err;
        EXPECT_EQ(stored(QString::fromLatin1(c.key)), QString::fromLatin1(c.text));
        SettingsStore::setFilePath({});
        QFile::remove(m_file);
        SettingsStore::setFilePath(m_file);
    }
}

TEST_F(Module1Test, ProgressReadsWithinZeroToFive)
{
    const std::pair<const char*, int16_t> cases[] = {{"0", 0}, {"3", 3}, {" 5", 5}, {"6", 5}, {"99", 5},
                                                     {"-1", 0}, {"abc", 0}, {"", 0}, {"70000", 0}};
    for (const auto& [text, expected] : cases) {
        SettingsStore::WriteValue(QStringLiteral("Chapter_no"), QString::fromLatin1(text));
        testing::internal::CaptureStderr();
        EXPECT_EQ(Module1::ReadProgress(), expected) << text;
        testing::internal::GetCapturedStderr();
    }
    Module1::WriteProgress(2);
    EXPECT_EQ(stored(QStringLiteral("Chapter_no")), QStringLiteral("2"));
}

} // namespace
