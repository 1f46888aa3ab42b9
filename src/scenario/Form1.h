#pragma once
// The game window: the scene, the message window, the chapter title and the
// end panel. It owns the interpreter that runs script lines on them
// (scenario::Interpreter, behind RunScriptLine) and the controller that
// reads a chapter's script, waits for the player or a timer and goes on from
// chapter to chapter (scenario::Controller, behind OpenChapter and
// AdvanceScript); both see the window only as a scenario::GameView, and its
// own handlers are one-line forwarders to them.
// Opened modally by its callers: `Form1 w(parent); w.exec();`. Positions are
// pixels of the 605 x 521 client area.

#include "diagnostics/Diagnostic.h"
#include "scenario/GameView.h"
#include "stage/Backlog.h"
#include "state/ReadMessages.h"

#include <QDialog>
#include <QSize>
#include <QString>
#include <cstdint>
#include <memory>

class QLabel;
class QTouchEvent;
class QWheelEvent;
class QPushButton;
namespace platform {
class PadEvent;
class PictureSurface;
class Timer;
}
namespace scenario {
class Controller;
class FullScreen;
class GameAccess;
class Interpreter;
class ScriptWatch;
}
namespace stage {
class BacklogView;
class MessageWindow;
class SceneLayers;
}

class Form1 : public QDialog, private scenario::GameView {
    Q_OBJECT
public:
    // The client area, in designed pixels.
    static constexpr QSize kClientSize{605, 521};

    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    // The scene's visible surface, owned by the scene layers' form (this).
    platform::PictureSurface* main = nullptr;
    QLabel* lbl_Chapter = nullptr;           // on main, hidden at start
    QPushButton* Command1 = nullptr;         // never shown; click = AdvanceScript
    platform::PictureSurface* pic_end = nullptr; // the end panel, hidden at start
    QLabel* Label3 = nullptr;                // "Fin."
    QLabel* Label1 = nullptr;                // "Thank you for your playing."

    platform::Timer* tm_Start = nullptr;     // 100 ms: opens the chapter
    platform::Timer* tm_Next = nullptr;      // 1000 ms: opens the next chapter
    platform::Timer* tm_Wait = nullptr;      // ends a pause (command "0")
    platform::Timer* tm_Auto = nullptr;      // automatic advance

    stage::SceneLayers& scene() override { return *m_scene; }
    stage::MessageWindow& messageWindow() override { return *m_message; }
    // The parts the window holds, for tests to drive.
    scenario::Controller& controller() { return *m_controller; }
    scenario::Interpreter& interpreter() { return *m_interpreter; }
    // F11 and Alt+Enter switch it; Escape leaves it.
    scenario::FullScreen& fullScreen() { return *m_fullScreen; }
    // The messages shown since the window opened, and the view over the
    // scene that shows them (the wheel turned up, Page Up).
    const stage::Backlog& backlog() const { return m_backlog; }
    stage::BacklogView& backlogView() { return *m_backlogView; }
    // The window read by a screen reader and spoken by self-voicing.
    const scenario::GameAccess& access() const { return *m_access; }
    // Opens the backlog where the game lets it (waiting, pausing, finished).
    void openBacklog();
    void closeBacklog();

    // While on, space and Enter reach KeyDown (command "8" turns it on).
    bool keyPreview() const { return m_keyPreview; }
    // Set by Unload: the window was closed; a run in progress stops.
    bool isUnloaded() const override { return m_unloaded; }
    // True while AdvanceScript is running lines.
    bool isRunning() const;
    // True while a chapter's script is open: from OpenChapter to the end of
    // the script or the window's close.
    bool isScriptOpen() const;
    // The chapter's script ("dat/f02") and the line read last from it, also
    // after the file has been closed; for warnings.
    diag::Where currentLine() const;

    // Executes one script line: 1 = stop reading and wait, 0 = go on.
    int16_t RunScriptLine(const QString& line);
    // Opens the chapter's script and runs AdvanceScript.
    void OpenChapter(int16_t chapter);
    // Empties the message window, runs lines until one waits or the script
    // ends, and handles the end of the chapter.
    void AdvanceScript();

    // A tap on the message window, and how far a downward swipe there goes
    // before it opens the backlog, in designed pixels.
    static constexpr int kTapSlop = 12;
    static constexpr int kSwipeDown = 48;

protected:
    // A game controller's buttons and touch on the message window
    // (Form1Input.cpp).
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // What the interpreter and the controller ask of the window.
    scenario::GameTimers timers() override { return {tm_Start, tm_Next, tm_Wait, tm_Auto}; }
    bool pump() override;
    void setKeyPreview(bool on) override { m_keyPreview = on; }
    void showChapterTitle(const QString& caption) override;
    void hideChapterTitle() override;
    void showEndPanel() override;
    bool openSettings() override;
    bool askName(const scenario::NamePrompt& prompt) override;
    bool askResume() override;
    void scriptOpened(const QString& path) override;
    void closeWindow() override { close(); }
    QWidget* widget() override { return this; }

    void padPressed(const platform::PadEvent& event);
    void padReleased(const platform::PadEvent& event);
    bool touchEvent(QTouchEvent* event);
    // The message window's part of the window, in its own pixels.
    QRect messageArea() const;

    void createControls();
    void createEndPanel();
    void createTimers();
    void placeOnScreen();

    // Event handlers of the window and its controls.
    void Load();
    void Unload();
    void KeyDown(int& keyCode);
    void tmStartTimer();
    void tmNextTimer();
    void tmWaitTimer();
    void tmAutoTimer();
    void lblNextClick();
    void mainClick();
    void command1Click();

    std::unique_ptr<stage::SceneLayers> m_scene;
    std::unique_ptr<stage::MessageWindow> m_message;
    stage::Backlog m_backlog;
    stage::BacklogView* m_backlogView = nullptr; // owned by this window
    state::ReadMessages m_read;
    std::unique_ptr<scenario::Interpreter> m_interpreter;
    std::unique_ptr<scenario::Controller> m_controller;
    scenario::FullScreen* m_fullScreen = nullptr; // owned by this window
    scenario::GameAccess* m_access = nullptr;     // owned by this window
    scenario::ScriptWatch* m_watch = nullptr;     // with --watch; owned by this window
    // A touch that began on the message window: where and when (clock ms).
    struct Touch {
        bool active = false;
        QPointF start;
        QPointF last;
        int64_t startMs = 0;
    } m_touch;
    bool m_keyPreview = false;
    bool m_loaded = false;
    bool m_unloaded = false;
};
