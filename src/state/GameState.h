#pragma once
// The one record of progress, hero names and options, shared by every window
// for the whole run, and the Module1 routines that move it to and from the
// settings store.

#include <QString>
#include <array>
#include <cstdint>

struct GameState {
    int16_t Chapter_no = 0;    // 0 prologue, 1-4 chapters, 5 epilogue
    QString Chara_nm;          // first hero; stands for "＠" in messages
    QString Chara_nm2;         // second hero; stands for "＊"
    int16_t Message_speed = 0; // 0 fast, 1 normal, 2 slow, 3 fastest
    int16_t Message_type = 0;  // 0 manual advance, 1 automatic
    int16_t Message_timer = 0; // seconds before an automatic advance
    int16_t Sound_use = 0;     // sounds play only when exactly 1
    int16_t Replay_mode = 0;   // 1 when started from the chapter select
    std::array<int16_t, 21> Roster{};
    int16_t Roster_top = 0;
};

namespace Module1 {

// Module state: lives from program start to end, never reset as a whole.
inline GameState state;

// The progress of a story played to its end, and the epilogue's chapter.
inline constexpr int16_t kEpilogue = 5;

inline constexpr char16_t kDefaultHero[] = u"ロウェン";
inline constexpr char16_t kDefaultHeroine[] = u"リッカ";

void ResetNewGame();
void LoadSettings();
void StoreSettings();

// The stored progress (key Chapter_no) as the number of the next chapter to
// play. The program writes only 0..5; a text that is not a number reads as
// 0, a number below 0 as 0 and one above 5 as 5, each with a warning.
int16_t ReadProgress();

// Writes the progress as its decimal text.
void WriteProgress(int16_t chapter);

} // namespace Module1
