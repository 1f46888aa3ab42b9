/*
 * Finds a remembered line again in an edited script by trying ever weaker evidence: the old place,
 * the line's own text, its neighbours, then plain distance. Line numbers are 1-based and 0 stands
 * for no match, so a search result can be tested directly before the next step is tried.
 */
#include "script/FindLine.h"

#include <cstdlib>
#include <limits>

namespace script {
namespace {

// The 1-based index of the line with this text nearest `near`; 0 when none.
int nearestWith(const QStringList& lines, const QString& text, int near)
{
    int best = 0;
    int distance = std::numeric_limits<int>::max();
    for (int i = 0; i < int(lines.size()); ++i) {
        if (lines[i] != text)
            continue;
        const int d = std::abs(i + 1 - near);
        // Strictly less, so of two equally near copies the earlier wins: with copies at 3 and 7
        // and `near` 5, the result is 3.
        if (d < distance) {
            best = i + 1;
            distance = d;
        }
    }
    return best;
}

bool isMessageAt(const QStringList& lines, int line)
{
    return line >= 1 && line <= int(lines.size()) && isMessageLine(lines[line - 1]);
}

} // namespace

bool isMessageLine(const QString& line)
{
    return line.size() >= 2 && (line.front() == u'8' || line.front() == u'9');
}

int findLineAgain(const QStringList& lines, const LineAnchor& anchor)
{
    if (isMessageAt(lines, anchor.line) && lines[anchor.line - 1] == anchor.text)
        return anchor.line;
    if (const int same = nearestWith(lines, anchor.text, anchor.line))
        return same;
    if (!anchor.before.isEmpty()) {
        const int above = nearestWith(lines, anchor.before, anchor.line - 1);
        if (above > 0 && isMessageAt(lines, above + 1))
            return above + 1;
    }
    if (!anchor.after.isEmpty()) {
        const int below = nearestWith(lines, anchor.after, anchor.line + 1);
        if (below > 0 && isMessageAt(lines, below - 1))
            return below - 1;
    }
    int best = 0;
    int distance = std::numeric_limits<int>::max();
    for (int i = 0; i < int(lines.size()); ++i) {
        if (!isMessageLine(lines[i]))
            continue;
        // Ties go to the earlier line: the player has seen it.
        const int d = std::abs(i + 1 - anchor.line);
        if (d < distance) {
            best = i + 1;
            distance = d;
        }
    }
    return best;
}

} // namespace script
