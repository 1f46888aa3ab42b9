// Every row of the command table is run by the game window and judged by the
// story checker: neither may skip a command the other knows.

#include "form1_fixture.h"

#include "check/ScriptCheck.h"
#include "check/ScriptCheckChapter.h"
#include "scenario/Interpreter.h"
#include "script/Command.h"
#include "state/GameState.h"

#include <QPointer>

#include <type_traits>

namespace {

// Both implement every handler of the table; a row whose handler either
// lacks leaves its class abstract and this file does not compile.
static_assert(std::is_base_of_v<script::CommandHandler, scenario::Interpreter>
              && !std::is_abstract_v<scenario::Interpreter>);
static_assert(std::is_base_of_v<script::CommandHandler, check::ChapterCheck>
              && !std::is_abstract_v<check::ChapterCheck>);

// A line that runs the row's command with an argument of its kind.
QString sampleLine(const script::CommandRow& row)
{
    const QString code(QChar(row.code));
    switch (row.argument) {
    case script::Argument::None:
        return code;
    case script::Argument::Number:
        return code + QStringLiteral(",1");
    case script::Argument::List:
        return code + QStringLiteral(",1");
    case script::Argument::Text:
        return row.code == u'1' || row.code == u'2' ? code + QStringLiteral(",bell.wav")
                                                   : code + QStringLiteral(",1,name,text");
    }
    return code;
}

using CommandRows = Form1Fixture;

TEST_F(CommandRows, EveryRowRunsInTheGameWindowAndIsJudgedByTheChecker)
{
    Module1::state.Chapter_no = 0;
    QStringList lines;
    for (const script::CommandRow& row : script::commandTable())
        lines << sampleLine(row);
    writeChapter(0, lines);

    Form1& form = startChapter();
    QPointer<Form1> alive(&form);
    for (const QString& line : lines) {
        const diag::Collector problems;
        form.RunScriptLine(line);
        ASSERT_TRUE(alive) << line.toStdString();
        EXPECT_FALSE(form.isUnloaded()) << line.toStdString();
        EXPECT_FALSE(problems.has(diag::Kind::ScriptLine)) << line.toStdString();
    }

    // The checker reads the same chapter: no line of it is unknown to it or
    // short of its argument.
    const check::CheckReport report = check::checkStory(m_program->path());
    int judged = 0;
    for (const check::Finding& finding : report.findings) {
        if (finding.file != QStringLiteral("dat/f00") || finding.line == 0)
            continue;
        EXPECT_FALSE(finding.text.startsWith(QStringLiteral("unknown command"))) << finding.toString().toStdString();
        EXPECT_FALSE(finding.text.contains(QStringLiteral("without"))) << finding.toString().toStdString();
        ++judged;
    }
    // The sample sound is not there: the sound lines are judged, and said.
    EXPECT_GE(judged, 2);
}

} // namespace
