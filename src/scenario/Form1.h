#pragma once
// The game window: the scene, the message window, the chapter title and the
// end panel; the interpreter that runs script lines on them (RunScriptLine,
// OpenChapter) and the controller that reads a chapter's script, waits for
// the player or a timer and goes on from chapter to chapter (AdvanceScript).
// Opened modally by its callers: `Form1 w(parent); w.exec();`. Positions are
// pixels of the 605 x 521 client area.

#include "platform/ScriptFile.h"
#include "stage/StageTypes.h"

#include <QDialog>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;
namespace platform {
class PictureSurface;
class Timer;
}
namespace screens {
class FullScreen;
}
namespace stage {
class MessageWindow;
class SceneLayers;
}

class Form1 : public QDialog {
    Q_OBJECT
public:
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

    stage::SceneLayers& scene() { return *m_scene; }
    stage::MessageWindow& messageWindow() { return *m_message; }
    // F11 and Alt+Enter switch it; Escape leaves it.
    screens::FullScreen& fullScreen() { return *m_fullScreen; }

    // While on, space and Enter reach KeyDown (command "8" turns it on).
    bool keyPreview() const { return m_keyPreview; }
    // Set by Unload: the window was closed; a run in progress stops.
    bool isUnloaded() const { return m_unloaded; }
    // True while AdvanceScript is running lines.
    bool isRunning() const { return m_running; }
    // True while a chapter's script is open: from OpenChapter to the end of
    // the script or the window's close.
    bool isScriptOpen() const { return m_file.isOpen(); }
    // The chapter's script ("dat/f02") and the line read last from it, also
    // after the file has been closed; for warnings.
    stage::LineContext currentLine() const;

    // Executes one script line: 1 = stop reading and wait, 0 = go on.
    int16_t RunScriptLine(const QString& line);
    // Opens the chapter's script and runs AdvanceScript.
    void OpenChapter(int16_t chapter);
    // Empties the message window, runs lines until one waits or the script
    // ends, and handles the end of the chapter.
    void AdvanceScript();

    // The box that reports a script file that cannot be opened. Tests put a
    // hook here so that nothing blocks; an empty hook restores platform::MsgBox.
    using MessageBoxHook = std::function<void(const QString& text, const QString& title, QWidget* parent)>;
    static void setMessageBoxHook(MessageBoxHook hook);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct ScriptLine;
    struct CommandRow;
    static const CommandRow* findCommand(QChar code);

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
    void applyAutoInterval();

    // Pumps pending events; false when the window was closed meanwhile.
    bool pump();
    stage::Pump pumpFunction();
    // Form2, modally; false when the game window was closed meanwhile.
    bool showSettingsDialog();
    // The end of the script: steps 5 to 8 of AdvanceScript.
    void endChapter();
    void reportMissingScript(const QString& path, const QString& reason);

    // The commands, one member per row of the command table.
    int16_t c_Pause(const ScriptLine& line);
    int16_t c_SoundSync(const ScriptLine& line);
    int16_t c_SoundAsync(const ScriptLine& line);
    int16_t c_Background(const ScriptLine& line);
    int16_t c_EventPicture(const ScriptLine& line);
    int16_t c_Figure(const ScriptLine& line);
    int16_t c_MessageWait(const ScriptLine& line);
    int16_t c_Message(const ScriptLine& line);
    int16_t c_BlackOut(const ScriptLine& line);
    int16_t c_Roster(const ScriptLine& line);
    int16_t c_FirstHeroName(const ScriptLine& line);
    int16_t c_ShowTitle(const ScriptLine& line);
    int16_t c_HideTitle(const ScriptLine& line);
    int16_t c_SecondHeroName(const ScriptLine& line);
    void playSound(const ScriptLine& line, unsigned flags);
    // Form3, modally; false when the game window was closed meanwhile.
    bool askName(const QString& prompt, const QString& proposal, const QString& tag);

    std::unique_ptr<stage::SceneLayers> m_scene;
    std::unique_ptr<stage::MessageWindow> m_message;
    screens::FullScreen* m_fullScreen = nullptr; // owned by this window
    platform::ScriptFile m_file;
    QString m_fileName;        // "dat/f02", for warnings
    int m_lineNumber = 0;      // the line read last; kept after the close
    bool m_keyPreview = false;
    bool m_loaded = false;
    bool m_unloaded = false;
    bool m_running = false;
    bool m_settingsOpen = false; // from the settings dialog's creation to its close
};
