// Both programs as a player or an author runs them in a Japanese and in an
// English desktop: the build's own arnelia and arnelia-check started with
// the language variables a Linux session sets, and a ja_JP.UTF-8 locale
// made by localedef in the test's own folder (LOCPATH), so that nothing of
// the machine's locales is needed or changed.

#include "support/StoryFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

namespace {

// The built programs are started as child processes under chosen language variables, and their
// output and exit codes are compared with the expected Japanese or English. The suite first makes
// one Japanese locale in a temporary folder; run then builds a clean environment around it for
// each start and returns a ProgramRun. A table of variable settings drives the tests of how the
// language is chosen, and separate tests cover usage errors, the checker's findings and a warning
// from the game. Locale and settings folder are shared by the whole suite, so a test that writes
// settings has to remove them.
struct ProgramRun {
    QString out;
    QString err;
    // Stays at -1 when the program does not end in time or crashes, a value that none of the
    // expected codes equals.
    int exitCode = -1;
};

using Variables = std::map<QString, QString>;

// Made once for the whole suite: localedef takes a good part of a second.
class LanguageTest : public ::testing::Test {
protected:
    // A return before the end leaves s_made false, and SetUp then fails each test with a hint at
    // the cause, instead of letting the Japanese cases fail for unclear reasons.
    static void SetUpTestSuite()
    {
        s_locales = new QTemporaryDir;
        const QString localedef = QStandardPaths::findExecutable(QStringLiteral("localedef"));
        if (localedef.isEmpty() || !QFile::exists(QStringLiteral("/usr/share/i18n/locales/ja_JP")))
            return;
        QProcess make;
        // An output name with a slash in it makes localedef write a folder at that path rather
        // than add to the system's locale archive.
        make.start(localedef, {QStringLiteral("-i"), QStringLiteral("ja_JP"), QStringLiteral("-f"), QStringLiteral("UTF-8"),
                               s_locales->filePath(QStringLiteral("ja_JP.UTF-8"))});
        // waitForFinished has to come first, as the exit status and code mean something only once
        // the process has ended.
        s_made = make.waitForFinished(60000) && make.exitStatus() == QProcess::NormalExit && make.exitCode() == 0;
    }
    static void TearDownTestSuite()
    {
        delete s_locales;
        s_locales = nullptr;
    }
    void SetUp() override
    {
        // The locales package holds what localedef makes the locale from.
        ASSERT_TRUE(s_made) << "localedef -i ja_JP -f UTF-8 failed (is the locales package installed?)";
    }

    // LOCPATH reaches the test's locale first and the system's C.UTF-8
    // after it; a program's language variables are only the case's own.
    static ProgramRun run(const QString& program, const QStringList& arguments, const Variables& variables)
    {
        // Starts from the test's own environment, so anything else the programs need to run is
        // passed on.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // An LC_ALL left over from the calling session would outrank the LANG of a case and decide
        // the language in its place.
        for (const char* name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_CTYPE"})
            environment.remove(QLatin1String(name));
        environment.insert(QStringLiteral("LOCPATH"), s_locales->path() + QStringLiteral(":/usr/lib/locale"));
        // Keeps the settings in the suite's temporary folder, so the user's own settings are
        // neither read nor changed.
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), s_locales->filePath(QStringLiteral("config")));
        // Put in last, so a case could also replace one of the values set above.
        for (const auto& [name, value] : variables)
            environment.insert(name, value);
        QProcess process;
        process.setProcessEnvironment(environment);
        // The programs are taken by full path from the folder of the test program, so an installed
        // copy on the PATH is not started by mistake.
        process.start(QCoreApplication::applicationDirPath() + u'/' + program, arguments);
        ProgramRun result;
        // False both when the program could not be started and when it is still running after a
        // minute; errorString tells which.
        if (!process.waitForFinished(60000)) {
            result.err = program + QStringLiteral(" did not end: ") + process.errorString();
            return result;
        }
        result.out = QString::fromUtf8(process.readAllStandardOutput());
        result.err = QString::fromUtf8(process.readAllStandardError());
        // After a crash exitCode has no valid value, so the crash is turned into -1.
        result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        return result;
    }

    static QString configFolder() { return s_locales->filePath(QStringLiteral("config")); }

    static inline QTemporaryDir* s_locales = nullptr;
    static inline bool s_made = false;
};

const Variables kJapanese{{QStringLiteral("LANG"), QStringLiteral("ja_JP.UTF-8")}};
const Variables kC{{QStringLiteral("LANG"), QStringLiteral("C")}};

// How a Linux program picks its language from the variables, case by case:
// what --help starts with.
struct ChoiceCase {
    // Becomes part of the test's name, where GoogleTest allows only letters, digits and
    // underscores, and must be unique in the table.
    const char* name;
    Variables variables;
    bool japanese;
};

// GoogleTest finds this through the argument's namespace and prints the case by name; without it a
// failure would show the struct as raw bytes.
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

// LC_ALL outranks LC_MESSAGES, which outranks LANG. LANGUAGE is a list tried from the left:
// "en_GB:ja" stops at English, "fr:ja_JP" passes over French, for which there are no texts, and
// reaches Japanese, and "de" alone leaves nothing but the English default.
const ChoiceCase kChoices[] = {
    {"lang", kJapanese, true},
    {"lc_all", {{QStringLiteral("LC_ALL"), QStringLiteral("ja_JP.UTF-8")}, {QStringLiteral("LANG"), QStringLiteral("C")}}, true},
    {"lc_messages",
     {{QStringLiteral("LC_MESSAGES"), QStringLiteral("ja_JP.UTF-8")}, {QStringLiteral("LANG"), QStringLiteral("C.UTF-8")}},
     true},
    {"lc_all_c_wins", {{QStringLiteral("LC_ALL"), QStringLiteral("C")}, {QStringLiteral("LANG"), QStringLiteral("ja_JP.UTF-8")}}, false},
    {"lc_messages_posix_wins",
     {{QStringLiteral("LC_MESSAGES"), QStringLiteral("POSIX")}, {QStringLiteral("LANG"), QStringLiteral("ja_JP.UTF-8")}},
     false},
    {"nothing_set", {}, false},
    {"c", kC, false},
    // LANGUAGE counts in every locale but C itself, as gettext has it.
    {"language_ignored_in_c", {{QStringLiteral("LANG"), QStringLiteral("C")}, {QStringLiteral("LANGUAGE"), QStringLiteral("ja")}}, false},
    {"language_in_c_utf8", {{QStringLiteral("LANG"), QStringLiteral("C.UTF-8")}, {QStringLiteral("LANGUAGE"), QStringLiteral("ja")}}, true},
    {"language_english_first",
     {{QStringLiteral("LANG"), QStringLiteral("ja_JP.UTF-8")}, {QStringLiteral("LANGUAGE"), QStringLiteral("en_GB:ja")}},
     false},
    {"language_unknown_passed_over",
     {{QStringLiteral("LANG"), QStringLiteral("ja_JP.UTF-8")}, {QStringLiteral("LANGUAGE"), QStringLiteral("fr:ja_JP")}},
     true},
    // A locale never generated here still names the language asked for.
    {"locale_not_installed", {{QStringLiteral("LANG"), QStringLiteral("ja_JP.EUC-JP")}}, true},
    {"locale_not_installed_english", {{QStringLiteral("LANG"), QStringLiteral("en_GB.ISO-8859-15")}}, false},
    {"other_language", {{QStringLiteral("LANG"), QStringLiteral("C.UTF-8")}, {QStringLiteral("LANGUAGE"), QStringLiteral("de")}}, false},
};

// Joins the shared locale and run of LanguageTest with a parameter, so the plain tests below can
// use the same base without one.
class LanguageChoiceTest : public LanguageTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(LanguageChoiceTest, bothProgramsHelpInTheChosenLanguage)
{
    const ChoiceCase& c = GetParam();
    for (const QString& program : {QStringLiteral("arnelia"), QStringLiteral("arnelia-check")}) {
        const ProgramRun help = run(program, {QStringLiteral("--help")}, c.variables);
        EXPECT_EQ(help.exitCode, 0) << help.err.toStdString();
        // The program name follows directly after this opening word, so the check also catches a
        // translation that loses or moves the name.
        const QString start = c.japanese ? QStringLiteral("使い方: ") : QStringLiteral("Usage: ");
        EXPECT_TRUE(help.out.startsWith(start + program)) << program.toStdString() << ": " << help.out.left(80).toStdString();
    }
}

// The generator must return a std::string, so the C string is converted here; failures then read
// as "lang" or "c" instead of a bare number.
INSTANTIATE_TEST_SUITE_P(Variables, LanguageChoiceTest, ::testing::ValuesIn(kChoices),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(LanguageTest, usageErrorsInJapaneseAndEnglish)
{
    // 9 lies outside the accepted 1 to 4, so the game stops with code 2 before it shows anything.
    const ProgramRun gameJa = run(QStringLiteral("arnelia"), {QStringLiteral("--scale"), QStringLiteral("9")}, kJapanese);
    EXPECT_EQ(gameJa.exitCode, 2);
    EXPECT_TRUE(gameJa.err.startsWith(QStringLiteral("arnelia: --scale には 1 から 4 の整数の倍率か auto を指定してください")))
        << gameJa.err.toStdString();
    EXPECT_TRUE(gameJa.err.contains(QStringLiteral("詳しくは 'arnelia --help' を実行してください。"))) << gameJa.err.toStdString();

    const ProgramRun gameC = run(QStringLiteral("arnelia"), {QStringLiteral("--scale"), QStringLiteral("9")}, kC);
    EXPECT_EQ(gameC.exitCode, 2);
    EXPECT_TRUE(gameC.err.contains(QStringLiteral("Try 'arnelia --help' for more information."))) << gameC.err.toStdString();

    const ProgramRun checkJa = run(QStringLiteral("arnelia-check"), {QStringLiteral("--fix")}, kJapanese);
    EXPECT_EQ(checkJa.exitCode, 2);
    // The newline is part of the expected text, so nothing may follow the message on its line.
    EXPECT_TRUE(checkJa.err.startsWith(QStringLiteral("arnelia-check: 不明なオプション '--fix' です\n"))) << checkJa.err.toStdString();
    const ProgramRun checkC = run(QStringLiteral("arnelia-check"), {QStringLiteral("--fix")}, kC);
    EXPECT_TRUE(checkC.err.startsWith(QStringLiteral("arnelia-check: unknown option '--fix'\n"))) << checkC.err.toStdString();
}

// The words are the reader's; the parts editors and scripts read stay as
// they are in every language: "FILE:LINE:", "note:", "summary:", and the
// JSON keys and kinds.
TEST_F(LanguageTest, checkerFindingsTranslatedAroundFixedParts)
{
    const support::StoryFolder story;
    // Only chapter 0 is written, with one unknown command and one empty line. The other five
    // chapters, f01 to f05, are missing, which gives 1 + 5 = 6 problems and 1 note.
    story.writeChapter(0, {QStringLiteral("Z"), QString()});
    const QStringList plain{story.path()};
    const ProgramRun ja = run(QStringLiteral("arnelia-check"), plain, kJapanese);
    // Code 1 says that problems were found, as against 2 for a wrong command line.
    EXPECT_EQ(ja.exitCode, 1);
    const QStringList jaLines = ja.out.split(u'\n');
    // Two findings in f00, five missing chapters, one chapter summary and the total make 9 lines.
    // The final newline adds an empty string to the split, hence "at least".
    ASSERT_GE(jaLines.size(), 9) << ja.out.toStdString();
    EXPECT_EQ(jaLines[0], QStringLiteral("dat/f00:1: 不明なコマンド \"Z\" です（この行は何もしません）"));
    EXPECT_EQ(jaLines[1], QStringLiteral("dat/f00:2: note: 空行です（この行は何もしません）"));
    EXPECT_EQ(jaLines[2], QStringLiteral("dat/f01: チャプターのスクリプトがありません"));
    EXPECT_EQ(jaLines[7], QStringLiteral("dat/f00: summary: メッセージ 0 件、0 文字、既定の表示スピードで読むと約 0 秒"));
    EXPECT_EQ(jaLines[8], QStringLiteral("6 チャプターに問題 6 件、注記 1 件"));

    const ProgramRun c = run(QStringLiteral("arnelia-check"), plain, kC);
    EXPECT_EQ(c.exitCode, 1);
    EXPECT_TRUE(c.out.startsWith(QStringLiteral("dat/f00:1: unknown command \"Z\""))) << c.out.toStdString();
    EXPECT_TRUE(c.out.contains(QStringLiteral("dat/f00:2: note: empty line"))) << c.out.toStdString();

    const ProgramRun json = run(QStringLiteral("arnelia-check"), {QStringLiteral("--format"), QStringLiteral("json"), story.path()},
                         kJapanese);
    // Compared as raw text, so the order of the keys and the lack of spaces count too. The quotes
    // around Z are escaped twice, once for JSON and once for C++.
    EXPECT_TRUE(json.out.startsWith(QStringLiteral(
        "{\"file\":\"dat/f00\",\"kind\":\"problem\",\"line\":1,\"message\":\"不明なコマンド \\\"Z\\\" です（この行は何もしません）\"}\n"
        "{\"file\":\"dat/f00\",\"kind\":\"note\",\"line\":2,\"message\":\"空行です（この行は何もしません）\"}\n")))
        << json.out.toStdString();
    EXPECT_TRUE(json.out.contains(QStringLiteral("{\"characters\":0,\"file\":\"dat/f00\",\"kind\":\"chapter\"")))
        << json.out.toStdString();
    EXPECT_TRUE(json.out.contains(QStringLiteral("\"kind\":\"summary\",\"message\":\"6 チャプターに問題 6 件、注記 1 件\"")))
        << json.out.toStdString();
}

// A damaged settings file: the game's warning on standard error is the
// player's language, while the install tests' hook keeps its English.
TEST_F(LanguageTest, gameWarningInJapaneseAndEnglish)
{
    // The warning is a pattern: %1 is filled with the path of the settings file when it is
    // compared.
    struct Case {
        Variables variables;
        const char* warning;
    };
    const Case cases[] = {
        {kJapanese, "arnelia: 警告: 設定ファイル %1 に設定でない行があります。"},
        {kC, "arnelia: warning: the settings file %1 has lines that are not settings; they are left out"},
    };
    const QString settings = configFolder() + QStringLiteral("/arnelia/arnelia.ini");
    for (const Case& c : cases) {
        // Needed in each round, since the end of the loop removes the whole folder.
        QDir().mkpath(configFolder() + QStringLiteral("/arnelia"));
        QFile file(settings);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("this is not a setting\n[setting]\nSpeed=1\n");
        // Closed before the game starts; otherwise the bytes might still lie in the QFile's buffer
        // and the game would find an empty file.
        file.close();
        Variables variables = c.variables;
        // No one is there to close the game, and run waits for it to end by itself, so it is told
        // to leave once the title is reached.
        variables[QStringLiteral("ARNELIA_EXIT_AT_TITLE")] = QStringLiteral("1");
        const ProgramRun game = run(QStringLiteral("arnelia"), {}, variables);
        EXPECT_EQ(game.exitCode, 0) << game.err.toStdString();
        EXPECT_TRUE(game.err.contains(QString::fromUtf8(c.warning).arg(settings))) << game.err.toStdString();
        // The same English text is expected in both rounds: these lines on standard output are not
        // translated, only the warning on standard error is.
        EXPECT_TRUE(game.out.startsWith(QStringLiteral("title menu shown\nstory: "))) << game.out.toStdString();
        EXPECT_TRUE(game.out.contains(QStringLiteral("\nsound module: built in, "))) << game.out.toStdString();
        // Takes away the damaged file and anything the game saved beside it, so the next round and
        // later tests start without settings.
        QDir(configFolder()).removeRecursively();
    }
}

} // namespace
