// The interpreter of the game window: OpenChapter and RunScriptLine, and a
// handler for each row of the script's command table.

#include "scenario/Form1.h"

#include "platform/ClickLabel.h"
#include "platform/DataPath.h"
#include "platform/Sound.h"
#include "platform/Timer.h"
#include "platform/Toolkit.h"
#include "platform/raster/Cp932.h"
#include "script/Intervals.h"
#include "script/Names.h"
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

constexpr int16_t kEpilogue = 5;
// Where the name dialog stands, from the game window's top-left corner.
constexpr int kNameDialogTopTwips = 6500;
constexpr int kNameDialogLeftTwips = 1600;

using script::Flow;

// Commands that pump report a closed window as "stop": the run ends there.
Flow stopIfClosed(bool stillOpen)
{
    return stillOpen ? Flow::GoOn : Flow::Wait;
}

Form1::MessageBoxHook& messageBoxHook()
{
    static Form1::MessageBoxHook hook;
    return hook;
}

} // namespace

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
    const script::DataName name = script::chapterName(chapter);
    m_fileName = name.shown();
    m_lineNumber = 0;
    const QString path = platform::dataPath(name.path());
    if (path.isEmpty()) {
        reportMissingScript(m_fileName, QStringLiteral("not a path in the data folder"), diag::Kind::NameRefused);
        return;
    }
    if (!m_file.open(path)) {
        reportMissingScript(path, m_file.errorString(), diag::Kind::FileMissing);
        return;
    }
    // An empty script plays as a chapter without lines: it ends at once and
    // the game goes on. It is most likely a file that lost its text, though.
    if (m_file.atEnd())
        diag::report({diag::Kind::ScriptLine,
                      QStringLiteral("the chapter script is empty; the chapter ends at once: %1")
                          .arg(QDir::toNativeSeparators(path)),
                      {m_fileName}});
    AdvanceScript();
}

// A chapter without its script cannot be played: the player is told which
// file is missing and the game window closes, so the screen that opened it
// takes over again. Nothing is stored, since no chapter was played.
void Form1::reportMissingScript(const QString& path, const QString& reason, diag::Kind kind)
{
    const QString shown = QDir::toNativeSeparators(path);
    diag::report({kind, QStringLiteral("the chapter script cannot be opened (%1): %2").arg(reason, shown), {m_fileName}});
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
    if (m_unloaded)
        return 0;
    const script::ParsedLine parsed = script::parseLine(line, currentLine());
    diag::report(parsed.problems);
    if (parsed.kind != script::LineKind::Command)
        return 0;
    return int16_t(script::run(*this, parsed.command));
}

Flow Form1::pause(const script::Command& command)
{
    // A pause that is not a 16-bit number waits for nothing: reading goes
    // on at once, as with a pause of 0 s, rather than the game stopping for
    // a length nobody wrote.
    const std::optional<int16_t> seconds = command.number;
    if (!seconds) {
        diag::report({diag::Kind::ScriptNumber,
                      QStringLiteral("pause \"%1\" is not a 16-bit number; going on at once").arg(command.argument),
                      command.where});
        return Flow::GoOn;
    }
    const script::Interval interval = script::pauseInterval(*seconds);
    if (!interval.adjustment.isEmpty())
        diag::report({diag::Kind::ScriptNumber, interval.adjustment, command.where});
    if (interval.ms <= 0)
        return Flow::GoOn;
    tm_Wait->setInterval(interval.ms);
    tm_Wait->start();
    return Flow::Wait;
}

Flow Form1::soundWaiting(const script::Command& command)
{
    playSound(command, platform::SND_SYNC);
    return Flow::GoOn;
}

Flow Form1::sound(const script::Command& command)
{
    playSound(command, platform::SND_ASYNC);
    return Flow::GoOn;
}

void Form1::playSound(const script::Command& command, unsigned flags)
{
    if (Module1::state.Sound_use != 1)
        return;
    // The argument is the whole file name, blanks included. A name that
    // would lead out of the data folder resolves to nothing (dataPath warns)
    // and is not played.
    const QString path = platform::dataPath(script::soundName(command.argument).path());
    if (path.isEmpty()) {
        diag::report({diag::Kind::NameRefused,
                      QStringLiteral("sound \"%1\" is not in the folder snd; not played").arg(command.argument), command.where});
        return;
    }
    if (!platform::hasCp932Form(path))
        diag::report({diag::Kind::ScriptLine,
                      QStringLiteral("the sound's path has characters without a CP932 form: %1").arg(path), command.where});
    platform::sndPlaySoundA(platform::encodeCp932(path), flags);
}

Flow Form1::background(const script::Command& command)
{
    m_scene->command3(command.text, command.where);
    return Flow::GoOn;
}

Flow Form1::eventPicture(const script::Command& command)
{
    m_scene->command4(command.text, command.where);
    return Flow::GoOn;
}

Flow Form1::figure(const script::Command& command)
{
    return stopIfClosed(m_scene->commandFigure(command.text, pumpFunction(), command.where));
}

Flow Form1::messageWaiting(const script::Command& command)
{
    if (!m_message->ShowMessage(command.argument.toString(), pumpFunction(), command.where))
        return Flow::Wait;
    m_message->lbl_Next->show();
    m_keyPreview = true;
    if (Module1::state.Message_type == 1)
        tm_Auto->start();
    return Flow::Wait;
}

Flow Form1::message(const script::Command& command)
{
    return stopIfClosed(m_message->ShowMessage(command.argument.toString(), pumpFunction(), command.where));
}

Flow Form1::blackOut(const script::Command&)
{
    return stopIfClosed(m_scene->commandA(*m_message, pumpFunction()));
}

Flow Form1::roster(const script::Command& command)
{
    m_scene->commandB(command.text, command.where);
    return Flow::GoOn;
}

Flow Form1::firstHeroName(const script::Command&)
{
    return stopIfClosed(askName(QStringLiteral("彼の名前を入力してください"), QStringLiteral("ロウェン"), QStringLiteral("1")));
}

Flow Form1::secondHeroName(const script::Command&)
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

Flow Form1::showTitle(const script::Command&)
{
    const int16_t chapter = Module1::state.Chapter_no;
    lbl_Chapter->setText(chapter == kEpilogue ? QStringLiteral("Epilogue")
                                              : QStringLiteral("Chapter ") + QString::number(chapter));
    lbl_Chapter->show();
    return stopIfClosed(pump());
}

Flow Form1::hideTitle(const script::Command&)
{
    lbl_Chapter->hide();
    return Flow::GoOn;
}
