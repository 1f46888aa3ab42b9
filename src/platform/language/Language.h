#pragma once
// The program's own texts in the player's language: warnings and errors,
// the help of both programs, the checker's findings, and the texts it adds
// beyond the design's own. Their source is English; a catalogue made by
// Qt's lrelease from arnelia_ja.ts, carried in the programs as a resource,
// gives them in Japanese. The language is chosen as gettext chooses it:
// English in the C and POSIX locales and when the locale named by LC_ALL,
// LC_MESSAGES or LANG is not installed, otherwise the first of LANGUAGE
// and then the locale's own language that the program has. The design's
// own Japanese texts (the window caption, the prompts, the option captions)
// are not among these and stay as they are.
//
// The catalogue is read at the first text asked for, not at start, and only
// when the language is Japanese.

#include <QString>

namespace platform {

// `sourceText` of `context` in the player's language, or as it stands when
// the catalogue has none. lupdate finds every call by its name and its two
// literal arguments, so both must be string literals at the call.
QString translate(const char* context, const char* sourceText);

// A text that counts `n` things: `sourceText` holds "%n" where the number
// goes and writes the counted word's plural ending in parentheses,
// "%n message(s)". English drops the parentheses' letters for one and keeps
// them otherwise; the catalogue gives each language its own forms (Japanese
// has one). `disambiguation` tells apart two uses of one source text, and is
// usually nullptr; lupdate reads it as a literal too.
QString translate(const char* context, const char* sourceText, const char* disambiguation, int n);

// The language the texts are given in: "ja" or "en".
QString textLanguage();

} // namespace platform
