/*
 * Joins the place and the text into one UTF-8 line; an empty place drops out together with its
 * colon.
 */
#include "stage/StageWarning.h"

#include <cstdio>

namespace stage {

void warn(const LineContext& where, const QString& what)
{
    const QString place = where.describe();
    const QByteArray text = (place.isEmpty() ? what : place + QStringLiteral(": ") + what).toUtf8();
    std::fprintf(stderr, "arnelia: warning: %s\n", text.constData());
    std::fflush(stderr);
}

} // namespace stage
