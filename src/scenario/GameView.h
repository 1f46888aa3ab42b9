#pragma once
// What the game window's interpreter and controller need of the window they
// play in: its scene and message window, its four timers, the pumping of its
// events, the key preview, the chapter title, the end panel, the dialogs it
// opens and its close. Form1 implements it; the interpreter and the
// controller know the window only through it.

#include <QString>

class QWidget;
namespace platform {
class Timer;
}
namespace stage {
class MessageWindow;
class SceneLayers;
}

namespace scenario {

// The key codes KeyDown knows by number.
inline constexpr int kKeySpace = 32;
inline constexpr int kKeyEnter = 13;

// The window's timers, each owned by the window.
struct GameTimers {
    platform::Timer* start = nullptr;     // tm_Start: opens the chapter shortly after the window loads
    platform::Timer* next = nullptr;      // tm_Next: opens the next chapter a second after one ends
    platform::Timer* wait = nullptr;      // tm_Wait: ends a pause
    platform::Timer* automatic = nullptr; // tm_Auto: the automatic advance
};

// What the name entry dialog opens with for one of the heroes.
struct NamePrompt {
    QString prompt;   // Label4
    QString proposal; // Text1
    QString tag;      // Text1's Tag: "1" the first hero, else the second
};

class GameView {
public:
    virtual stage::SceneLayers& scene() = 0;
    virtual stage::MessageWindow& messageWindow() = 0;
    virtual GameTimers timers() = 0;

    // Pumps pending events; false when the window was closed meanwhile: the
    // caller must then return at once and touch nothing of the window.
    virtual bool pump() = 0;
    // True once Unload has run: the window was closed.
    virtual bool isUnloaded() const = 0;
    // While on, space and Enter reach KeyDown (command "8" turns it on).
    virtual void setKeyPreview(bool on) = 0;

    virtual void showChapterTitle(const QString& caption) = 0;
    virtual void hideChapterTitle() = 0;
    virtual void showEndPanel() = 0;

    // The settings dialog, modally; false when the window was closed while
    // it was open (or while it loaded).
    virtual bool openSettings() = 0;
    // The name entry dialog, placed over the message window, modally; false
    // when the window was closed meanwhile.
    virtual bool askName(const NamePrompt& prompt) = 0;
    // Asks whether to go on from where the chapter was left last time;
    // false also when the window was closed meanwhile.
    virtual bool askResume() = 0;
    // The chapter's script at `path` is open and being played.
    virtual void scriptOpened(const QString& path) = 0;
    // Closes and unloads the window.
    virtual void closeWindow() = 0;
    // The window as the parent of the boxes it opens.
    virtual QWidget* widget() = 0;

protected:
    GameView() = default;
    GameView(const GameView&) = default;
    GameView& operator=(const GameView&) = default;
    ~GameView() = default;
};

} // namespace scenario
