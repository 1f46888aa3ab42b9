// The game window's interpreter: RunScriptLine, and what the game does with
// each decoded command of the script's command table.

#include "scenario/Interpreter.h"

#include "platform/files/DataPath.h"
#include "platform/language/Language.h"
#include "platform/sound/Sound.h"
#include "platform/text/Cp932.h"
#include "platform/toolkit/ClickLabel.h"
#include "platform/toolkit/Timer.h"
#include "scenario/GameView.h"
#include "script/Names.h"
#include "stage/MessageWindow.h"
#include "stage/SceneLayers.h"
#include "state/GameState.h"
#include "state/ReadMessages.h"

#include <algorithm>

namespace scenario {
namespace {

using script::Flow;

// Commands that pump report a closed window as "stop": the run ends there.
Flow stopIfClosed(bool stillOpen)
{
    return stillOpen ? Flow::GoOn : Flow::Wait;
}

} // namespace

Interpreter::Interpreter(GameView& view, state::ReadMessages& read) : m_view(view), m_read(read) {}

bool Interpreter::pump()
{
    return m_view.pump();
}

// ---- RunScriptLine ----

int16_t Interpreter::RunScriptLine(const QString& line, const diag::Where& where)
{
    if (m_view.isUnloaded())
        return 0;
    const script::ParsedLine parsed = script::parseLine(line, where);
    diag::report(parsed.problems);
    if (parsed.kind != script::LineKind::Command)
        return 0;
    return int16_t(script::run(*this, parsed.command));
}

// A line whose argument means nothing does nothing; reading goes on.
Flow Interpreter::refused(const script::Refused& value, const script::Command&)
{
    diag::report(value.problem);
    return Flow::GoOn;
}

Flow Interpreter::pause(const script::Pause& value, const script::Command& command)
{
    if (!value.interval.adjustment.isEmpty())
        diag::report({diag::Kind::ScriptNumber, value.interval.adjustment, command.where});
    if (value.interval.ms <= 0)
        return Flow::GoOn;
    platform::Timer* wait = m_view.timers().wait;
    wait->setInterval(m_skipping ? std::min(kSkipStepMs, value.interval.ms) : value.interval.ms);
    wait->start();
    return Flow::Wait;
}

Flow Interpreter::sound(const script::Sound& value, const script::Command& command)
{
    const bool waits = value.wait == script::SoundWait::UntilEnd;
    if (Module1::state.Sound_use != 1 || (waits && m_skipping))
        return Flow::GoOn;
    m_startedSound = waits ? QString() : value.file.toString();
    // The argument is the whole file name, blanks included. A name that
    // would lead out of the data folder resolves to nothing (dataPath warns)
    // and is not played.
    const QString relative = script::soundName(value.file).path();
    if (platform::dataPath(relative).isEmpty()) {
        diag::report({diag::Kind::NameRefused,
                      platform::translate("scenario", "sound \"%1\" is not in the folder snd; not played").arg(value.file), command.where});
        return Flow::GoOn;
    }
    if (!platform::hasCp932Form(relative))
        diag::report({diag::Kind::ScriptLine,
                      platform::translate("scenario", "the sound's name has characters without a CP932 form: %1").arg(relative), command.where});
    if (!waits) {
        platform::sndPlaySoundA(platform::soundPathBytes(relative), platform::SND_ASYNC);
        return Flow::GoOn;
    }
    // The wait pumps events like the other waits of a run, so that the
    // window repaints and can be closed during a long sound; closed, the
    // run ends there.
    bool stillOpen = true;
    platform::sndPlaySoundA(platform::soundPathBytes(relative), platform::SND_SYNC, [this, &stillOpen] {
        stillOpen = pump();
        return stillOpen;
    });
    return stopIfClosed(stillOpen);
}

Flow Interpreter::background(const script::Background& value, const script::Command& command)
{
    m_view.scene().background(value, command.where);
    return Flow::GoOn;
}

Flow Interpreter::eventPicture(const script::EventPicture& value, const script::Command& command)
{
    m_view.scene().eventPicture(value, command.where);
    return Flow::GoOn;
}

Flow Interpreter::figure(const script::Figure& value, const script::Command&)
{
    return stopIfClosed(m_view.scene().figure(value, [this] { return pump(); }));
}

Flow Interpreter::message(const script::Message& value, const script::Command& command)
{
    stage::MessageWindow& window = m_view.messageWindow();
    const int16_t chapter = Module1::state.Chapter_no;
    const bool wasRead = m_read.isRead(chapter, command.text);
    // Skipping stops at the first message not yet read: it types as usual
    // and waits for the player.
    if (m_skipping && !wasRead)
        m_skipping = false;
    m_last = {command.where.line, command.text.toString(), wasRead, value.waits};
    const stage::MessageWindow::Typing typing =
        m_skipping ? stage::MessageWindow::Typing::AtOnce : stage::MessageWindow::Typing::Paced;
    const bool stillOpen = window.show(value.parts, [this] { return pump(); }, command.where, typing);
    if (stillOpen) {
        m_read.markRead(chapter, command.text);
        if (m_messageShown)
            m_messageShown();
    }
    if (!value.waits)
        return stopIfClosed(stillOpen);
    if (!stillOpen)
        return Flow::Wait;
    window.lbl_Next->show();
    m_view.setKeyPreview(true);
    if (Module1::state.Message_type == 1)
        m_view.timers().automatic->start();
    return Flow::Wait;
}

Flow Interpreter::blackOut(const script::BlackOut&, const script::Command&)
{
    return stopIfClosed(m_view.scene().blackOut(m_view.messageWindow(), [this] { return pump(); }));
}

Flow Interpreter::roster(const script::RosterList& value, const script::Command& command)
{
    m_view.scene().loadRoster(value.line, command.where);
    return Flow::GoOn;
}

// The dialog proposes the hero's default name, not the one in GameState.
Flow Interpreter::heroName(const script::HeroName& value, const script::Command&)
{
    // The player is needed: skipping ends here.
    m_skipping = false;
    const NamePrompt prompt = value.hero == script::Hero::First
                                  ? NamePrompt{QStringLiteral("彼の名前を入力してください"),
                                               QString::fromUtf16(Module1::kDefaultHero), QStringLiteral("1")}
                                  : NamePrompt{QStringLiteral("彼女の名前を入力してください"),
                                               QString::fromUtf16(Module1::kDefaultHeroine), QStringLiteral("2")};
    return stopIfClosed(m_view.askName(prompt));
}

Flow Interpreter::chapterTitle(const script::ChapterTitle& value, const script::Command&)
{
    if (!value.shown) {
        m_view.hideChapterTitle();
        return Flow::GoOn;
    }
    m_view.showChapterTitle(script::chapterCaption(Module1::state.Chapter_no));
    return stopIfClosed(pump());
}

} // namespace scenario
