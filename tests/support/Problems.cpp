/*
 * Runs a piece of work under a diagnostics collector and turns what it reported into forms that
 * tests can compare or print.
 */
#include "Problems.h"

namespace diag {

// GoogleTest finds this by argument lookup, so it has to live in the namespace of Kind.
void PrintTo(Kind kind, std::ostream* out)
{
    *out << "diag::Kind " << static_cast<int>(kind);
}

} // namespace diag

namespace support {

std::vector<diag::Diagnostic> problemsOf(const std::function<void()>& work)
{
    // Must exist before the work starts, and is read before it goes out of scope.
    diag::Collector collector;
    work();
    return collector.problems();
}

std::vector<diag::Kind> kindsOf(const std::vector<diag::Diagnostic>& problems)
{
    std::vector<diag::Kind> kinds;
    for (const diag::Diagnostic& problem : problems)
        kinds.push_back(problem.kind);
    return kinds;
}

bool names(const diag::Diagnostic& problem, const QString& text)
{
    return problem.describe().contains(text);
}

std::string describe(const std::vector<diag::Diagnostic>& problems)
{
    std::string text;
    for (const diag::Diagnostic& problem : problems)
        text += "\n  kind " + std::to_string(static_cast<int>(problem.kind)) + ": " + problem.describe().toStdString();
    // An empty list gets words of its own, so a failure message is never blank.
    return problems.empty() ? std::string("(no problems)") : text;
}

} // namespace support
