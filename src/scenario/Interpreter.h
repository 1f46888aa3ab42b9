#pragma once
// The game window's interpreter: runs one script line on the window's scene,
// message window, timers and dialogs, by the script's command table (what
// the game does with each decoded command). Knows the window only as a
// GameView.

#include "diagnostics/Diagnostic.h"
#include "script/Command.h"

#include <QString>
#include <cstdint>

namespace scenario {

class GameView;

class Interpreter final : private script::CommandHandler {
public:
    explicit Interpreter(GameView& view);
    Interpreter(const Interpreter&) = delete;
    Interpreter& operator=(const Interpreter&) = delete;

    // Executes one script line read at `where`: 1 = stop reading and wait,
    // 0 = go on.
    int16_t RunScriptLine(const QString& line, const diag::Where& where);

private:
    script::Flow refused(const script::Refused& value, const script::Command& command) override;
    script::Flow pause(const script::Pause& value, const script::Command& command) override;
    script::Flow sound(const script::Sound& value, const script::Command& command) override;
    script::Flow background(const script::Background& value, const script::Command& command) override;
    script::Flow eventPicture(const script::EventPicture& value, const script::Command& command) override;
    script::Flow figure(const script::Figure& value, const script::Command& command) override;
    script::Flow message(const script::Message& value, const script::Command& command) override;
    script::Flow blackOut(const script::BlackOut& value, const script::Command& command) override;
    script::Flow roster(const script::RosterList& value, const script::Command& command) override;
    script::Flow heroName(const script::HeroName& value, const script::Command& command) override;
    script::Flow chapterTitle(const script::ChapterTitle& value, const script::Command& command) override;

    GameView& m_view;
};

} // namespace scenario
