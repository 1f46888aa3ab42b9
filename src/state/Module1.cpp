#include "state/GameState.h"
#include "state/Int16.h"
#include "state/SettingsStore.h"

#include <cstdio>

namespace Module1 {
namespace {

// Reads a number key. A text that is not a 16-bit number, or lies outside
// what the program itself writes, gives the key's default: a hand-edited
// file must not leave the game with, say, a speed it has no setting for.
int16_t readNumber(const char* key, int16_t fallback, int16_t lowest, int16_t highest)
{
    const QString text = SettingsStore::ReadValue(QString::fromLatin1(key), fallback);
    const std::optional<int16_t> value = parseInt16(text);
    if (!value || *value < lowest || *value > highest) {
        std::fprintf(stderr, "arnelia: warning: stored %s \"%s\" is not a number from %d to %d; using %d\n",
                     key, qPrintable(text), lowest, highest, fallback);
        return fallback;
    }
    return *value;
}

} // namespace

void ResetNewGame()
{
    state.Replay_mode = 0;
    state.Chapter_no = 0;
    state.Chara_nm = QString::fromUtf16(kDefaultHero);
    state.Chara_nm2 = QString::fromUtf16(kDefaultHeroine);
    state.Message_speed = 1;
    state.Message_type = 0;
    state.Message_timer = 3;
    state.Sound_use = 1;
}

void LoadSettings()
{
    state.Chara_nm = SettingsStore::ReadValue(QStringLiteral("Chara_nm"), QString::fromUtf16(kDefaultHero));
    state.Chara_nm2 = SettingsStore::ReadValue(QStringLiteral("Chara_nm2"), QString::fromUtf16(kDefaultHeroine));
    state.Message_speed = readNumber("Message_speed", 1, 0, 3);
    state.Message_type = readNumber("Message_type", 0, 0, 1);
    state.Message_timer = readNumber("Message_timer", 3, 1, 10);
    // Any number is kept for the sound: only exactly 1 plays, and the settings
    // dialog shows ON for every value but 0.
    state.Sound_use = readNumber("Sound_use", 1, INT16_MIN, INT16_MAX);
}

void StoreSettings()
{
    SettingsStore::WriteValue(QStringLiteral("Chara_nm"), state.Chara_nm);
    SettingsStore::WriteValue(QStringLiteral("Chara_nm2"), state.Chara_nm2);
    SettingsStore::WriteValue(QStringLiteral("Message_speed"), QString::number(state.Message_speed));
    SettingsStore::WriteValue(QStringLiteral("Message_type"), QString::number(state.Message_type));
    SettingsStore::WriteValue(QStringLiteral("Message_timer"), QString::number(state.Message_timer));
    SettingsStore::WriteValue(QStringLiteral("Sound_use"), QString::number(state.Sound_use));
}

int16_t ReadProgress()
{
    const QString text = SettingsStore::ReadValue(QStringLiteral("Chapter_no"), 0);
    const std::optional<int16_t> value = parseInt16(text);
    if (!value) {
        std::fprintf(stderr, "arnelia: warning: stored Chapter_no \"%s\" is not a number; using 0\n",
                     qPrintable(text));
        return 0;
    }
    // A progress beyond the epilogue can only come from an edited file; it
    // means the story was finished, so it reads as 5 rather than as nothing.
    if (*value < 0 || *value > 5) {
        const int16_t clamped = *value < 0 ? 0 : 5;
        std::fprintf(stderr, "arnelia: warning: stored Chapter_no %d lies outside 0 to 5; using %d\n",
                     *value, clamped);
        return clamped;
    }
    return *value;
}

void WriteProgress(int16_t chapter)
{
    SettingsStore::WriteValue(QStringLiteral("Chapter_no"), QString::number(chapter));
}

} // namespace Module1
