/*
 * Parses, multiplies and formats 16-bit numbers in wider integers, narrowing only after a range
 * check, so an overflow yields no value instead of wrapping.
 */
#include "state/Int16.h"

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

} // namespace

std::optional<int16_t> parseInt16(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    if (begin == end)
        return std::nullopt;

    bool negative = false;
    if (text[begin] == u'+' || text[begin] == u'-') {
        negative = text[begin] == u'-';
        ++begin;
    }
    if (begin == end)
        return std::nullopt;

    int32_t value = 0;
    for (qsizetype i = begin; i < end; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
        // Checked after each digit, so value peaks at 327689 and cannot overflow; 32768 passes for
        // the sake of "-32768".
        if (value > 32768)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    // Only an unsigned or plus-signed 32768 still fails here.
    if (value > INT16_MAX)
        return std::nullopt;
    return static_cast<int16_t>(value);
}

int16_t toInt16(QStringView text, int16_t fallback)
{
    return parseInt16(text).value_or(fallback);
}

std::optional<int16_t> multiply16(int16_t a, int16_t b)
{
    // Even -32768 * -32768 = 1073741824 fits 32 bits.
    const int32_t product = int32_t{a} * int32_t{b};
    if (product < INT16_MIN || product > INT16_MAX)
        return std::nullopt;
    return static_cast<int16_t>(product);
}

QString formatTwoDigits(int16_t n)
{
    // The sign stays out of the padding: "-5" is already two characters wide and would get no
    // zero.
    const int magnitude = n < 0 ? -int{n} : int{n};
    QString digits = QString::number(magnitude).rightJustified(2, u'0');
    return n < 0 ? u'-' + digits : digits;
}
