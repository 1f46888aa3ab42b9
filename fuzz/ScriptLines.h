#pragma once
// The lines of a chapter script as the game reads them, split the simplest
// way there is: each ended by CR LF or a lone CR (a lone LF stays in its
// line, a last line without an end still counts), each decoded from CP932
// on its own. The script_lines target holds the game's reader to this.

#include "platform/text/Cp932.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

namespace fuzz {

// The lines as byte ranges of `bytes`.
inline QList<QByteArrayView> scriptLineBytes(QByteArrayView bytes)
{
    QList<QByteArrayView> lines;
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < bytes.size()) {
        if (bytes[i] != '\r') {
            ++i;
            continue;
        }
        lines << bytes.sliced(start, i - start);
        ++i;
        if (i < bytes.size() && bytes[i] == '\n')
            ++i;
        start = i;
    }
    if (start < bytes.size())
        lines << bytes.sliced(start);
    return lines;
}

inline QList<QString> scriptLines(QByteArrayView bytes)
{
    QList<QString> lines;
    for (const QByteArrayView line : scriptLineBytes(bytes))
        lines << platform::decodeCp932(line);
    return lines;
}

} // namespace fuzz
