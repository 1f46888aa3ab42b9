#pragma once
// The game window's interpreter: runs one script line on the window's scene,
// message window, timers and dialogs, by the script's command table (what
// the game does for each row). Owned by its Form1.

#include "script/Command.h"
#include "stage/StageTypes.h"

#include <QString>
#include <cstdint>

class Form1;

namespace scenario {

class Interpreter final : private script::CommandHandler {
public:
    explicit Interpreter(Form1& window);
    Interpreter(const Interpreter&) = delete;
    Interpreter& operator=(const Interpreter&) = delete;

    // Executes one script line read at `where`: 1 = stop reading and wait,
    // 0 = go on.
    int16_t RunScriptLine(const QString& line, const stage::LineContext& where);

private:
    script::Flow pause(const script::Command& command) override;
    script::Flow soundWaiting(const script::Command& command) override;
    script::Flow sound(const script::Command& command) override;
    script::Flow background(const script::Command& command) override;
    script::Flow eventPicture(const script::Command& command) override;
    script::Flow figure(const script::Command& command) override;
    script::Flow messageWaiting(const script::Command& command) override;
    script::Flow message(const script::Command& command) override;
    script::Flow blackOut(const script::Command& command) override;
    script::Flow roster(const script::Command& command) override;
    script::Flow firstHeroName(const script::Command& command) override;
    script::Flow showTitle(const script::Command& command) override;
    script::Flow hideTitle(const script::Command& command) override;
    script::Flow secondHeroName(const script::Command& command) override;

    void playSound(const script::Command& command, unsigned flags);
    // Form3, modally; false when the game window was closed meanwhile.
    bool askName(const QString& prompt, const QString& proposal, const QString& tag);

    Form1& m_window;
};

} // namespace scenario
