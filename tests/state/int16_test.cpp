/*
 * Checks the 16-bit number helpers at their edges: reading text, falling back to a default,
 * multiplying and formatting. Reading and multiplying report failure as an empty optional, which
 * keeps a failed result distinct from a real 0. The parse cases run one by one from a table, the
 * others as plain tests.
 */
#include "state/Int16.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct ParseCase {
    const char16_t* text;
    std::optional<int16_t> expected;
};

class ParseInt16 : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseInt16, GivesTheNumberOrNothing)
{
    const ParseCase& c = GetParam();
    EXPECT_EQ(parseInt16(QString::fromUtf16(c.text)), c.expected) << QString::fromUtf16(c.text).toStdString();
}

// Blanks and tabs are accepted around a number but not within it or after its sign. Both limits,
// 32767 and -32768, parse, and one step beyond either gives nothing. A full-width digit is refused
// too.
INSTANTIATE_TEST_SUITE_P(Texts, ParseInt16,
                         ::testing::Values(ParseCase{u"5", 5}, ParseCase{u" 5 ", 5}, ParseCase{u"\t7\t", 7},
                                           ParseCase{u"+5", 5}, ParseCase{u"-5", -5}, ParseCase{u" -12 ", -12},
                                           ParseCase{u"007", 7}, ParseCase{u"0", 0},
                                           ParseCase{u"32767", 32767}, ParseCase{u"-32768", -32768},
                                           ParseCase{u"32768", std::nullopt}, ParseCase{u"-32769", std::nullopt},
                                           ParseCase{u"99999999999", std::nullopt}, ParseCase{u"", std::nullopt},
                                           ParseCase{u"   ", std::nullopt}, ParseCase{u"+", std::nullopt},
                                           ParseCase{u"-", std::nullopt}, ParseCase{u"5a", std::nullopt},
                                           ParseCase{u"1.5", std::nullopt}, ParseCase{u"0x10", std::nullopt},
                                           ParseCase{u"- 5", std::nullopt}, ParseCase{u"5 5", std::nullopt},
                                           ParseCase{u"５", std::nullopt}, ParseCase{u"--5", std::nullopt}));

// A number out of range counts as unreadable: 40000 exceeds 32767, so the fallback -1 comes back.
TEST(ToInt16, FallsBackOnlyWhenTheTextIsNoNumber)
{
    EXPECT_EQ(toInt16(u"12", 3), 12);
    EXPECT_EQ(toInt16(u"twelve", 3), 3);
    EXPECT_EQ(toInt16(u"40000", -1), -1);
}

// Overflow gives an empty result, not a wrapped one: 33 * 1000 is 33000, past 32767, while 32 *
// 1000 still fits.
TEST(Multiply16, OverflowsAsSixteenBitArithmeticDoes)
{
    EXPECT_EQ(multiply16(32, 1000), int16_t{32000});
    EXPECT_EQ(multiply16(-32, 1000), int16_t{-32000});
    EXPECT_EQ(multiply16(10, 1000), int16_t{10000});
    EXPECT_EQ(multiply16(33, 1000), std::nullopt);
    EXPECT_EQ(multiply16(-33, 1000), std::nullopt);
    EXPECT_EQ(multiply16(0, 1000), int16_t{0});
}

// The sign does not count towards the two digits, so -5 becomes -05. The lowest value is included
// because its magnitude, 32768, does not fit in int16_t.
TEST(FormatTwoDigits, PadsToTwoDigitsAndKeepsTheSign)
{
    EXPECT_EQ(formatTwoDigits(0), QStringLiteral("00"));
    EXPECT_EQ(formatTwoDigits(5), QStringLiteral("05"));
    EXPECT_EQ(formatTwoDigits(12), QStringLiteral("12"));
    EXPECT_EQ(formatTwoDigits(123), QStringLiteral("123"));
    EXPECT_EQ(formatTwoDigits(-5), QStringLiteral("-05"));
    EXPECT_EQ(formatTwoDigits(-123), QStringLiteral("-123"));
    EXPECT_EQ(formatTwoDigits(-32768), QStringLiteral("-32768"));
}

} // namespace
