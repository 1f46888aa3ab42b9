/*
 * Runs a single script line against a scene and an optional message window, in the interpreter's
 * place. runOnStage parses the line, reports what the parser found wrong, and sends a command
 * through script::run to a StageHandler, whose overrides pass stage commands on to the scene or
 * the window. Calls that take the pump answer with a bool, which becomes a Flow and then
 * runOnStage's own return value.
 */
#include "support/StageLines.h"

#include "script/Command.h"
#include "stage/MessageWindow.h"
#include "stage/SceneLayers.h"

#include <gtest/gtest.h>

namespace support {
namespace {

using script::Flow;

// What the interpreter does with the stage's commands, and nothing else.
class StageHandler final : public script::CommandHandler {
public:
    StageHandler(stage::SceneLayers& scene, stage::MessageWindow* message, const stage::Pump& pump)
        : m_scene(scene), m_message(message), m_pump(pump)
    {
    }

private:
    // Wait stands for a window closed while pumping, and runOnStage turns it back into false.
    // Commands that do not pump return GoOn themselves.
    static Flow of(bool stillOpen) { return stillOpen ? Flow::GoOn : Flow::Wait; }
    // The failure is recorded without ending the test. GoOn makes runOnStage return true, so a
    // caller cannot tell the wrong command from the return value.
    Flow notStage(const script::Command& command)
    {
        ADD_FAILURE() << "no stage command: " << command.text.toString().toStdString();
        return Flow::GoOn;
    }
    stage::MessageWindow& message(const script::Command& command)
    {
        if (!m_message)
            ADD_FAILURE() << "a message window is needed for " << command.text.toString().toStdString();
        return *m_message;
    }

    Flow refused(const script::Refused& v, const script::Command&) override
    {
        diag::report(v.problem);
        return Flow::GoOn;
    }
    Flow background(const script::Background& v, const script::Command& c) override
    {
        m_scene.background(v, c.where);
        return Flow::GoOn;
    }
    Flow eventPicture(const script::EventPicture& v, const script::Command& c) override
    {
        m_scene.eventPicture(v, c.where);
        return Flow::GoOn;
    }
    Flow figure(const script::Figure& v, const script::Command&) override { return of(m_scene.figure(v, m_pump)); }
    Flow message(const script::Message& v, const script::Command& c) override
    {
        return of(message(c).show(v.parts, m_pump, c.where));
    }
    Flow blackOut(const script::BlackOut&, const script::Command& c) override
    {
        return of(m_scene.blackOut(message(c), m_pump));
    }
    Flow roster(const script::RosterList& v, const script::Command& c) override
    {
        m_scene.loadRoster(v.line, c.where);
        return Flow::GoOn;
    }
    Flow pause(const script::Pause&, const script::Command& c) override { return notStage(c); }
    Flow sound(const script::Sound&, const script::Command& c) override { return notStage(c); }
    Flow heroName(const script::HeroName&, const script::Command& c) override { return notStage(c); }
    Flow chapterTitle(const script::ChapterTitle&, const script::Command& c) override { return notStage(c); }

    // The handler refers to its scene, window and pump without owning them; it lives inside one
    // runOnStage call, which they outlast.
    stage::SceneLayers& m_scene;
    stage::MessageWindow* m_message;
    const stage::Pump& m_pump;
};

} // namespace

bool runOnStage(stage::SceneLayers& scene, QStringView line, const diag::Where& where, const stage::Pump& pump,
                stage::MessageWindow* message)
{
    const script::ParsedLine parsed = script::parseLine(line, where);
    // Reported before the kind is looked at, so that problems in a line without a command are not
    // lost. Such a line then returns true and leaves the stage untouched.
    diag::report(parsed.problems);
    if (parsed.kind != script::LineKind::Command)
        return true;
    StageHandler handler(scene, message, pump);
    return script::run(handler, parsed.command) == Flow::GoOn;
}

} // namespace support
