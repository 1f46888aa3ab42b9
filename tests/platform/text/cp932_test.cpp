// The CP932 codec, in the table Windows uses.
#include "platform/text/Cp932.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;

namespace {

// Checks decodeCp932, encodeCp932 and hasCp932Form against fixed tables and against each other.
// Both tables use this row type: the decoding test goes from bytes to text and the encoding test
// from text to bytes, so a row need hold in one direction only. A sweep over the double-byte range
// and a pass over ASCII then cover what the tables only sample.
struct CodecCase {
    const char* name;
    QByteArray bytes;
    QString text;
};

// Comparing as hex keeps a failure readable, since raw CP932 bytes print as garbage: あ shows as 82
// a0.
std::string hex(const QByteArray& bytes)
{
    return bytes.toHex(' ').toStdString();
}

} // namespace

TEST(Cp932Test, DecodesAsWindowsDoes)
{
    // A literal is split where a hex digit would follow an escape, as in "a\x80" "b", because \x
    // swallows all the hex digits after it. An undefined single byte gives one U+FFFD. A lead byte
    // with an impossible trail uses up only itself, so 81 31 gives U+FFFD and 1, while the
    // unassigned pair 85 9F gives one U+FFFD for both bytes.
    const std::vector<CodecCase> cases = {
        {"ascii", "8,1,abc", QStringLiteral("8,1,abc")},
        {"backslash, not yen", "\x5C", QStringLiteral("\\")},
        {"tilde, not overline", "\x7E", QStringLiteral("~")},
        {"full-width tilde", "\x81\x60", QStringLiteral("\uFF5E")},
        {"circled one", "\x87\x40", QStringLiteral("①")},
        {"NEC-selected IBM extension", "\xED\x40", QStringLiteral("\u7E8A")},
        {"IBM extension", "\xFA\x40", QStringLiteral("\u2170")},
        {"hiragana", "\x82\xA0\x82\xA2", QStringLiteral("あい")},
        {"half-width katakana", "\xB1\xDF", QStringLiteral("\uFF71\uFF9F")},
        {"user-defined area", "\xF0\x40", QStringLiteral("\uE000")},
        {"control bytes stay", "\x1A\x1C\x7F", QStringLiteral("\u001A\u001C\u007F")},
        {"undefined single bytes", "a\x80" "b\xA0" "c\xFD\xFE\xFF", QStringLiteral("a\uFFFDb\uFFFDc\uFFFD\uFFFD\uFFFD")},
        {"lead byte at the end", "x\x81", QStringLiteral("x\uFFFD")},
        {"lead byte before a digit keeps the digit", "\x81" "1", QStringLiteral("\uFFFD1")},
        {"unassigned double byte", "\x85\x9F" "x", QStringLiteral("\uFFFDx")},
        {"empty", "", QString()},
    };
    for (const CodecCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decodeCp932(c.bytes), c.text);
    }
}

TEST(Cp932Test, EncodesAsWindowsDoes)
{
    // Several characters may share one form: U+301C and U+FF5E both become 81 60, which decodes to
    // U+FF5E alone.
    const std::vector<CodecCase> cases = {
        {"ascii and backslash", "a\\b", QStringLiteral("a\\b")},
        {"wave dash as Windows maps it", "\x81\x60", QStringLiteral("\u301C")},
        {"full-width tilde", "\x81\x60", QStringLiteral("\uFF5E")},
        {"double vertical line", "\x81\x61", QStringLiteral("\u2016")},
        {"minus sign", "\x81\x7C", QStringLiteral("\u2212")},
        {"cent, pound, not", "\x81\x91\x81\x92\x81\xCA", QStringLiteral("\u00A2\u00A3\u00AC")},
        {"names", "\x83\x8D\x83\x45\x83\x46\x83\x93", QStringLiteral("ロウェン")},
        {"circled one", "\x87\x40", QStringLiteral("①")},
        {"duplicate takes the IBM row", "\xFA\x5C", QStringLiteral("\u7E8A")},
        {"no form becomes ?", "a?b", QStringLiteral("a\u00A6b")},
        {"one ? for a character outside the BMP", "a?b", QStringLiteral("a\U0001F600b")},
        {"half a surrogate pair", "?b", QString(QChar(0xD800)) + u'b'},
        {"empty", "", QString()},
    };
    for (const CodecCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(hex(encodeCp932(c.text)), hex(c.bytes));
    }
}

TEST(Cp932Test, KnowsWhichTextsSurviveTheRoundTrip)
{
    EXPECT_TRUE(hasCp932Form(u"ロウェン"));
    // A real ? passes, so a ? among the encoded bytes is not in itself the sign of a lost
    // character.
    EXPECT_TRUE(hasCp932Form(u"リッカ ～ Ａ1?"));
    EXPECT_TRUE(hasCp932Form(u""));
    EXPECT_FALSE(hasCp932Form(u"\u301C")); // comes back as U+FF5E
    EXPECT_FALSE(hasCp932Form(u"é"));
    EXPECT_FALSE(hasCp932Form(u"\U0001F600"));
    EXPECT_FALSE(hasCp932Form(u"\uFFFD"));
}

TEST(Cp932Test, EveryDoubleByteCharacterDecodesToOneCharacterAndBack)
{
    int characters = 0;
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        // 0xA0 to 0xDF do not lead a pair; half-width katakana such as B1 are single bytes there.
        if (lead >= 0xA0 && lead < 0xE0)
            continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            if (trail == 0x7F)
                continue;
            const QByteArray bytes = QByteArray(1, char(lead)) + char(trail);
            const QString text = decodeCp932(bytes);
            // Unassigned: U+FFFD, and an ASCII trail byte read on its own.
            if (text.startsWith(QChar::ReplacementCharacter))
                continue;
            ASSERT_EQ(text.size(), 1) << hex(bytes);
            ++characters;
            // Duplicates (NEC and IBM rows) encode to one of their forms;
            // that form must decode to the same character.
            EXPECT_EQ(decodeCp932(encodeCp932(text)), text) << hex(bytes);
        }
    }
    // Keeps the sweep from passing emptily: a decoder that answered U+FFFD to everything would
    // skip every pair above.
    EXPECT_GT(characters, 7000);
}

namespace {

// Lines of ASCII alone are read without the converter: each byte stands for
// itself, control bytes and the backslash included, as CP932 has them.
TEST(Cp932Test, AsciiReadsAsItselfWithOrWithoutOtherBytesBeside)
{
    for (int b = 1; b < 0x80; ++b) {
        const QByteArray alone(1, char(b));
        ASSERT_EQ(platform::decodeCp932(alone), QString(QChar(b))) << b;
        // Beside a double-byte character, through the converter.
        const QByteArray mixed = alone + "\x82\xA0";
        // The ASCII byte stands before the pair, since after a lead byte a value such as 0x40
        // could be taken as its trail.
        ASSERT_EQ(platform::decodeCp932(mixed), QString(QChar(b)) + QStringLiteral("あ")) << b;
    }
}

} // namespace
