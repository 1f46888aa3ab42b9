#pragma once
// The pages of the on-screen keyboard: hiragana and katakana in the order of
// the gojūon table (a row to a vowel, a column to a consonant), with their
// small kana, the long vowel mark and the middle dot, and Latin letters with
// digits; and the dakuten and handakuten that a key adds to the character
// before the cursor. Plain tables, no widgets.

#include <QChar>
#include <QString>

namespace dialogs::keyboard {

enum class Page { Hiragana, Katakana, Latin };
inline constexpr int kPageCount = 3;
inline constexpr int kColumns = 10;
inline constexpr int kRows = 7;

// The character of the key at (row, column), both from 0; empty where the
// table has no key.
QString keyAt(Page page, int row, int column);

// The page's name on its tab: "ひらがな", "カタカナ", "英数".
QString pageName(Page page);

// Whether the page has the dakuten and handakuten keys (the kana pages).
bool hasVoicingKeys(Page page);

// The page after or before `page`, going round.
Page nextPage(Page page, int step);

// `c` with a dakuten (か → が, ウ → ヴ) or without it when it has one; a null
// QChar when it takes none.
QChar toggledDakuten(QChar c);
// `c` with a handakuten (は → ぱ, ば → ぱ) or without it when it has one.
QChar toggledHandakuten(QChar c);

} // namespace dialogs::keyboard
