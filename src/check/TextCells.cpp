/*
 * Measures a line by stepping back from its end over blanks, so leading and inner ones still
 * count: " a b  " gives 4.
 */
#include "check/TextCells.h"

#include <algorithm>

namespace check {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\u3000';
}

bool isBlank(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return isBlank(c); });
}

int visibleCells(QStringView text)
{
    qsizetype end = text.size();
    while (end > 0 && isBlank(text[end - 1]))
        --end;
    return int(end);
}

} // namespace check
