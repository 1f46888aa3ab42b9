// The interpreter of the game window: OpenChapter and RunScriptLine, with
// one row of the command table for each command character.

#include "scenario/Form1.h"

#include "platform/ClickLabel.h"
#include "platform/DataPath.h"
#include "platform/Sound.h"
#include "platform/Timer.h"
#include "platform/Toolkit.h"
#include "platform/raster/Cp932.h"
#include "scenario/Intervals.h"
#include "scenario/Warning.h"
#include "screens/Form3.h"
#include "stage/MessageWindow.h"
#include "stage/SceneLayers.h"
#include "state/GameState.h"
#include "state/Int16.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <array>

namespace {

// Where the name dialog stands, from the game window's top-left corner.
constexpr int kNameDialogTopTwips = 6500;
constexpr int kNameDialogLeftTwips = 1600;

// Commands that pump report a closed window as "stop": the run ends there.
int16_t stopIfClosed(bool stillOpen)
{
    return stillOpen ? 0 : 1;
}

Form1::MessageBoxHook& messageBoxHook()
{
    static Form1::MessageBoxHook hook;
    return hook;
}

} // namespace

// What a command takes from its line.
enum class Argument {
    None,  // nothing: a line of the one character works
    Text,  // the argument from the third character, as it stands
    Number, // the argument as a 16-bit number
    Line,  // the whole line, parsed by the scene
};

struct Form1::ScriptLine {
    const QString& text;   // the whole line
    QStringView argument;  // from the third character; empty when shorter
    stage::LineContext where;
};

struct Form1::CommandRow {
    char16_t code;
    Argument argument;
    const char* name;
    int16_t (Form1::*run)(const ScriptLine&);
};

const Form1::CommandRow* Form1::findCommand(QChar code)
{
    static const std::array<CommandRow, 16> kCommands{{
        {u'0', Argument::Number, "pause", &Form1::c_Pause},
        {u'1', Argument::Text, "sound, waiting", &Form1::c_SoundSync},
        {u'2', Argument::Text, "sound", &Form1::c_SoundAsync},
        {u'3', Argument::Line, "background", &Form1::c_Background},
        {u'4', Argument::Line, "event picture", &Form1::c_EventPicture},
        {u'5', Argument::Line, "left figure", &Form1::c_Figure},
        {u'6', Argument::Line, "centre figure", &Form1::c_Figure},
        {u'7', Argument::Line, "right figure", &Form1::c_Figure},
        {u'8', Argument::Text, "message, waiting", &Form1::c_MessageWait},
        {u'9', Argument::Text, "message", &Form1::c_Message},
        {u'A', Argument::None, "black-out", &Form1::c_BlackOut},
        {u'B', Argument::Line, "roster", &Form1::c_Roster},
        {u'C', Argument::None, "first hero's name", &Form1::c_FirstHeroName},
        {u'D', Argument::None, "chapter title", &Form1::c_ShowTitle},
        {u'E', Argument::None, "hide chapter title", &Form1::c_HideTitle},
        {u'F', Argument::None, "second hero's name", &Form1::c_SecondHeroName},
    }};
    for (const CommandRow& row : kCommands) {
        if (row.code == code.unicode())
            return &row;
    }
    return nullptr;
}

void Form1::setMessageBoxHook(MessageBoxHook hook)
{
    messageBoxHook() = std::move(hook);
}

// ---- OpenChapter ----

void Form1::OpenChapter(int16_t chapter)
{
    if (m_unloaded)
        return;
    m_file.close(); // one script is open at a time
    const QString number = formatTwoDigits(chapter);
    m_fileName = QStringLiteral("dat/f") + number;
    m_lineNumber = 0;
    const QString path = platform::dataPath(QStringLiteral("\\dat\\f") + number);
    if (path.isEmpty()) {
        reportMissingScript(m_fileName, QStringLiteral("not a path in the data folder"));
        return;
    }
    if (!m_file.open(path)) {
        reportMissingScript(path, m_file.errorString());
        return;
    }
    // An empty script plays as a chapter without lines: it ends at once and
    // the game goes on. It is most likely a file that lost its text, though.
    if (m_file.atEnd())
        scenario::warn(m_fileName, QStringLiteral("the chapter script is empty; the chapter ends at once: %1")
                                       .arg(QDir::toNativeSeparators(path)));
    AdvanceScript();
}

// A chapter without its script cannot be played: the player is told which
// file is missing and the game window closes, so the screen that opened it
// takes over again. Nothing is stored, since no chapter was played.
void Form1::reportMissingScript(const QString& path, const QString& reason)
{
    const QString shown = QDir::toNativeSeparators(path);
    scenario::warn(m_fileName, QStringLiteral("the chapter script cannot be opened (%1): %2").arg(reason, shown));
    QPointer<Form1> self(this);
    const QString text = QStringLiteral("シナリオファイルを開けません。\n%1").arg(shown);
    const QString title = QStringLiteral("アルネリア");
    if (messageBoxHook())
        messageBoxHook()(text, title, this);
    else
        platform::MsgBox(text, title, this);
    if (self && !m_unloaded)
        close();
}

// ---- RunScriptLine ----

int16_t Form1::RunScriptLine(const QString& line)
{
    if (m_unloaded || line.isEmpty())
        return 0;
    const CommandRow* row = findCommand(line.front());
    if (!row)
        return 0;
    const ScriptLine script{line, line.size() > 2 ? QStringView(line).mid(2) : QStringView(), currentLine()};
    // A command that takes something from its line finds nothing on a line
    // of one character: the line is skipped (a pause then never waits).
    if (row->argument != Argument::None && line.size() < 2) {
        scenario::warn(script.where.describe(),
                       QStringLiteral("command \"%1\" (%2) has no argument; line skipped")
                           .arg(line.front())
                           .arg(QString::fromLatin1(row->name)));
        return 0;
    }
    return (this->*row->run)(script);
}

int16_t Form1::c_Pause(const ScriptLine& line)
{
    // A pause that is not a 16-bit number waits for nothing: reading goes
    // on at once, as with a pause of 0 s, rather than the game stopping for
    // a length nobody wrote.
    const std::optional<int16_t> seconds = parseInt16(line.argument);
    if (!seconds) {
        scenario::warn(line.where.describe(),
                       QStringLiteral("pause \"%1\" is not a 16-bit number; going on at once").arg(line.argument));
        return 0;
    }
    const scenario::Interval interval = scenario::pauseInterval(*seconds);
    if (!interval.adjustment.isEmpty())
        scenario::warn(line.where.describe(), interval.adjustment);
    if (interval.ms <= 0)
        return 0;
    tm_Wait->setInterval(interval.ms);
    tm_Wait->start();
    return 1;
}

int16_t Form1::c_SoundSync(const ScriptLine& line)
{
    playSound(line, platform::SND_SYNC);
    return 0;
}

int16_t Form1::c_SoundAsync(const ScriptLine& line)
{
    playSound(line, platform::SND_ASYNC);
    return 0;
}

void Form1::playSound(const ScriptLine& line, unsigned flags)
{
    if (Module1::state.Sound_use != 1)
        return;
    // The argument is the whole file name, blanks included. A name that
    // would lead out of the data folder resolves to nothing (dataPath warns)
    // and is not played.
    const QString path = platform::dataPath(QStringLiteral("\\snd\\") + line.argument.toString());
    if (path.isEmpty()) {
        scenario::warn(line.where.describe(), QStringLiteral("sound \"%1\" is not in the folder snd; not played").arg(line.argument));
        return;
    }
    if (!platform::hasCp932Form(path))
        scenario::warn(line.where.describe(), QStringLiteral("the sound's path has characters without a CP932 form: %1").arg(path));
    platform::sndPlaySoundA(platform::encodeCp932(path), flags);
}

int16_t Form1::c_Background(const ScriptLine& line)
{
    m_scene->command3(line.text, line.where);
    return 0;
}

int16_t Form1::c_EventPicture(const ScriptLine& line)
{
    m_scene->command4(line.text, line.where);
    return 0;
}

int16_t Form1::c_Figure(const ScriptLine& line)
{
    return stopIfClosed(m_scene->commandFigure(line.text, pumpFunction(), line.where));
}

int16_t Form1::c_MessageWait(const ScriptLine& line)
{
    if (!m_message->ShowMessage(line.argument.toString(), pumpFunction(), line.where))
        return 1;
    m_message->lbl_Next->show();
    m_keyPreview = true;
    if (Module1::state.Message_type == 1)
        tm_Auto->start();
    return 1;
}

int16_t Form1::c_Message(const ScriptLine& line)
{
    return stopIfClosed(m_message->ShowMessage(line.argument.toString(), pumpFunction(), line.where));
}

int16_t Form1::c_BlackOut(const ScriptLine&)
{
    return stopIfClosed(m_scene->commandA(*m_message, pumpFunction()));
}

int16_t Form1::c_Roster(const ScriptLine& line)
{
    m_scene->commandB(line.text, line.where);
    return 0;
}

int16_t Form1::c_FirstHeroName(const ScriptLine&)
{
    return stopIfClosed(askName(QStringLiteral("彼の名前を入力してください"), QStringLiteral("ロウェン"), QStringLiteral("1")));
}

int16_t Form1::c_SecondHeroName(const ScriptLine&)
{
    return stopIfClosed(askName(QStringLiteral("彼女の名前を入力してください"), QStringLiteral("リッカ"), QStringLiteral("2")));
}

bool Form1::askName(const QString& prompt, const QString& proposal, const QString& tag)
{
    QPointer<Form1> self(this);
    QPointer<Form3> dialog = new Form3(this);
    dialog->Label4->setText(prompt);
    dialog->Text1->setText(proposal);
    dialog->Text1Tag = tag;
    // Screen positions of the window's frame, in twips.
    const QRect frame = frameGeometry();
    dialog->setTopLeftTwips(platform::toTwips(frame.top()) + kNameDialogTopTwips,
                            platform::toTwips(frame.left()) + kNameDialogLeftTwips);
    dialog->exec();
    delete dialog.data();
    return self && !self->m_unloaded;
}

int16_t Form1::c_ShowTitle(const ScriptLine&)
{
    const int16_t chapter = Module1::state.Chapter_no;
    lbl_Chapter->setText(chapter == Module1::kEpilogue ? QStringLiteral("Epilogue")
                                              : QStringLiteral("Chapter ") + QString::number(chapter));
    lbl_Chapter->show();
    return stopIfClosed(pump());
}

int16_t Form1::c_HideTitle(const ScriptLine&)
{
    lbl_Chapter->hide();
    return 0;
}
