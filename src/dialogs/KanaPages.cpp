/*
 * Keeps the on-screen keyboard's characters in fixed grids, one to a page, and looks keys up by
 * page, row and column. The voicing marks work through parallel strings: a character's position in
 * one picks its counterpart at the same position in another. Nothing here holds state, and an
 * empty string or null QChar stands for no key or no such form.
 */
#include "dialogs/KanaPages.h"

#include "platform/language/Language.h"

#include <array>

namespace dialogs::keyboard {
namespace {

// Each row kColumns characters; a full-width space is a place without a key.
using Table = std::array<const char16_t*, kRows>;

constexpr Table kHiragana = {
    u"あかさたなはまやらわ", u"いきしちにひみ　り　", u"うくすつぬふむゆるを", u"えけせてねへめ　れ　",
    u"おこそとのほもよろん", u"ぁぃぅぇぉっゃゅょゎ", u"ー・　　　　　　　　",
};
constexpr Table kKatakana = {
    u"アカサタナハマヤラワ", u"イキシチニヒミ　リ　", u"ウクスツヌフムユルヲ", u"エケセテネヘメ　レ　",
    u"オコソトノホモヨロン", u"ァィゥェォッャュョヮ", u"ー・ヵヶ　　　　　　",
};
constexpr Table kLatin = {
    u"ABCDEFGHIJ", u"KLMNOPQRST", u"UVWXYZ-.'&", u"abcdefghij",
    u"klmnopqrst", u"uvwxyz　　　　", u"0123456789",
};

// Each character above its voiced form, position for position.
constexpr char16_t kUnvoiced[] = u"かきくけこさしすせそたちつてとはひふへほう"
                                 u"カキクケコサシスセソタチツテトハヒフヘホウ";
// Must match kUnvoiced in length and order, since an index found in either is used unchecked in
// the other: は and ば are both at 15.
constexpr char16_t kVoiced[] = u"がぎぐげござじずぜぞだぢづでどばびぶべぼゔ"
                               u"ガギグゲゴザジズゼゾダヂヅデドバビブベボヴ";
constexpr char16_t kPlainH[] = u"はひふへほハヒフヘホ";
constexpr char16_t kVoicedH[] = u"ばびぶべぼバビブベボ";
constexpr char16_t kSemiVoiced[] = u"ぱぴぷぺぽパピプペポ";

const Table& tableOf(Page page)
{
    switch (page) {
    case Page::Katakana:
        return kKatakana;
    case Page::Latin:
        return kLatin;
    case Page::Hiragana:
        break;
    }
    return kHiragana;
}

qsizetype indexIn(const char16_t* table, QChar c)
{
    // The view ends before the terminating null, so a null QChar gives -1, as an unlisted
    // character does.
    return QStringView(table).indexOf(c);
}

} // namespace

QString keyAt(Page page, int row, int column)
{
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns)
        return {};
    const QStringView line(tableOf(page)[size_t(row)]);
    if (column >= line.size() || line[column] == u'\u3000')
        return {};
    return line[column];
}

QString pageName(Page page)
{
    switch (page) {
    case Page::Katakana:
        return platform::translate("dialogs", "Katakana");
    case Page::Latin:
        return platform::translate("dialogs", "Letters");
    case Page::Hiragana:
        break;
    }
    return platform::translate("dialogs", "Hiragana");
}

bool hasVoicingKeys(Page page)
{
    return page != Page::Latin;
}

Page nextPage(Page page, int step)
{
    // A C++ remainder keeps the dividend's sign, hence the added count: page 0 with step -1 gives
    // -1 + 3 = 2, the last page.
    const int index = ((int(page) + step) % kPageCount + kPageCount) % kPageCount;
    return Page(index);
}

QChar toggledDakuten(QChar c)
{
    if (const qsizetype at = indexIn(kUnvoiced, c); at >= 0)
        return kVoiced[at];
    if (const qsizetype at = indexIn(kVoiced, c); at >= 0)
        return kUnvoiced[at];
    // ぱ takes the dakuten instead of its handakuten.
    if (const qsizetype at = indexIn(kSemiVoiced, c); at >= 0)
        return kVoicedH[at];
    return {};
}

QChar toggledHandakuten(QChar c)
{
    if (const qsizetype at = indexIn(kPlainH, c); at >= 0)
        return kSemiVoiced[at];
    // ば becomes ぱ directly; pressing again gives は, not ば.
    if (const qsizetype at = indexIn(kVoicedH, c); at >= 0)
        return kSemiVoiced[at];
    if (const qsizetype at = indexIn(kSemiVoiced, c); at >= 0)
        return kPlainH[at];
    return {};
}

} // namespace dialogs::keyboard
