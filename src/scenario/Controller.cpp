#include "scenario/Controller.h"

#include "platform/files/DataPath.h"
#include "platform/language/Language.h"
#include "platform/toolkit/ClickLabel.h"
#include "platform/toolkit/MessageBox.h"
#include "platform/toolkit/Timer.h"
#include "scenario/GameView.h"
#include "scenario/Interpreter.h"
#include "script/Intervals.h"
#include "script/Names.h"
#include "stage/MessageWindow.h"
#include "state/GameState.h"
#include "state/ReadMessages.h"

#include <QDir>
#include <QPointer>

namespace scenario {
namespace {

// Sets one of the controller's flags for as long as a scope lasts (a run of
// AdvanceScript, an open settings dialog), unless the window, and the
// controller with it, went away under it.
class ScopedFlag {
public:
    ScopedFlag(QObject* owner, bool& flag) : m_owner(owner), m_flag(flag) { m_flag = true; }
    ~ScopedFlag()
    {
        if (m_owner)
            m_flag = false;
    }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    QPointer<QObject> m_owner;
    bool& m_flag;
};

} // namespace

Controller::Controller(GameView& view, Interpreter& interpreter, state::ReadMessages& read,
                       state::ReadingPlaces places)
    : m_view(view),
      m_interpreter(interpreter),
      m_read(read),
      m_places(std::move(places)),
      m_skipStep(new platform::Timer(view.widget(), kSkipStepMs)),
      m_messageBox(&platform::MsgBox)
{
    QObject::connect(m_skipStep, &platform::Timer::tick, m_skipStep, [this] { skipStepTicked(); });
    m_interpreter.setMessageListener([this] { rememberPlace(); });
}

void Controller::setMessageBox(MessageBox box)
{
    m_messageBox = box ? std::move(box) : MessageBox(&platform::MsgBox);
}

bool Controller::windowGone() const
{
    return m_view.isUnloaded();
}

// ---- the window's events ----

// A chapter left in its middle is offered from where it was left, once:
// the place is forgotten as soon as it has been asked about.
void Controller::startTimerTicked()
{
    m_view.timers().start->stop();
    const int16_t chapter = Module1::state.Chapter_no;
    if (m_startLine > 0) {
        openRebuiltAt(chapter, m_startLine, LinesRebuild::Messages::ToBacklog);
        return;
    }
    const std::optional<state::ReadingPlace> place = m_places.load();
    if (place && place->chapter == chapter) {
        m_places.forget();
        QPointer<QWidget> window(m_view.widget());
        const bool resume = m_view.askResume();
        if (!window || windowGone())
            return;
        if (resume && openAt(*place))
            return;
    }
    OpenChapter(chapter);
}

void Controller::nextTimerTicked()
{
    m_view.timers().next->stop();
    OpenChapter(Module1::state.Chapter_no);
}

void Controller::waitTimerTicked()
{
    m_view.timers().wait->stop();
    // The pause ended behind the backlog: its lines run once it closes.
    if (m_backlogOpen) {
        m_pauseEnded = true;
        return;
    }
    AdvanceScript();
}

void Controller::autoTimerTicked()
{
    m_view.timers().automatic->stop();
    AdvanceScript();
}

void Controller::keyDown(int& keyCode)
{
    if (!m_view.messageWindow().lbl_Next->isHidden()) {
        if (keyCode == kKeySpace || keyCode == kKeyEnter)
            AdvanceScript();
        return;
    }
    keyCode = 0;
}

// Message_timer seconds as a 16-bit product; a value the settings dialog
// cannot produce still gives an interval that ticks.
void Controller::applyAutoInterval()
{
    const script::Interval interval = script::autoInterval(Module1::state.Message_timer);
    if (!interval.adjustment.isEmpty())
        diag::report({diag::Kind::SettingValue, interval.adjustment});
    m_view.timers().automatic->setInterval(interval.ms);
}

void Controller::sceneClicked()
{
    // The settings dialog types its speed preview while it loads, before it
    // is modal, and pumps events meanwhile: more clicks on the scene, queued
    // behind the one that opened it, would each open another.
    if (windowGone() || m_settingsOpen)
        return;
    platform::Timer* automatic = m_view.timers().automatic;
    const bool autoWasRunning = automatic->isEnabled();
    if (autoWasRunning)
        automatic->stop();

    if (!showSettingsDialog())
        return;

    applyAutoInterval();
    if (Module1::state.Message_type == 1
        && (autoWasRunning || !m_view.messageWindow().lbl_Next->isHidden()))
        automatic->start();
}

bool Controller::showSettingsDialog()
{
    ScopedFlag open(m_view.widget(), m_settingsOpen);
    return m_view.openSettings();
}

// ---- OpenChapter ----

void Controller::OpenChapter(int16_t chapter)
{
    if (openScript(chapter))
        AdvanceScript();
}

bool Controller::openScript(int16_t chapter)
{
    if (windowGone())
        return false;
    m_file.close(); // one script is open at a time
    m_interpreter.forgetLastMessage();
    const script::DataName name = script::chapterName(chapter);
    m_fileName = name.shown();
    m_lineNumber = 0;
    const QString path = platform::dataPath(name.path());
    if (path.isEmpty()) {
        reportMissingScript(m_fileName, platform::translate("scenario", "not a path in the data folder"), diag::Kind::NameRefused);
        return false;
    }
    if (!m_file.open(path)) {
        reportMissingScript(path, m_file.errorString(), m_file.errorKind());
        return false;
    }
    // An empty script plays as a chapter without lines: it ends at once and
    // the game goes on. It is most likely a file that lost its text, though.
    if (m_file.atEnd())
        diag::report({diag::Kind::ScriptLine,
                      platform::translate("scenario", "the chapter script is empty; the chapter ends at once: %1")
                          .arg(QDir::toNativeSeparators(path)),
                      {m_fileName}});
    m_view.scriptOpened(path);
    return true;
}

// A chapter without its script cannot be played: the player is told which
// file is missing and the game window closes, so the screen that opened it
// takes over again. Nothing is stored, since no chapter was played.
void Controller::reportMissingScript(const QString& path, const QString& reason, diag::Kind kind)
{
    const QString shown = QDir::toNativeSeparators(path);
    diag::report({kind, platform::translate("scenario", "the chapter script cannot be opened (%1): %2").arg(reason, shown), {m_fileName}});
    QPointer<QWidget> window(m_view.widget());
    // The box's title is the game window's caption, the product title.
    m_messageBox(platform::translate("scenario", "The scenario file cannot be opened.\n%1").arg(shown),
                 QStringLiteral("アルネリア"), window);
    if (window && !windowGone())
        m_view.closeWindow();
}

// ---- AdvanceScript ----

void Controller::AdvanceScript()
{
    if (windowGone())
        return;
    // Nothing can start a second run while one is under way (the mark is
    // hidden, keys are dropped, the timers are stopped); should something
    // still try, it must not read lines out from under the first run.
    if (m_running) {
        diag::report({diag::Kind::ScriptLine, platform::translate("scenario", "an advance came while lines were running; ignored"),
                      currentLine()});
        return;
    }
    if (!m_file.isOpen()) {
        diag::report({diag::Kind::ScriptLine, platform::translate("scenario", "no script is open; nothing to advance"), {m_fileName}});
        return;
    }
    QPointer<QWidget> window(m_view.widget());
    ScopedFlag mark(window, m_running);

    m_view.timers().automatic->stop();
    m_view.messageWindow().clearForRun();
    m_view.setKeyPreview(false);
    if (!m_view.pump())
        return;

    for (;;) {
        if (m_file.atEnd()) {
            m_file.close();
            break;
        }
        const QString line = m_file.readLine();
        m_lineNumber = m_file.lineNumber();
        const int16_t result = m_interpreter.RunScriptLine(line, currentLine());
        if (!window || windowGone())
            return;
        if (result != 0) {
            armSkipStep();
            return;
        }
    }
    endChapter();
}

void Controller::endChapter()
{
    GameState& state = Module1::state;
    // A chapter played to its end leaves no place to go on from, and every
    // message of it is read.
    m_places.forget();
    m_interpreter.forgetLastMessage();
    m_read.save();
    if (state.Chapter_no == Module1::kEpilogue) {
        Module1::WriteProgress(Module1::kEpilogue);
        skipReleased();
        m_finished = true;
        m_view.showEndPanel();
        return;
    }

    const int16_t stored = Module1::ReadProgress();
    if (state.Replay_mode == 1 && state.Chapter_no < stored) {
        m_view.closeWindow();
        return;
    }

    const bool stillOpen = state.Chapter_no != 0 || showSettingsDialog();
    // The chapter was played to its end, so its progress is stored even if
    // the window was closed while the settings dialog was open; only the
    // next chapter is not started then.
    state.Chapter_no = static_cast<int16_t>(state.Chapter_no + 1);
    Module1::WriteProgress(state.Chapter_no);
    Module1::StoreSettings();
    if (stillOpen)
        m_view.timers().next->start();
}

} // namespace scenario
