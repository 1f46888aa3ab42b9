#include "stage/MessageText.h"

#include "stage/StageWarning.h"

namespace stage {
namespace {

const QString kHeroMark = QStringLiteral("＠");
const QString kHeroineMark = QStringLiteral("＊");

} // namespace

MessageText splitMessage(const QString& message, const QString& hero, const QString& heroine,
                         const LineContext& where)
{
    MessageText text;
    QStringList problems;
    const QChar first = message.isEmpty() ? QChar() : message.front();
    if (first >= u'0' && first <= u'9') {
        text.position = int16_t(first.unicode() - u'0');
    } else {
        // Nobody is named as the speaker: no balloon rather than a guess.
        problems << QStringLiteral("no speaker position 0-9 at its start, shown without a balloon");
    }
    // Nothing follows the separator, so there is neither a name nor a line:
    // the window shows an empty name and no new text.
    const bool tooShort = message.size() < 3;
    if (tooShort)
        problems << QStringLiteral("no speaker name or text");
    if (!problems.isEmpty())
        warn(where, QStringLiteral("message \"%1\": %2").arg(message, problems.join(QStringLiteral("; "))));
    if (tooShort)
        return text;

    // Split first, then the names: a name holding "," stays whole. The "＊"
    // pass runs second, so a "＊" within the first hero's name is replaced
    // by the second hero's name too.
    QStringList parts = message.mid(2).split(u',');
    for (QString& part : parts)
        part.replace(kHeroMark, hero);
    for (QString& part : parts)
        part.replace(kHeroineMark, heroine);
    text.name = parts.takeFirst();
    text.lines = std::move(parts);
    return text;
}

} // namespace stage
