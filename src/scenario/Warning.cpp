/*
 * Writes one UTF-8 warning line to standard error and flushes it; an empty place drops its colon
 * too.
 */
#include "scenario/Warning.h"

#include <cstdio>

namespace scenario {

void warn(const QString& where, const QString& what)
{
    const QByteArray text = where.isEmpty() ? what.toUtf8() : (where + QStringLiteral(": ") + what).toUtf8();
    std::fprintf(stderr, "arnelia: warning: %s\n", text.constData());
    std::fflush(stderr);
}

} // namespace scenario
