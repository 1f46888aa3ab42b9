/*
 * Cuts the argument off a script line and reads it as a 16-bit number. A missing number has
 * already been reported with its line, so the caller only has to skip the command.
 */
#include "script/Arguments.h"

#include "state/Int16.h"

namespace script {

QStringView argumentOf(QStringView line)
{
    // sliced needs a start inside the text, hence the size test. The view points into `line`.
    return line.size() > 2 ? line.sliced(2) : QStringView();
}

std::optional<int16_t> numberArgument(QStringView line, const diag::Where& where)
{
    const QStringView argument = argumentOf(line);
    const std::optional<int16_t> number = parseInt16(argument);
    if (!number) {
        diag::report({diag::Kind::ScriptNumber, QStringLiteral("\"%1\": \"%2\" is not a number from -32768 to 32767; line skipped")
                        .arg(line.toString(), argument.toString()), where});
    }
    return number;
}

std::optional<int16_t> negated(int16_t n, QStringView line, const diag::Where& where)
{
    if (n == INT16_MIN) {
        diag::report({diag::Kind::ScriptNumber, QStringLiteral("\"%1\": %2 has no positive counterpart in 16 bits; line skipped")
                        .arg(line.toString(), QString::number(n)), where});
        return std::nullopt;
    }
    return int16_t(-n);
}

} // namespace script
