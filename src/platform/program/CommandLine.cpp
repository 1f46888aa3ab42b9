/*
 * Turns an argument list into an outcome that either carries filled-in options or the text and
 * status to end with; nothing here prints or exits. One table of options serves three uses: its
 * rows are registered with Qt's parser, laid out in the help text, and called back to check and
 * store the values given. parseGameCommandLine drives this in a fixed order: parse errors first,
 * then help and version, then the folder, the values, and last the rule that ties two options
 * together. The first problem found ends the run through usageError, so later ones are not
 * reported.
 */
#include "platform/program/CommandLine.h"

#include "diagnostics/Diagnostic.h"
#include "platform/language/Language.h"
#include "platform/program/Version.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include <algorithm>

#include <vector>

namespace platform {
namespace {

// One option of the game: its names (one letter for a short form), the help
// line, the name of its value (empty for a switch) and how its value lands in
// the options. `apply` returns an error text when the value is not usable.
struct OptionEntry {
    QStringList names;
    const char* help; // in English, marked for lupdate: helpText gives it in the player's language
    QString valueName;
    // An empty result means the value was stored, so an error text must never be empty. A switch
    // is called with an empty value, which it ignores.
    QString (*apply)(const QString& value, GameOptions& options);
};

// The help line and the error text spell out "1 to 4" themselves, so changing either bound means
// changing those texts and their translations too.
constexpr int kSmallestScale = 1;
constexpr int kLargestScale = 4;

// The options hold auto as 0, but a typed "0" is refused as below the smallest factor; only the
// word sets it. "1.5" fails in toInt, and "5" parses but is over the largest.
QString applyScale(const QString& value, GameOptions& options)
{
    if (value == QLatin1String("auto")) {
        options.scale = 0;
        return {};
    }
    // Whole factors only: a fractional one would draw the pictures' pixels
    // in uneven widths; a desktop that wants 1.5 sets QT_SCALE_FACTOR.
    bool ok = false;
    const int factor = value.toInt(&ok);
    if (!ok || factor < kSmallestScale || factor > kLargestScale)
        return platform::translate("program", "--scale takes a whole factor 1 to 4 or auto, not '%1'").arg(value);
    options.scale = factor;
    return {};
}

QString applySpeak(const QString&, GameOptions& options)
{
    options.speak = true;
    return {};
}

// Chapter 0 is a real choice, so "not given" is the empty optional and not a number. The range is
// checked on the int before it is narrowed: 70000 is refused here, where a bare cast to 16 bits
// would make it 4464.
QString applyChapter(const QString& value, GameOptions& options)
{
    bool ok = false;
    const int chapter = value.toInt(&ok);
    if (!ok || chapter < 0 || chapter > 5)
        return platform::translate("program", "--chapter takes a chapter 0 (the prologue) to 5 (the epilogue), not '%1'").arg(value);
    options.chapter = int16_t(chapter);
    return {};
}

// Lines count from 1 because 0 in the options means that no line was given. Whether the script is
// that long is not checked here.
QString applyLine(const QString& value, GameOptions& options)
{
    bool ok = false;
    const int line = value.toInt(&ok);
    if (!ok || line < 1)
        return platform::translate("program", "--line takes a line number from 1, not '%1'").arg(value);
    options.line = line;
    return {};
}

QString applyWatch(const QString&, GameOptions& options)
{
    options.watch = true;
    return {};
}

// The order of the rows is the order of the help lines and the order in which values are applied.
// The help texts are only marked for translation here and looked up when the help is built, so
// building the table early does not fix their language.
const std::vector<OptionEntry>& gameOptionTable()
{
    static const std::vector<OptionEntry> table = {
        {{QStringLiteral("scale")},
         QT_TRANSLATE_NOOP("program", "scale the windows by a whole FACTOR 1 to 4, or auto (the default)"),
         QStringLiteral("FACTOR"), &applyScale},
        {{QStringLiteral("chapter")},
         QT_TRANSLATE_NOOP("program", "open the game window at chapter N (0 the prologue to 5 the epilogue), storing nothing"),
         QStringLiteral("N"), &applyChapter},
        {{QStringLiteral("line")},
         QT_TRANSLATE_NOOP("program", "with --chapter: start at message line L of its script, the scene built as it stands there"),
         QStringLiteral("L"), &applyLine},
        {{QStringLiteral("watch")},
         QT_TRANSLATE_NOOP("program", "reopen the chapter at the same message when its script is saved (F5 by hand)"), {},
         &applyWatch},
        {{QStringLiteral("speak")},
         QT_TRANSLATE_NOOP("program", "speak the story and the menus aloud (self-voicing; the V key switches it)"), {},
         &applySpeak},
    };
    return table;
}

// QApplication reads these from the same command line and removes them; they
// are Qt's documented options, so they are let through here untouched.
struct QtOption {
    const char* name;
    // Tells the parser to take the next word as the value. Without it, "offscreen" in "-platform
    // offscreen" would count as the story folder.
    bool takesValue;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true}, {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true}, {"qwindowtitle", true}, {"session", true},
    {"display", true}, {"geometry", true}, {"style", true}, {"stylesheet", true},
    {"reverse", false}, {"widgetcount", false}, {"nograb", false}, {"dograb", false}, {"sync", false},
};

const QString kProgram = QStringLiteral("arnelia");

QString usageLine()
{
    return platform::translate("program", "Usage: arnelia [OPTION]... [STORY_FOLDER]\n");
}

// Names of one letter get one dash, longer ones two: "h" and "help" give "-h, --help", and "scale"
// with its value name gives "--scale FACTOR".
QString optionColumn(const QStringList& names, const QString& valueName)
{
    QStringList shown;
    for (const QString& name : names)
        shown << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    QString column = shown.join(QStringLiteral(", "));
    if (!valueName.isEmpty())
        column += u' ' + valueName;
    return column;
}

QString helpText()
{
    struct Line {
        QString column;
        QString help;
    };
    // These two have no row in the table because they store nothing in the options;
    // parseGameCommandLine answers them itself.
    std::vector<Line> lines = {{optionColumn({QStringLiteral("h"), QStringLiteral("help")}, {}),
                                platform::translate("program", "show this help and exit")},
                               {optionColumn({QStringLiteral("version")}, {}),
                                platform::translate("program", "show the version and exit")}};
    for (const OptionEntry& entry : gameOptionTable())
        lines.push_back({optionColumn(entry.names, entry.valueName), platform::translate("program", entry.help)});
    // The widest column must be known before any line is written. "--scale FACTOR" is the longest
    // with 14 characters, so each column is padded to 16 and, after the indent of 2, every help
    // text starts 18 characters in.
    qsizetype width = 0;
    for (const Line& line : lines)
        width = std::max(width, line.column.size());

    QString text = usageLine();
    text += platform::translate("program",
        "Plays the story in STORY_FOLDER, the folder that holds its dat, img and snd\n"
        "folders (names in any case), or else the first story found: beside the\n"
        "program, in the installed data folder, then in $XDG_DATA_DIRS/arnelia.\n"
        "\n"
        "Options:\n");
    for (const Line& line : lines)
        text += QStringLiteral("  ") + line.column.leftJustified(width + 2) + line.help + u'\n';
    text += platform::translate("program",
        "\n"
        "Progress and options of the story found without a folder given are kept in\n"
        "$XDG_CONFIG_HOME/arnelia/arnelia.ini (~/.config when unset); every other\n"
        "story folder keeps its own file in $XDG_CONFIG_HOME/arnelia/stories/.\n"
        "\n"
        "Exit status: 0 when the game ends from its menu, 2 on bad usage or when no\n"
        "story is found.\n");
    return text;
}

// Leaves the outcome's options empty, which is what tells a refusal from a start. The message may
// quote what was typed, so it alone is escaped, before the line ends and the usage text are added.
CommandLineOutcome usageError(const QString& what)
{
    CommandLineOutcome outcome;
    outcome.err = kProgram + QStringLiteral(": ") + diag::escapedForTerminal(what) + u'\n' + usageLine() +
                  platform::translate("program", "Try 'arnelia --help' for more information.\n");
    outcome.exitStatus = 2;
    return outcome;
}

// The unknown option as the player typed it ("-x", "--fullscreen"): the
// parser reports bare names, and with single-dash words read as long options
// it cannot tell "-x" from "--x". Anything after "--" is a folder name.
QString typedOption(const QStringList& arguments, const QString& name)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QStringLiteral("--"))
            break;
        // A lone "-" has no name after its dash and is passed over.
        if (!argument.startsWith(u'-') || argument.size() < 2)
            continue;
        // The value is cut off before comparing, so "--colour=red" is reported as "--colour".
        const QString typed = argument.section(u'=', 0, 0);
        const qsizetype dashes = typed.startsWith(QStringLiteral("--")) ? 2 : 1;
        if (typed.mid(dashes) == name)
            return typed;
    }
    return QStringLiteral("--") + name;
}

// The description stays empty because helpText writes the help, not Qt's parser. An empty value
// name makes the option a switch.
QCommandLineOption makeOption(const QStringList& names, const QString& valueName, bool hidden)
{
    QCommandLineOption option(names, QString(), valueName);
    if (hidden)
        option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

} // namespace

CommandLineOutcome parseGameCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Qt's own options are single-dash words (-platform offscreen).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = makeOption({QStringLiteral("h"), QStringLiteral("help")}, {}, false);
    const QCommandLineOption version = makeOption({QStringLiteral("version")}, {}, false);
    parser.addOption(help);
    parser.addOption(version);
    for (const QtOption& qt : kQtOptions)
        parser.addOption(makeOption({QLatin1String(qt.name)}, qt.takesValue ? QStringLiteral("value") : QString(), true));
    // Kept in step with the table, one entry per row at the same index; the loop that applies the
    // values relies on this.
    std::vector<QCommandLineOption> entries;
    for (const OptionEntry& entry : gameOptionTable()) {
        entries.push_back(makeOption(entry.names, entry.valueName, false));
        parser.addOption(entries.back());
    }

    // parse() only reports failure, while process() would print and exit by itself. As this comes
    // first, an unknown option is an error even beside --help, whereas "--help --scale 9" still
    // shows the help.
    if (!parser.parse(arguments)) {
        if (!parser.unknownOptionNames().isEmpty())
            return usageError(platform::translate("program", "unknown option '%1'")
                                  .arg(typedOption(arguments, parser.unknownOptionNames().constFirst())));
        return usageError(parserErrorText(parser.errorText()));
    }
    if (parser.isSet(help))
        return {std::nullopt, helpText(), {}, 0};
    if (parser.isSet(version))
        return {std::nullopt, versionLine(kProgram) + u'\n', {}, 0};

    GameOptions options;
    const QStringList folders = parser.positionalArguments();
    if (folders.size() > 1)
        return usageError(platform::translate("program", "one story folder at a time, not %1").arg(folders.size()));
    if (!folders.isEmpty()) {
        // An empty folder name stands for "look in the usual places" in the options, so an
        // explicit "" let through would quietly open some other story.
        if (folders.front().isEmpty())
            return usageError(platform::translate("program", "the story folder given is an empty name"));
        options.storyFolder = folders.front();
    }
    const std::vector<OptionEntry>& table = gameOptionTable();
    for (size_t i = 0; i < table.size(); ++i) {
        if (!parser.isSet(entries[i]))
            continue;
        // For an option given more than once the parser returns the last value, so "--scale 9
        // --scale 2" is accepted as 2.
        const QString value = table[i].valueName.isEmpty() ? QString() : parser.value(entries[i]);
        const QString problem = table[i].apply(value, options);
        if (!problem.isEmpty())
            return usageError(problem);
    }
    if (options.line > 0 && !options.chapter)
        return usageError(platform::translate("program", "--line needs --chapter: the line of which chapter?"));
    return {options, {}, {}, 0};
}

// Text that matches neither pattern comes back unchanged, so a new wording in Qt would lose only
// the translation. The greedy group runs to the last quote before the full stop, which keeps a
// name that holds an apostrophe whole.
QString parserErrorText(const QString& qtText)
{
    // Qt 6's wording, which has not changed since QCommandLineParser came.
    static const QRegularExpression missing(QStringLiteral("^Missing value after '(.*)'\\.$"));
    static const QRegularExpression unexpected(QStringLiteral("^Unexpected value after '(.*)'\\.$"));
    if (const QRegularExpressionMatch m = missing.match(qtText); m.hasMatch())
        return platform::translate("program", "Missing value after '%1'.").arg(m.captured(1));
    if (const QRegularExpressionMatch m = unexpected.match(qtText); m.hasMatch())
        return platform::translate("program", "Unexpected value after '%1'.").arg(m.captured(1));
    return qtText;
}

// The program's name stays in front, since the parser and typedOption both skip the first entry.
QStringList argumentList(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace platform
