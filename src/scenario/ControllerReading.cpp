// The controller's part in reading at the player's own pace: the backlog
// holding the timers, skipping what was read, and the place a chapter was
// left at, kept and gone back to. None of it changes what the design's own
// inputs do.

#include "scenario/Controller.h"

#include "platform/files/DataPath.h"
#include "platform/language/Language.h"
#include "platform/sound/Sound.h"
#include "platform/toolkit/ClickLabel.h"
#include "platform/toolkit/Timer.h"
#include "scenario/GameView.h"
#include "scenario/Interpreter.h"
#include "scenario/LinesRebuild.h"
#include "script/Names.h"
#include "stage/MessageWindow.h"
#include "state/GameState.h"
#include "state/ReadMessages.h"

#include <QPointer>

#include <algorithm>
#include <QWidget>

namespace scenario {

bool Controller::waitingForPlayer() const
{
    return !m_view.messageWindow().lbl_Next->isHidden();
}

// ---- the backlog ----

bool Controller::canOpenBacklog() const
{
    if (windowGone() || m_running || m_settingsOpen || m_backlogOpen)
        return false;
    return waitingForPlayer() || m_view.timers().wait->isEnabled() || m_finished;
}

void Controller::backlogOpened()
{
    m_backlogOpen = true;
    skipReleased();
    platform::Timer* automatic = m_view.timers().automatic;
    m_autoHeld = automatic->isEnabled();
    automatic->stop();
}

void Controller::backlogClosed()
{
    m_backlogOpen = false;
    if (windowGone())
        return;
    if (m_pauseEnded) {
        m_pauseEnded = false;
        m_autoHeld = false;
        AdvanceScript();
        return;
    }
    // The full interval begins again, as after the settings dialog.
    if (m_autoHeld && Module1::state.Message_type == 1 && waitingForPlayer())
        m_view.timers().automatic->start();
    m_autoHeld = false;
}

// ---- skipping ----

void Controller::skipPressed()
{
    if (windowGone() || m_backlogOpen || m_finished)
        return;
    m_interpreter.setSkipping(true);
    armSkipStep();
}

void Controller::skipReleased()
{
    m_interpreter.setSkipping(false);
    if (m_skipStep)
        m_skipStep->stop();
}

// Waiting at a message while skipping: the next one comes after a moment,
// so that each is seen go by. The interpreter has already ended skipping at
// a message not yet read.
void Controller::armSkipStep()
{
    if (m_interpreter.skipping() && waitingForPlayer() && !m_backlogOpen)
        m_skipStep->start();
}

void Controller::skipStepTicked()
{
    m_skipStep->stop();
    if (windowGone() || !m_interpreter.skipping() || m_backlogOpen || m_running || !waitingForPlayer())
        return;
    AdvanceScript();
}

// ---- the place a chapter was left at ----

// Kept at every message shown, so that a game ended any way at all (the
// close box, the program killed, the machine switched off) finds its place;
// again when the window closes, with the sound playing then.
void Controller::rememberPlace()
{
    const Interpreter::LastMessage& last = m_interpreter.lastMessage();
    if (last.line <= 0 || !m_file.isOpen())
        return;
    const QString sound = platform::soundPlaying() ? m_interpreter.startedSound() : QString();
    m_places.save({Module1::state.Chapter_no, last.line, last.text, sound});
}

void Controller::closeScript()
{
    rememberPlace();
    m_read.save();
    m_file.close();
}

int Controller::lineNow(const script::LineAnchor& anchor) const
{
    platform::ScriptFile script;
    if (!script.open(m_file.path()))
        return 0;
    return script::findLineAgain(script.lines(), anchor);
}

bool Controller::openAt(const state::ReadingPlace& place)
{
    if (!openScript(place.chapter))
        return false;
    // Lines added or taken out since are followed by the message's text; a
    // message edited away gives no place.
    const QStringList lines = platform::ScriptFile(m_file).lines();
    const int target = lines.value(place.line - 1) == place.text || lines.contains(place.text)
                           ? script::findLineAgain(lines, {place.line, place.text, {}, {}})
                           : 0;
    if (target == 0) {
        diag::report({diag::Kind::ScriptLine,
                      platform::translate("scenario", "the message the chapter was left at is no longer in its script; the chapter "
                                     "starts from its beginning"),
                      {m_fileName, place.line}});
        AdvanceScript();
        return true;
    }
    openRebuiltAt(place.chapter, target, LinesRebuild::Messages::ToBacklog, place.sound);
    return true;
}

void Controller::openRebuiltAt(int16_t chapter, int target, LinesRebuild::Messages messages, const QString& sound)
{
    if (!m_file.isOpen() && !openScript(chapter))
        return;
    LinesRebuild rebuild(m_view, messages);
    while (!m_file.atEnd() && m_file.lineNumber() + 1 < target) {
        const QByteArrayView line = m_file.readRawLine();
        m_lineNumber = m_file.lineNumber();
        rebuild.run(line, currentLine());
    }
    rebuild.finish();
    const QString started = sound.isEmpty() ? rebuild.startedSound() : sound;
    QPointer<QWidget> window(m_view.widget());
    if (!started.isEmpty())
        m_interpreter.RunScriptLine(QStringLiteral("2,") + started, currentLine());
    if (window && !windowGone())
        AdvanceScript();
}

void Controller::reopenAtMessage()
{
    const Interpreter::LastMessage last = m_interpreter.lastMessage();
    if (windowGone() || m_running || m_settingsOpen || m_backlogOpen || !m_file.isOpen())
        return;
    // Its neighbours as they stood, for finding it when it was itself edited.
    const QStringList before = m_file.lines();
    const script::LineAnchor anchor{last.line, last.text, before.value(last.line - 2), before.value(last.line)};
    m_view.timers().wait->stop();
    m_view.timers().automatic->stop();
    skipReleased();
    if (!openScript(Module1::state.Chapter_no))
        return;
    // Before any message the chapter starts again.
    const int target = last.line > 0 ? lineNow(anchor) : 1;
    openRebuiltAt(Module1::state.Chapter_no, std::max(target, 1), LinesRebuild::Messages::Dropped);
}

} // namespace scenario
