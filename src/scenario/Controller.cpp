#include "scenario/Controller.h"

#include "platform/toolkit/ClickLabel.h"
#include "platform/files/DataPath.h"
#include "platform/toolkit/PictureSurface.h"
#include "platform/toolkit/Timer.h"
#include "platform/toolkit/MessageBox.h"
#include "scenario/Form1.h"
#include "script/Intervals.h"
#include "script/Names.h"
#include "dialogs/Form2.h"
#include "stage/MessageWindow.h"
#include "state/GameState.h"

#include <QDir>
#include <QPointer>

namespace scenario {
namespace {

// The key codes KeyDown knows by number.
constexpr int kKeySpace = 32;
constexpr int kKeyEnter = 13;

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

Controller::Controller(Form1& window) : m_window(window), m_messageBox(&platform::MsgBox) {}

void Controller::setMessageBox(MessageBox box)
{
    m_messageBox = box ? std::move(box) : MessageBox(&platform::MsgBox);
}

bool Controller::windowGone() const
{
    return m_window.isUnloaded();
}

// ---- the window's events ----

void Controller::startTimerTicked()
{
    m_window.tm_Start->stop();
    OpenChapter(Module1::state.Chapter_no);
}

void Controller::nextTimerTicked()
{
    m_window.tm_Next->stop();
    OpenChapter(Module1::state.Chapter_no);
}

void Controller::waitTimerTicked()
{
    m_window.tm_Wait->stop();
    AdvanceScript();
}

void Controller::autoTimerTicked()
{
    m_window.tm_Auto->stop();
    AdvanceScript();
}

void Controller::keyDown(int& keyCode)
{
    if (!m_window.messageWindow().lbl_Next->isHidden()) {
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
    m_window.tm_Auto->setInterval(interval.ms);
}

void Controller::sceneClicked()
{
    // The settings dialog types its speed preview while it loads, before it
    // is modal, and pumps events meanwhile: more clicks on the scene, queued
    // behind the one that opened it, would each open another.
    if (windowGone() || m_settingsOpen)
        return;
    platform::Timer* automatic = m_window.tm_Auto;
    const bool autoWasRunning = automatic->isEnabled();
    if (autoWasRunning)
        automatic->stop();

    if (!showSettingsDialog())
        return;

    applyAutoInterval();
    if (Module1::state.Message_type == 1
        && (autoWasRunning || !m_window.messageWindow().lbl_Next->isHidden()))
        automatic->start();
}

bool Controller::showSettingsDialog()
{
    QPointer<Form1> window(&m_window);
    ScopedFlag open(&m_window, m_settingsOpen);
    // Held by a QPointer: should the game window go away inside the dialog's
    // loop, it takes the dialog with it.
    QPointer<Form2> dialog = new Form2(&m_window);
    // The dialog pumps events as it loads (its speed preview), before it is
    // modal: a queued click may have ended the chapter and closed the game
    // window meanwhile, and then the dialog is not shown over nothing.
    if (dialog && window && !windowGone())
        dialog->exec();
    delete dialog.data();
    return window && !window->isUnloaded();
}

// ---- OpenChapter ----

void Controller::OpenChapter(int16_t chapter)
{
    if (windowGone())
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
void Controller::reportMissingScript(const QString& path, const QString& reason, diag::Kind kind)
{
    const QString shown = QDir::toNativeSeparators(path);
    diag::report({kind, QStringLiteral("the chapter script cannot be opened (%1): %2").arg(reason, shown), {m_fileName}});
    QPointer<Form1> window(&m_window);
    m_messageBox(QStringLiteral("シナリオファイルを開けません。\n%1").arg(shown), QStringLiteral("アルネリア"), &m_window);
    if (window && !windowGone())
        m_window.close();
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
        diag::report({diag::Kind::ScriptLine, QStringLiteral("an advance came while lines were running; ignored"),
                      currentLine()});
        return;
    }
    if (!m_file.isOpen()) {
        diag::report({diag::Kind::ScriptLine, QStringLiteral("no script is open; nothing to advance"), {m_fileName}});
        return;
    }
    QPointer<Form1> window(&m_window);
    ScopedFlag mark(&m_window, m_running);

    m_window.tm_Auto->stop();
    m_window.messageWindow().clearForRun();
    m_window.m_keyPreview = false;
    if (!m_window.pump())
        return;

    for (;;) {
        if (m_file.atEnd()) {
            m_file.close();
            break;
        }
        const QString line = m_file.readLine();
        m_lineNumber = m_file.lineNumber();
        const int16_t result = m_window.RunScriptLine(line);
        if (!window || windowGone() || result != 0)
            return;
    }
    endChapter();
}

void Controller::endChapter()
{
    GameState& state = Module1::state;
    if (state.Chapter_no == Module1::kEpilogue) {
        Module1::WriteProgress(Module1::kEpilogue);
        m_window.pic_end->show();
        m_window.pic_end->raise();
        return;
    }

    const int16_t stored = Module1::ReadProgress();
    if (state.Replay_mode == 1 && state.Chapter_no < stored) {
        m_window.close();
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
        m_window.tm_Next->start();
}

} // namespace scenario
