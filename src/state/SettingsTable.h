#pragma once
// Every key of section "setting" once: its default, the values the game
// itself writes there, and the member of GameState it fills. The store's
// routines (Module1), the settings dialog and the story checker take their
// defaults and ranges from here.
//
// A key of the program's own beyond the seven of the game (a display
// preference, say) is one more row: a NumberKey with its default and range,
// read and written with Module1::readNumber / writeNumber. Its member may be
// null when the value is not kept in GameState.

#include "state/GameState.h"

#include <array>
#include <cstdint>

namespace settings {

// What a stored number outside lowest..highest reads as.
enum class Outside {
    Fallback, // the key's default, as if the text were not a number
    Nearest,  // the nearer of lowest and highest
};

struct NumberKey {
    const char* key;
    int16_t fallback; // when absent, or when the stored text is not a number
    int16_t lowest;   // the values the game itself writes
    int16_t highest;
    int16_t GameState::*member;
    Outside outside = Outside::Fallback;

    constexpr bool holds(int value) const { return value >= lowest && value <= highest; }
};

struct TextKey {
    const char* key;
    const char16_t* fallback;
    QString GameState::*member;
};

// Progress: the number of the next chapter to play. A number beyond the
// epilogue can only come from an edited file; it means the story was
// finished, so it reads as the epilogue rather than as nothing.
inline constexpr NumberKey kChapterNo{"Chapter_no", 0, 0, Module1::kEpilogue, &GameState::Chapter_no, Outside::Nearest};
inline constexpr TextKey kCharaNm{"Chara_nm", Module1::kDefaultHero, &GameState::Chara_nm};
inline constexpr TextKey kCharaNm2{"Chara_nm2", Module1::kDefaultHeroine, &GameState::Chara_nm2};
// 0 fast, 1 normal, 2 slow, 3 fastest (no pause).
inline constexpr NumberKey kMessageSpeed{"Message_speed", 1, 0, 3, &GameState::Message_speed};
inline constexpr NumberKey kMessageType{"Message_type", 0, 0, 1, &GameState::Message_type};
// Seconds before an automatic advance.
inline constexpr NumberKey kMessageTimer{"Message_timer", 3, 1, 10, &GameState::Message_timer};
// Any number is kept for the sound: only exactly 1 plays, and the settings
// dialog shows ON for every value but 0.
inline constexpr NumberKey kSoundUse{"Sound_use", 1, INT16_MIN, INT16_MAX, &GameState::Sound_use};

// Self-voicing, a key of the program's own: 1 speaks the story and the menus
// (the V key switches it and keeps the choice here), 0 is the game's own
// silence. Not in GameState: no window of the design reads it.
inline constexpr NumberKey kSelfVoicing{"Self_voicing", 0, 0, 1, nullptr};

// The names and the options, in the order LoadSettings reads them,
// StoreSettings writes them and ResetNewGame sets them.
inline constexpr std::array kNames{kCharaNm, kCharaNm2};
inline constexpr std::array kOptions{kMessageSpeed, kMessageType, kMessageTimer, kSoundUse};

// The display speed that types a whole message at once.
inline constexpr int16_t kFastestSpeed = kMessageSpeed.highest;

// The pause after each typed character at a display speed below the
// fastest, in milliseconds: 50, 100 and 150 for fast, normal and slow.
constexpr int typingDelayMs(int speed) { return (speed + 1) * 50; }

} // namespace settings

namespace Module1 {

// The stored number of a row. A text that is not a 16-bit number reads as
// the row's default; one outside its range as the row says; either with a
// warning, and the file is left as it is.
int16_t readNumber(const settings::NumberKey& row);
// Writes the number as its plain decimal text.
void writeNumber(const settings::NumberKey& row, int16_t value);
// Reports a setting's value that is not one the game writes, wherever it was
// met (the store, or a window that shows the value).
void warnSetting(const QString& what);

} // namespace Module1
