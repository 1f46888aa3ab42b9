// A message found again in its script after an edit.
#include "script/FindLine.h"

#include <gtest/gtest.h>

namespace {

QStringList script(std::initializer_list<const char*> lines)
{
    QStringList out;
    for (const char* line : lines)
        out << QString::fromUtf8(line);
    return out;
}

// The cases step down from the surest sign to the weakest: the same text, then a kept neighbour,
// then any message near the old line, and 0 when there is none.
TEST(FindLine, AMessageIsFoundAgainAfterAnEdit)
{
    // The script as it was: the anchor is line 4, "8,1,A,two".
    const script::LineAnchor anchor{4, QStringLiteral("8,1,A,two"), QStringLiteral("5,3"), QStringLiteral("0,2")};
    const struct {
        const char* name;
        QStringList lines;
        int found;
    } kCases[] = {
        {"unchanged", script({"3,1", "8,1,A,one", "5,3", "8,1,A,two", "0,2"}), 4},
        {"lines added above", script({"3,1", "9,0,,new", "9,0,,new", "8,1,A,one", "5,3", "8,1,A,two"}), 6},
        {"a line taken out above", script({"8,1,A,one", "5,3", "8,1,A,two", "0,2"}), 3},
        {"the same text twice: the nearer", script({"8,1,A,two", "3,1", "3,1", "3,1", "3,1", "8,1,A,two"}), 6},
        {"edited, its neighbour above kept", script({"9,0,,new", "3,1", "8,1,A,one", "5,3", "8,1,A,TWO", "0,2"}), 5},
        {"edited, its neighbour below kept", script({"3,1", "8,1,A,one", "6,3", "8,1,A,TWO", "0,2"}), 4},
        {"nothing left of it: the nearest message", script({"3,1", "8,1,A,one", "6,3", "7,2", "3,2", "8,1,B,x"}), 2},
        {"no message at all", script({"3,1", "0,2"}), 0},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(script::findLineAgain(c.lines, anchor), c.found) << c.name;
}

} // namespace
