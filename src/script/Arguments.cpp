#include "stage/ScriptArgument.h"

#include "stage/StageWarning.h"
#include "state/Int16.h"

namespace stage {

QStringView argumentOf(QStringView line)
{
    return line.size() > 2 ? line.sliced(2) : QStringView();
}

std::optional<int16_t> numberArgument(QStringView line, const LineContext& where)
{
    const QStringView argument = argumentOf(line);
    const std::optional<int16_t> number = parseInt16(argument);
    if (!number) {
        warn(where, QStringLiteral("\"%1\": \"%2\" is not a number from -32768 to 32767; line skipped")
                        .arg(line.toString(), argument.toString()));
    }
    return number;
}

std::optional<int16_t> negated(int16_t n, QStringView line, const LineContext& where)
{
    if (n == INT16_MIN) {
        warn(where, QStringLiteral("\"%1\": %2 has no positive counterpart in 16 bits; line skipped")
                        .arg(line.toString(), QString::number(n)));
        return std::nullopt;
    }
    return int16_t(-n);
}

} // namespace stage
