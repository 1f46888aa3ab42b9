#include "scenario/LinesRebuild.h"

#include "platform/text/Cp932.h"
#include "scenario/GameView.h"
#include "script/Arguments.h"
#include "script/MessageText.h"
#include "script/Names.h"
#include "stage/Backlog.h"
#include "stage/MessageWindow.h"
#include "stage/SceneLayers.h"
#include "state/GameState.h"
#include "state/SettingsStore.h"
#include "state/SettingsTable.h"

namespace scenario {

using script::Flow;

void LinesRebuild::run(QByteArrayView line, const diag::Where& where)
{
    // Most lines of a long script are messages: those the backlog cannot
    // keep are never decoded nor taken apart. Command characters are ASCII,
    // which no CP932 byte pair begins with.
    if (line.size() >= 2 && (line.front() == '8' || line.front() == '9')) {
        keep(line.size() > 2 ? line.sliced(2).toByteArray() : QByteArray(), where);
        return;
    }
    const QString text = platform::decodeCp932(line);
    const script::ParsedLine parsed = script::parseLine(text, where);
    diag::report(parsed.problems);
    if (parsed.kind == script::LineKind::Command)
        script::run(*this, parsed.command);
}

void LinesRebuild::keep(QByteArray argument, const diag::Where& where)
{
    if (!m_keepMessages)
        return;
    const GameState& state = Module1::state;
    m_messages.push_back({std::move(argument), state.Chara_nm, state.Chara_nm2, where});
    if (m_messages.size() > stage::Backlog::kMostKept)
        m_messages.pop_front();
}

void LinesRebuild::finish()
{
    if (m_view.isUnloaded())
        return;
    m_scene.apply(m_view.scene());
    if (m_title == 1)
        m_view.showChapterTitle(script::chapterCaption(Module1::state.Chapter_no));
    else if (m_title == 0)
        m_view.hideChapterTitle();
    for (const Passed& message : m_messages)
        m_view.messageWindow().passOver(script::splitParts(platform::decodeCp932(message.argument), message.where),
                                        message.hero, message.heroine, message.where);
    m_messages.clear();
}

Flow LinesRebuild::refused(const script::Refused& value, const script::Command&)
{
    diag::report(value.problem);
    return Flow::GoOn;
}

Flow LinesRebuild::pause(const script::Pause&, const script::Command&)
{
    return Flow::GoOn;
}

// A sound that waits ends before the next line; one started goes on until
// another sound replaces it.
Flow LinesRebuild::sound(const script::Sound& value, const script::Command&)
{
    m_startedSound = value.wait == script::SoundWait::UntilEnd ? QString() : value.file.toString();
    return Flow::GoOn;
}

Flow LinesRebuild::background(const script::Background& value, const script::Command& command)
{
    m_scene.background(value, command.where);
    return Flow::GoOn;
}

Flow LinesRebuild::eventPicture(const script::EventPicture& value, const script::Command& command)
{
    m_scene.eventPicture(value, command.where);
    return Flow::GoOn;
}

Flow LinesRebuild::figure(const script::Figure& value, const script::Command&)
{
    m_scene.figure(value);
    return Flow::GoOn;
}

// Taken apart only when a message line reached here the slow way.
Flow LinesRebuild::message(const script::Message& value, const script::Command& command)
{
    keep(platform::encodeCp932(value.parts.message), command.where);
    return Flow::GoOn;
}

Flow LinesRebuild::blackOut(const script::BlackOut&, const script::Command&)
{
    m_scene.blackOut();
    return Flow::GoOn;
}

Flow LinesRebuild::roster(const script::RosterList& value, const script::Command& command)
{
    m_scene.loadRoster(value.line, command.where);
    return Flow::GoOn;
}

// The name the dialog stored when the line ran before (or the default).
Flow LinesRebuild::heroName(const script::HeroName& value, const script::Command&)
{
    const settings::TextKey& key = value.hero == script::Hero::First ? settings::kCharaNm : settings::kCharaNm2;
    Module1::state.*key.member =
        SettingsStore::ReadValue(QString::fromLatin1(key.key), QString::fromUtf16(key.fallback));
    return Flow::GoOn;
}

Flow LinesRebuild::chapterTitle(const script::ChapterTitle& value, const script::Command&)
{
    m_title = value.shown ? 1 : 0;
    return Flow::GoOn;
}

} // namespace scenario
