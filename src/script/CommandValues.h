#pragma once
// What a line of each command means, decoded once from its argument: the
// game window executes these values and the story checker judges the same
// values, so neither works out again what an argument stands for (-1 is a
// black scene, a negative figure is mirrored, ...). A line whose argument
// cannot mean anything is decoded as Refused, carrying the warning the game
// prints and the reason the checker words its own way.

#include "diagnostics/Diagnostic.h"
#include "script/Intervals.h"
#include "script/MessageText.h"
#include "script/Roster.h"

#include <QStringView>

#include <cstdint>
#include <variant>

namespace script {

// Why a line was refused; the line then does nothing.
enum class Refusal {
    NotANumber,         // its number argument is no number at all
    OutsideSixteenBits, // its number argument is digits beyond -32768..32767
    NoNegation,         // -32768, whose size does not fit 16 bits, where the sign means more
};

struct Refused {
    Refusal reason;
    diag::Diagnostic problem; // what the game prints
};

// "0": a pause of `seconds`, lasting `interval` (0 ms: no pause at all).
struct Pause {
    int16_t seconds = 0;
    Interval interval;
};

// "1" and "2": a sound file of the folder snd, named by the whole argument,
// blanks included; "1" waits until it has ended.
enum class SoundWait { UntilEnd, None };
struct Sound {
    QStringView file;
    SoundWait wait = SoundWait::None;
};

// "3": -1 fills the scene black, 0 white, any other number shows a picture.
enum class Fill { Black, White, Picture };
struct Background {
    Fill fill = Fill::Picture;
    int16_t picture = 0; // for Fill::Picture
};

// "4": 0 shows the background again; n > 0 event picture n over the whole
// scene; n < 0 event picture -n laid over the background.
struct EventPicture {
    int16_t picture = 0; // 0 or positive
    bool overlay = false;
};

// "5", "6", "7": a figure in the left, centre or right slot; character 0
// empties the slot, a negative number draws figure -n mirrored.
inline constexpr int kSlotCount = 3;
struct Figure {
    int slot = 0;          // 0 left, 1 centre, 2 right
    int16_t character = 0; // 0 or positive
    bool mirrored = false;
};

// "8" and "9": a message, taken apart; "8" then waits for the player.
struct Message {
    MessageParts parts;
    bool waits = false;
};

// "A": the scene black, the message window emptied.
struct BlackOut {};

// "B": the roster's characters, at most kRosterSize of them.
struct RosterList {
    RosterLine line;
};

// "C" and "F": the name entry dialog for one of the two heroes.
enum class Hero { First, Second };
struct HeroName {
    Hero hero = Hero::First;
};

// "D" and "E": the chapter title shown or hidden.
struct ChapterTitle {
    bool shown = false;
};

using CommandValue = std::variant<Refused, Pause, Sound, Background, EventPicture, Figure, Message, BlackOut,
                                  RosterList, HeroName, ChapterTitle>;

} // namespace script
