/*
 * Turns problems into text and hands them to one process-wide sink, which prints until a
 * ScopedSink puts another in its place. Printing joins place and sentence, swaps the folder's path
 * for its shown name, then escapes control characters. Sink and folder names are statics without a
 * lock, so calls must not overlap across threads.
 */
#include "diagnostics/Diagnostic.h"

#include "platform/language/Language.h"

#include <QRegularExpression>

#include <algorithm>
#include <cstdio>

namespace diag {
namespace {

// The one sink of the run. Everything runs on the GUI thread, so a plain
// variable is enough.
Sink& currentSink()
{
    static Sink sink = &printToStandardError;
    return sink;
}

std::pair<QString, QString>& shownFolder()
{
    static std::pair<QString, QString> folder;
    return folder;
}

} // namespace

QString Where::describe() const
{
    if (file.isEmpty())
        return {};
    return line > 0 ? platform::translate("diagnostics", "%1 line %2").arg(file).arg(line) : file;
}

QString Diagnostic::describe() const
{
    const QString place = where.describe();
    return place.isEmpty() ? what : place + QStringLiteral(": ") + what;
}

void report(const Diagnostic& problem)
{
    // Calling an empty std::function throws, so an empty sink drops the problem instead.
    if (const Sink& sink = currentSink())
        sink(problem);
}

void report(const std::vector<Diagnostic>& problems)
{
    for (const Diagnostic& problem : problems)
        report(problem);
}

void setFolderShownAs(const QString& reachedAs, const QString& shown)
{
    shownFolder() = {reachedAs, shown};
}

QString textForTerminal(QStringView text)
{
    const auto& [reachedAs, shown] = shownFolder();
    if (reachedAs.isEmpty())
        return escapedForTerminal(text);
    // The whole path only: /proc/self/fd/3 is not the start of fd/31.
    const QRegularExpression path(QRegularExpression::escape(reachedAs) + QStringLiteral("(?![0-9])"));
    // Replacing comes before escaping, so control characters in the shown name are escaped too.
    return escapedForTerminal(text.toString().replace(path, shown));
}

QString escapedForTerminal(QStringView text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        // Line feed and tab are control characters themselves, so they are tested before the
        // general case; ESC (27) becomes \x1b.
        if (c == u'\n')
            shown += QStringLiteral("\\n");
        else if (c == u'\t')
            shown += QStringLiteral("\\t");
        else if (c.category() == QChar::Other_Control)
            shown += QStringLiteral("\\x") + QString::number(c.unicode(), 16).rightJustified(2, u'0');
        else
            shown += c;
    }
    return shown;
}

void printToStandardError(const Diagnostic& problem)
{
    // The program's name leads, as in every Unix program's messages; the rest
    // is for a person and so in the player's language.
    const QString line = platform::translate("diagnostics", "warning: %1").arg(textForTerminal(problem.describe()));
    std::fprintf(stderr, "arnelia: %s\n", line.toUtf8().constData());
    std::fflush(stderr);
}

// The old sink is saved as the new one goes in. Nested scopes must end in reverse order, or a
// finished scope's sink comes back.
ScopedSink::ScopedSink(Sink sink) : m_previous(std::exchange(currentSink(), std::move(sink))) {}

ScopedSink::~ScopedSink() { currentSink() = std::move(m_previous); }

// The sink writes through this into m_problems, which is declared before m_scope and so is built
// first and destroyed last.
Collector::Collector() : m_scope([this](const Diagnostic& problem) { m_problems.push_back(problem); }) {}

bool Collector::has(Kind kind) const { return count(kind) > 0; }

int Collector::count(Kind kind) const
{
    return static_cast<int>(std::count_if(m_problems.begin(), m_problems.end(),
                                          [kind](const Diagnostic& problem) { return problem.kind == kind; }));
}

} // namespace diag
