#include "script/MessageText.h"

#include "platform/language/Language.h"

namespace script {
namespace {

const QString kHeroMark = QStringLiteral("＠");
const QString kHeroineMark = QStringLiteral("＊");

// Far more than the window shows (35 whole characters a line, 4 whole lines,
// a name label of about ten): what lies beyond is never seen, and typing it
// at the chosen pace would hold the game for hours on a broken script line.
constexpr qsizetype kMostCharacters = 100;
constexpr qsizetype kMostLines = 10;

// Cuts `text` to kMostCharacters, never between the halves of a pair;
// true when something was cut.
bool cutToLongest(QString& text)
{
    if (text.size() <= kMostCharacters)
        return false;
    qsizetype keep = kMostCharacters;
    if (text.at(keep - 1).isHighSurrogate())
        --keep;
    text.truncate(keep);
    return true;
}

// Keeps a message that no window could show to the size one can.
void cutToWhatCanBeShown(MessageText& text, const QString& message, const diag::Where& where)
{
    QStringList cuts;
    if (cutToLongest(text.name))
        cuts << platform::translate("script", "the name is cut to %1 characters").arg(kMostCharacters);
    if (text.lines.size() > kMostLines) {
        cuts << platform::translate("script", "only the first %1 of its %2 lines are typed").arg(kMostLines).arg(text.lines.size());
        text.lines.resize(kMostLines);
    }
    int longLines = 0;
    for (QString& line : text.lines)
        longLines += cutToLongest(line) ? 1 : 0;
    if (longLines > 0)
        cuts << platform::translate("script", "%n line(s) cut to %1 characters", nullptr, longLines).arg(kMostCharacters);
    if (!cuts.isEmpty()) {
        diag::report({diag::Kind::ScriptTooLong, platform::translate("script", "message \"%1...\" (%2 characters): %3")
                        .arg(message.left(40), QString::number(message.size()), cuts.join(QStringLiteral("; "))), where});
    }
}

} // namespace

QString readableLines(const QStringList& lines)
{
    QStringList shown;
    for (const QString& line : lines) {
        if (!line.trimmed().isEmpty())
            shown << line;
    }
    return shown.join(u' ');
}

QString readableMessage(const QString& speaker, const QStringList& lines)
{
    const QString text = readableLines(lines);
    if (speaker.isEmpty() || text.isEmpty())
        return speaker.isEmpty() ? text : speaker;
    return speaker + QStringLiteral(": ") + text;
}

QStringList charactersOf(const QString& text)
{
    QStringList characters;
    characters.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        characters << text.mid(i, pair ? 2 : 1);
        if (pair)
            ++i;
    }
    return characters;
}

MessageParts splitParts(const QString& message, const diag::Where& where)
{
    MessageParts parts;
    parts.message = message;
    QStringList problems;
    parts.positionMark = message.isEmpty() ? QChar() : message.front();
    if (parts.positionMark >= u'0' && parts.positionMark <= u'9') {
        parts.position = int16_t(parts.positionMark.unicode() - u'0');
    } else {
        // Nobody is named as the speaker: no balloon rather than a guess.
        problems << platform::translate("script", "no speaker position 0-9 at its start, shown without a balloon");
    }
    // Nothing follows the separator, so there is neither a name nor a line:
    // the window shows an empty name and no new text.
    parts.hasText = message.size() >= 3;
    if (!parts.hasText)
        problems << platform::translate("script", "no speaker name or text");
    if (!problems.isEmpty())
        parts.problems.push_back({diag::Kind::ScriptLine,
                                  platform::translate("script", "message \"%1\": %2").arg(message, problems.join(QStringLiteral("; "))),
                                  where});
    if (!parts.hasText)
        return parts;
    // Split first, then the names (withNames): a name holding "," stays whole.
    parts.lines = message.mid(2).split(u',');
    parts.name = parts.lines.takeFirst();
    return parts;
}

MessageText withNames(const MessageParts& parts, const QString& hero, const QString& heroine,
                      const diag::Where& where)
{
    MessageText text{parts.position, parts.name, parts.lines};
    if (!parts.hasText)
        return text;
    // The "＊" pass runs second, so a "＊" within the first hero's name is
    // replaced by the second hero's name too.
    const auto fill = [&](QString& part) {
        part.replace(kHeroMark, hero);
        part.replace(kHeroineMark, heroine);
    };
    fill(text.name);
    for (QString& line : text.lines)
        fill(line);
    cutToWhatCanBeShown(text, parts.message, where);
    return text;
}

MessageText splitMessage(const QString& message, const QString& hero, const QString& heroine,
                         const diag::Where& where)
{
    const MessageParts parts = splitParts(message, where);
    diag::report(parts.problems);
    return withNames(parts, hero, heroine, where);
}

} // namespace script
