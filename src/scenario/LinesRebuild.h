#pragma once
// A chapter's lines run up to a later line without being played, so that the
// scene stands as it would there: what they draw and load is worked out and
// drawn once (stage::SceneRebuild), the heroes' names are the ones the name
// dialogs stored, messages reach the backlog without being typed, the title
// shows or hides; pauses, sounds and questions do nothing, and nothing is
// pumped. Going on from a reading place and starting at a line both use it.

#include "diagnostics/Diagnostic.h"
#include "script/Command.h"
#include "stage/SceneRebuild.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <deque>

namespace scenario {

class GameView;

class LinesRebuild final : private script::CommandHandler {
public:
    // Whether the messages passed over reach the backlog: those of an
    // earlier run do (going on from a reading place); those this window
    // has shown already do not (the chapter reopened after an edit).
    enum class Messages { ToBacklog, Dropped };
    LinesRebuild(GameView& view, Messages messages) : m_view(view), m_keepMessages(messages == Messages::ToBacklog) {}

    // The line as read at `where`, as the script file holds it (CP932): a
    // message line is decoded only if the backlog will keep it.
    void run(QByteArrayView line, const diag::Where& where);
    // Draws what the lines built and gives the backlog their messages.
    void finish();
    // The file of the last sound started with "2", unless a "1" came after.
    const QString& startedSound() const { return m_startedSound; }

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

    // A message kept as its argument's bytes, decoded and taken apart only if
    // the backlog keeps it.
    struct Passed {
        QByteArray argument;
        QString hero;
        QString heroine;
        diag::Where where;
    };

    void keep(QByteArray argument, const diag::Where& where);

    GameView& m_view;
    bool m_keepMessages;
    stage::SceneRebuild m_scene;
    std::deque<Passed> m_messages;
    QString m_startedSound;
    int m_title = -1; // -1 untouched, 0 hidden, 1 shown
};

} // namespace scenario
