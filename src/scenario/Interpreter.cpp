// The game window's interpreter: RunScriptLine, and what the game does for
// each row of the script's command table.

#include "scenario/Interpreter.h"

#include "platform/toolkit/ClickLabel.h"
#include "platform/files/DataPath.h"
#include "platform/sound/Sound.h"
#include "platform/toolkit/Timer.h"
#include "platform/toolkit/Twips.h"
#include "platform/text/Cp932.h"
#include "scenario/Form1.h"
#include "script/Intervals.h"
#include "script/Names.h"
#include "dialogs/Form3.h"
#include "stage/MessageWindow.h"
#include "stage/SceneLayers.h"
#include "state/GameState.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace scenario {
namespace {

// Where the name dialog stands, from the game window's top-left corner.
constexpr int kNameDialogTopTwips = 6500;
constexpr int kNameDialogLeftTwips = 1600;

using script::Flow;

// Commands that pump report a closed window as "stop": the run ends there.
Flow stopIfClosed(bool stillOpen)
{
    return stillOpen ? Flow::GoOn : Flow::Wait;
}

} // namespace

Interpreter::Interpreter(Form1& window) : m_window(window) {}

// ---- RunScriptLine ----

int16_t Interpreter::RunScriptLine(const QString& line, const stage::LineContext& where)
{
    if (m_window.isUnloaded())
        return 0;
    const script::ParsedLine parsed = script::parseLine(line, where);
    diag::report(parsed.problems);
    if (parsed.kind != script::LineKind::Command)
        return 0;
    return int16_t(script::run(*this, parsed.command));
}

Flow Interpreter::pause(const script::Command& command)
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
    m_window.tm_Wait->setInterval(interval.ms);
    m_window.tm_Wait->start();
    return Flow::Wait;
}

Flow Interpreter::soundWaiting(const script::Command& command)
{
    // The wait pumps events like the other waits of a run, so that the
    // window repaints and can be closed during a long sound; closed, the
    // run ends there.
    QPointer<Form1> window(&m_window);
    playSound(command, platform::SND_SYNC);
    return stopIfClosed(window && !window->isUnloaded());
}

Flow Interpreter::sound(const script::Command& command)
{
    playSound(command, platform::SND_ASYNC);
    return Flow::GoOn;
}

void Interpreter::playSound(const script::Command& command, unsigned flags)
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
    platform::sndPlaySoundA(platform::encodeCp932(path), flags, m_window.pumpFunction());
}

Flow Interpreter::background(const script::Command& command)
{
    m_window.scene().command3(command.text, command.where);
    return Flow::GoOn;
}

Flow Interpreter::eventPicture(const script::Command& command)
{
    m_window.scene().command4(command.text, command.where);
    return Flow::GoOn;
}

Flow Interpreter::figure(const script::Command& command)
{
    return stopIfClosed(m_window.scene().commandFigure(command.text, m_window.pumpFunction(), command.where));
}

Flow Interpreter::messageWaiting(const script::Command& command)
{
    if (!m_window.messageWindow().ShowMessage(command.argument.toString(), m_window.pumpFunction(), command.where))
        return Flow::Wait;
    m_window.messageWindow().lbl_Next->show();
    m_window.m_keyPreview = true;
    if (Module1::state.Message_type == 1)
        m_window.tm_Auto->start();
    return Flow::Wait;
}

Flow Interpreter::message(const script::Command& command)
{
    return stopIfClosed(m_window.messageWindow().ShowMessage(command.argument.toString(), m_window.pumpFunction(), command.where));
}

Flow Interpreter::blackOut(const script::Command&)
{
    return stopIfClosed(m_window.scene().commandA(m_window.messageWindow(), m_window.pumpFunction()));
}

Flow Interpreter::roster(const script::Command& command)
{
    m_window.scene().commandB(command.text, command.where);
    return Flow::GoOn;
}

Flow Interpreter::firstHeroName(const script::Command&)
{
    return stopIfClosed(askName(QStringLiteral("彼の名前を入力してください"), QStringLiteral("ロウェン"), QStringLiteral("1")));
}

Flow Interpreter::secondHeroName(const script::Command&)
{
    return stopIfClosed(askName(QStringLiteral("彼女の名前を入力してください"), QStringLiteral("リッカ"), QStringLiteral("2")));
}

bool Interpreter::askName(const QString& prompt, const QString& proposal, const QString& tag)
{
    QPointer<Form1> window(&m_window);
    QPointer<Form3> dialog = new Form3(&m_window);
    dialog->Label4->setText(prompt);
    dialog->Text1->setText(proposal);
    dialog->Text1Tag = tag;
    // Screen positions of the window's frame, in twips.
    const QRect frame = m_window.frameGeometry();
    dialog->setTopLeftTwips(platform::toTwips(frame.top()) + kNameDialogTopTwips,
                            platform::toTwips(frame.left()) + kNameDialogLeftTwips);
    dialog->exec();
    delete dialog.data();
    return window && !window->isUnloaded();
}

Flow Interpreter::showTitle(const script::Command&)
{
    const int16_t chapter = Module1::state.Chapter_no;
    m_window.lbl_Chapter->setText(chapter == Module1::kEpilogue ? QStringLiteral("Epilogue")
                                                                : QStringLiteral("Chapter ") + QString::number(chapter));
    m_window.lbl_Chapter->show();
    return stopIfClosed(m_window.pump());
}

Flow Interpreter::hideTitle(const script::Command&)
{
    m_window.lbl_Chapter->hide();
    return Flow::GoOn;
}

} // namespace scenario
