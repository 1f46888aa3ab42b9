#pragma once
// The message window under the scene: the frame, the speaker name, the text
// surface typed into one character at a time, the next mark and the speech
// balloon over the scene.

#include "diagnostics/Diagnostic.h"
#include "script/MessageText.h"
#include "stage/StageTypes.h"

#include <QString>

#include <functional>
#include <vector>

class QLabel;
class QWidget;
namespace platform {
class PictureSurface;
class ClickLabel;
}

namespace stage {

class MessageWindow {
public:
    // Creates the frame, name, text surface and next mark as children of
    // `form` (positions in the form's client area) and the balloon as a child
    // of `scene` (the visible scene surface). Qt parents own them.
    MessageWindow(QWidget* form, QWidget* scene);

    QLabel* Label2 = nullptr;                // the frame, behind the rest
    QLabel* msg0 = nullptr;                  // the speaker name
    platform::PictureSurface* msg1 = nullptr; // the text surface, 569 x 81
    platform::ClickLabel* lbl_Next = nullptr; // "▼"; its clicked() advances
    QLabel* huki = nullptr;                  // the speech balloon, 32 x 32

    // Shows the speaker's balloon and name and types each text line, one
    // character at a time at GameState's Message_speed (read anew for every
    // character), pumping events as the design says. Returns false when
    // `pump` reported the window closed; nothing has been touched since.
    bool ShowMessage(const QString& message, const Pump& pump, const diag::Where& where = {});

    // How a message reaches the text surface: one character at a time at
    // the chosen speed, or (skipping what was read) every character at once,
    // with one pump after.
    enum class Typing { Paced, AtOnce };
    // The same for a message already taken apart (a script line's value):
    // its problems are reported, the heroes' names put in, then it is typed.
    bool show(const script::MessageParts& parts, const Pump& pump, const diag::Where& where = {},
              Typing typing = Typing::Paced);
    // A message passed over without being shown (the scene rebuilt up to a
    // later line): the heroes' names as they were then put in, and told to
    // the listeners only.
    void passOver(const script::MessageParts& parts, const QString& hero, const QString& heroine,
                  const diag::Where& where = {});

    // Told of each message once it has been typed whole (or passed over),
    // its names in place: the backlog keeps them, a screen reader reads them.
    // Passed over: false for a message typed on screen.
    using Shown = std::function<void(const script::MessageText& message, bool passedOver)>;
    void addShownListener(Shown listener) { m_shown.push_back(std::move(listener)); }
    // Told each time the name and text are emptied (command A, and the start
    // of every run: the player went on).
    using Emptied = std::function<void()>;
    void addEmptiedListener(Emptied listener) { m_emptied.push_back(std::move(listener)); }

    // The speaker name emptied and the text surface cleared (command A).
    void clearText();
    // clearText, and the next mark and the balloon hidden (start of a run).
    void clearForRun();

private:
    // Types one line (1 = the first) into msg1; false when `pump` reported
    // the window closed.
    bool typeLine(const QString& text, int line, const Pump& pump, Typing typing);
    void drawCharacter(const QString& character, int x, int top);

    // The scene surface's border: huki's positions are inside it.
    int m_sceneInset = 0;
    std::vector<Shown> m_shown;
    std::vector<Emptied> m_emptied;
};

} // namespace stage
