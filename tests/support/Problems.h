#pragma once
// The problems a piece of work reported through the diagnostics sink, for
// tests that compare their kinds and places rather than their wording.

#include "diagnostics/Diagnostic.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace diag {
// Failure messages show a kind by its number in the enum.
void PrintTo(Kind kind, std::ostream* out);
} // namespace diag

namespace support {

// Every problem reported while `work` ran; none of them is printed.
std::vector<diag::Diagnostic> problemsOf(const std::function<void()>& work);
std::vector<diag::Kind> kindsOf(const std::vector<diag::Diagnostic>& problems);
// Whether the problem's place and sentence together name `text` (a file, a
// script line): the place a warning gives, not its wording.
bool names(const diag::Diagnostic& problem, const QString& text);
// The problems one to a line, for failure messages.
std::string describe(const std::vector<diag::Diagnostic>& problems);

} // namespace support
