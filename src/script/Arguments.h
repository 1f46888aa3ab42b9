#pragma once
// The argument of a script line: everything from its third character on.

#include "diagnostics/Diagnostic.h"

#include <QStringView>
#include <cstdint>
#include <optional>

namespace script {

// The argument; empty for a line of two characters or fewer.
QStringView argumentOf(QStringView line);

// The argument as a 16-bit signed number. A text that is no such number
// gives no value and a warning naming the line, and the command is skipped.
std::optional<int16_t> numberArgument(QStringView line, const diag::Where& where);

// -n, or no value (with a warning) for -32768, whose negation does not fit
// 16 bits.
std::optional<int16_t> negated(int16_t n, QStringView line, const diag::Where& where);

} // namespace script
