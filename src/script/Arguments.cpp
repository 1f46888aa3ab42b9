/*
 * Cuts off a line's first two characters without copying the rest.
 */
#include "script/Arguments.h"

namespace script {

QStringView argumentOf(QStringView line)
{
    return line.size() > 2 ? line.sliced(2) : QStringView();
}

} // namespace script
