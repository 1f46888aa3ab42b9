#pragma once
// The game window's interpreter: runs one script line on the window's scene,
// message window, timers and dialogs, by the script's command table (what
// the game does with each decoded command). Knows the window only as a
// GameView.

#include "diagnostics/Diagnostic.h"
#include "script/Command.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace state {
class ReadMessages;
}

namespace scenario {

class GameView;

// The pause and the wait at a read message while skipping.
inline constexpr int kSkipStepMs = 60;

class Interpreter final : private script::CommandHandler {
public:
    // `read` says which messages of the story were read, and learns of each
    // one shown.
    Interpreter(GameView& view, state::ReadMessages& read);
    Interpreter(const Interpreter&) = delete;
    Interpreter& operator=(const Interpreter&) = delete;

    // Executes one script line read at `where`: 1 = stop reading and wait,
    // 0 = go on.
    int16_t RunScriptLine(const QString& line, const diag::Where& where);

    // Skipping what was read: a read message is shown whole at once, a
    // pause is cut short, a sound that waits is not waited for. The
    // interpreter itself ends it at a message not yet read and at a name
    // prompt, where the player is needed.
    bool skipping() const { return m_skipping; }
    void setSkipping(bool on) { m_skipping = on; }

    // The message line run last: where reading stands in the chapter.
    struct LastMessage {
        int line = 0;  // 0: none yet
        QString text;  // the whole script line
        bool wasRead = false; // read already before it was shown this time
        bool waits = false;   // a "8"
    };
    const LastMessage& lastMessage() const { return m_last; }
    void forgetLastMessage() { m_last = {}; m_startedSound.clear(); }
    // The file of the last sound started with "2", unless a "1" came since.
    const QString& startedSound() const { return m_startedSound; }
    // Called after each message has been shown (and its line marked read).
    void setMessageListener(std::function<void()> listener) { m_messageShown = std::move(listener); }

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

    bool pump();

    GameView& m_view;
    state::ReadMessages& m_read;
    bool m_skipping = false;
    LastMessage m_last;
    QString m_startedSound;
    std::function<void()> m_messageShown;
};

} // namespace scenario
