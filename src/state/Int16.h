#pragma once
// Conversions between texts and the 16-bit signed numbers that the game
// state, the settings store, the scripts and the dialogs use.

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

// Parses the decimal text of a 16-bit signed number. Blanks (spaces and tabs)
// around the digits and one leading '+' or '-' are accepted. Anything else -
// an empty text, other characters, a fraction, a value outside -32768..32767 -
// gives no value; callers decide what stands in for it.
std::optional<int16_t> parseInt16(QStringView text);

// parseInt16, with `fallback` for a text that is not a 16-bit number.
int16_t toInt16(QStringView text, int16_t fallback);

// The product of two 16-bit numbers as 16-bit arithmetic forms it: no value
// when it does not fit 16 bits (where the original arithmetic overflowed).
std::optional<int16_t> multiply16(int16_t a, int16_t b);

// The decimal text of n padded with a leading zero to at least two digits; a
// negative number keeps its sign in front: 5 -> "05", 123 -> "123", -5 -> "-05".
QString formatTwoDigits(int16_t n);
