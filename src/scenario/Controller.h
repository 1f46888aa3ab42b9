#pragma once
// The game window's controller: opens a chapter's script, runs its lines
// until one waits (AdvanceScript), answers the timers, the next mark, the
// keys and the click on the scene, and goes on from chapter to chapter.
// Knows the window only as a GameView; the interpreter runs the lines.

#include "diagnostics/Diagnostic.h"
#include "platform/files/ScriptFile.h"
#include "scenario/LinesRebuild.h"
#include "script/FindLine.h"
#include "state/ReadingPlace.h"

#include <QString>
#include <cstdint>
#include <functional>

class QWidget;
namespace platform {
class Timer;
}
namespace state {
class ReadMessages;
}

namespace scenario {

class GameView;
class Interpreter;

class Controller {
public:
    // `read` is the story's read messages, `places` where a chapter's place
    // is kept.
    Controller(GameView& view, Interpreter& interpreter, state::ReadMessages& read, state::ReadingPlaces places);
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;

    // Opens the chapter's script and runs AdvanceScript.
    void OpenChapter(int16_t chapter);
    // Empties the message window, runs lines until one waits or the script
    // ends, and handles the end of the chapter.
    void AdvanceScript();

    // What the window's events come to.
    void startTimerTicked();
    void nextTimerTicked();
    void waitTimerTicked();
    void autoTimerTicked();
    void sceneClicked();
    // Space and Enter advance while the next mark shows; other keys are
    // dropped (keyCode set to 0).
    void keyDown(int& keyCode);
    // tm_Auto's interval from Message_timer.
    void applyAutoInterval();
    // The window closes: where reading stood is kept (in the middle of a
    // chapter), and the script is let go of.
    void closeScript();

    // The backlog opens while the game waits for the player, pauses, or has
    // finished; while it is open the automatic advance holds, and a pause
    // that ends behind it goes on only when it closes.
    bool canOpenBacklog() const;
    void backlogOpened();
    void backlogClosed();
    bool isBacklogOpen() const { return m_backlogOpen; }

    // Skipping what was read, while the player holds it down (Ctrl): each
    // read message is advanced after a moment; it ends when let go.
    void skipPressed();
    void skipReleased();

    // The window's chapter starts at this line of its script (an author's
    // start), the scene rebuilt as it stands there; 0 for its beginning.
    void setStartLine(int line) { m_startLine = line; }
    // Opens the chapter again at the message shown last (found by its text
    // after an edit of the script), the scene rebuilt: an author's reload.
    void reopenAtMessage();

    bool isRunning() const { return m_running; }
    bool isScriptOpen() const { return m_file.isOpen(); }
    // The chapter's script ("dat/f02") and the line read last from it, also
    // after the file has been closed.
    diag::Where currentLine() const { return {m_fileName, m_lineNumber}; }

    // The box that reports a script file that cannot be opened; by default
    // platform::MsgBox. Tests answer it themselves so that nothing blocks.
    using MessageBox = std::function<void(const QString& text, const QString& title, QWidget* parent)>;
    void setMessageBox(MessageBox box);

private:
    // The settings dialog, at most one at a time; false when the game window
    // was closed meanwhile.
    bool showSettingsDialog();
    // The end of the script: the progress stored, the next chapter started,
    // the end panel shown or the window closed.
    void endChapter();
    void reportMissingScript(const QString& path, const QString& reason, diag::Kind kind);
    bool windowGone() const;
    bool waitingForPlayer() const;
    // Opens the chapter's script; false (having said why) when it cannot.
    bool openScript(int16_t chapter);
    // Opens the chapter at the place kept, the scene rebuilt as it stood;
    // false when the place is no longer in the script.
    bool openAt(const state::ReadingPlace& place);
    // Opens the chapter and runs its lines before `target` as LinesRebuild
    // does, then goes on from `target` as AdvanceScript does. `sound`, when
    // not empty, is started in place of the one the lines started.
    void openRebuiltAt(int16_t chapter, int target, LinesRebuild::Messages messages, const QString& sound = {});
    // The line of the open script that stands for the anchor now; 0 when it
    // holds no message.
    int lineNow(const script::LineAnchor& anchor) const;
    void rememberPlace();
    void armSkipStep();
    void skipStepTicked();

    GameView& m_view;
    Interpreter& m_interpreter;
    state::ReadMessages& m_read;
    state::ReadingPlaces m_places;
    platform::Timer* m_skipStep = nullptr; // owned by the window
    platform::ScriptFile m_file;
    QString m_fileName;     // "dat/f02", for warnings
    int m_lineNumber = 0;   // the line read last; kept after the close
    bool m_running = false; // while AdvanceScript runs lines
    bool m_settingsOpen = false; // from the settings dialog's creation to its close
    bool m_backlogOpen = false;
    bool m_autoHeld = false;   // tm_Auto was running when the backlog opened
    bool m_pauseEnded = false; // tm_Wait ticked while the backlog was open
    bool m_finished = false;   // the end panel shows
    int m_startLine = 0;
    MessageBox m_messageBox;
};

} // namespace scenario
