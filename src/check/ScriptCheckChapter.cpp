// The judgement of each script line. Lines are read by the script's own
// rules (the command table, its numbers, splitMessage, the naming rules,
// parseRoster, RosterIndexOf, pauseInterval), the very ones the game window
// runs them by, so that the checker and the game cannot disagree about what
// a line means.

#include "check/ScriptCheckChapter.h"

#include "check/NameRoom.h"
#include "check/ScriptCheckFiles.h"
#include "check/StoryUse.h"
#include "check/TextCells.h"
#include "platform/language/Language.h"
#include "script/Intervals.h"
#include "script/MessageText.h"
#include "script/Names.h"
#include "state/GameState.h"


#include <algorithm>
#include <cstdlib>

namespace check {
namespace {

using script::Flow;
using script::kRosterSize;
using script::kCellsShown;
using script::kLinesShown;
QString nothing() { return platform::translate("check", "the line does nothing"); }

// A command character as the report shows it: printable ones quoted, others
// (a tab, a byte-order mark) by their code.
QString shownCharacter(QChar c)
{
    if (c == u' ' || (c.isPrint() && !isBlank(c)))
        return QStringLiteral("\"%1\"").arg(c);
    return QStringLiteral("U+") + QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0');
}

} // namespace

ChapterCheck::ChapterCheck(const QString& file, CarriedState& carried, DataFiles& files, StoryUse& use,
                           std::vector<Finding>& findings)
    : m_file(file), m_carried(carried), m_files(files), m_use(use), m_findings(findings)
{
}

ChapterSummary ChapterCheck::summary() const
{
    return {m_file, m_messages, m_characters, estimateReadingMs(m_messages, m_characters)};
}

void ChapterCheck::problem(const QString& text)
{
    m_findings.push_back({m_file, m_number, Severity::Problem, text});
}

void ChapterCheck::note(const QString& text, int column)
{
    m_findings.push_back({m_file, m_number, Severity::Note, text, column});
}

void ChapterCheck::checkLine(int number, const QString& line)
{
    m_number = number;
    if (!checkLineAsText(line))
        return;
    const script::ParsedLine parsed = script::parseLine(line);
    if (parsed.kind == script::LineKind::Unknown) {
        problem(platform::translate("check", "unknown command %1 (%2)").arg(shownCharacter(line.front()), nothing()));
        return;
    }
    const script::Command& command = parsed.command;
    const QString code(line.front());
    if (parsed.kind == script::LineKind::NoArgument) {
        if (code == u'8' || code == u'9')
            problem(platform::translate("check", "\"%1\" without a message (%2)").arg(code, nothing()));
        else
            problem(platform::translate("check", "command \"%1\" (%2) without an argument (%3)")
                        .arg(code, script::commandName(*command.row), nothing()));
        return;
    }
    if (command.row->argument == script::Argument::None && !command.argument.isEmpty()) {
        problem(platform::translate("check", "command \"%1\" (%2) takes no argument; \"%3\" is ignored")
                    .arg(code, script::commandName(*command.row), command.argument.toString()));
    }
    script::run(*this, command);
}

// What is wrong with the line as text; false when nothing is left to check.
bool ChapterCheck::checkLineAsText(const QString& line)
{
    if (line.contains(u'\n')) {
        problem(platform::translate("check", "the line holds a line feed without a carriage return; the game reads on to the "
                               "next carriage return as one line (line ends must be CR LF)"));
    }
    if (!m_undecodableReported && line.contains(QChar::ReplacementCharacter))
        problem(platform::translate("check", "the line holds bytes that are not CP932 text"));
    // An empty line does nothing, but nothing written in it is lost either:
    // authors leave them between scenes, so it is a note, not a problem.
    if (line.isEmpty()) {
        note(platform::translate("check", "empty line (%1)").arg(nothing()));
        return false;
    }
    if (isBlank(line)) {
        note(platform::translate("check", "line of blanks only (%1)").arg(nothing()));
        return false;
    }
    return true;
}

// A number argument that means nothing, in the checker's words: what the
// line is and what the game then does.
Flow ChapterCheck::refused(const script::Refused& value, const script::Command& line)
{
    const QChar code = line.code();
    const QString what = code == u'0'   ? platform::translate("check", "pause")
                         : code == u'3' ? platform::translate("check", "background")
                         : code == u'4' ? platform::translate("check", "event picture")
                                        : platform::translate("check", "figure");
    const QString outcome = code == u'0' ? platform::translate("check", "the game goes on at once") : nothing();
    switch (value.reason) {
    case script::Refusal::NotANumber:
        problem(platform::translate("check", "%1 \"%2\" is not a number (%3)").arg(what, line.argument.toString(), outcome));
        break;
    case script::Refusal::OutsideSixteenBits:
        problem(platform::translate("check", "%1 %2 is outside 16 bits, -32768 to 32767 (%3)")
                    .arg(what, line.argument.trimmed().toString(), outcome));
        break;
    case script::Refusal::NoNegation:
        problem(code == u'4' ? platform::translate("check", "event picture -32768 has no counterpart 32768 in 16 bits (%1)").arg(nothing())
                             : platform::translate("check", "figure -32768 cannot be mirrored: 32768 does not fit 16 bits (%1)").arg(nothing()));
        break;
    }
    return Flow::GoOn;
}

Flow ChapterCheck::pause(const script::Pause& value, const script::Command&)
{
    const script::Interval& interval = value.interval;
    if (!interval.adjustment.isEmpty()) {
        const QString outcome = interval.ms > 0 ? platform::translate("check", "the game pauses %1 seconds").arg(script::kLongestSeconds)
                                                : platform::translate("check", "the game goes on at once");
        problem(platform::translate("check", "pause of %1 seconds is outside 1 to %2 (%3)")
                    .arg(value.seconds)
                    .arg(script::kLongestSeconds)
                    .arg(outcome));
    }
    // A pause that waits ends the run of lines; the next run begins with an
    // empty message window.
    if (interval.ms > 0) {
        m_drawnRows.clear();
        return Flow::Wait;
    }
    return Flow::GoOn;
}

Flow ChapterCheck::sound(const script::Sound& value, const script::Command&)
{
    const QString name = value.file.toString();
    if (name.isEmpty()) {
        problem(platform::translate("check", "sound line without a file name (the default sound plays instead)"));
        return Flow::GoOn;
    }
    const script::DataName file = script::soundName(value.file);
    m_use.name(file);
    const FileVerdict verdict = m_files.sound(file);
    if (!verdict.problem.isEmpty())
        problem(platform::translate("check", "sound snd/%1 %2").arg(name, verdict.problem));
    // The window stays responsive while such a sound plays, but the story
    // stands still: a sound meant to be waited for is a short one.
    if (value.wait == script::SoundWait::UntilEnd && verdict.durationMs > kLongestWaitedSoundMs)
        problem(platform::translate("check", "sound snd/%1 is waited for and plays %2 s: the story stands still until it ends "
                               "(\"2,\" lets the story go on meanwhile)")
                    .arg(name)
                    .arg(double(verdict.durationMs) / 1000.0, 0, 'f', 1));
    return Flow::GoOn;
}

void ChapterCheck::checkPicture(const QString& what, const script::DataName& name)
{
    m_use.name(name);
    const FileVerdict verdict = m_files.picture(name);
    if (!verdict.problem.isEmpty())
        problem(platform::translate("check", "%1 %2 %3").arg(what, name.shown(), verdict.problem));
}

Flow ChapterCheck::background(const script::Background& value, const script::Command&)
{
    // Black and white fills name no picture.
    if (value.fill == script::Fill::Picture)
        checkPicture(platform::translate("check", "background picture"), script::backgroundName(value.picture));
    return Flow::GoOn;
}

Flow ChapterCheck::eventPicture(const script::EventPicture& value, const script::Command&)
{
    // 0 shows the background again and names no picture.
    if (value.picture != 0)
        checkPicture(platform::translate("check", "event picture"), script::eventPictureName(value.picture));
    return Flow::GoOn;
}

Flow ChapterCheck::figure(const script::Figure& value, const script::Command&)
{
    // 0 empties the slot.
    if (value.character != 0)
        checkFigureNumber(value.character);
    return Flow::GoOn;
}

void ChapterCheck::checkFigureNumber(int16_t n)
{
    if (!m_carried.rosterLoaded) {
        problem(platform::translate("check", "figure %1 comes before any roster line (the slot shows the background only)").arg(n));
        return;
    }
    const int16_t index = script::RosterIndexOf(m_carried.roster, m_carried.rosterTop, n);
    // Drawn, even where it relies on an earlier chapter's roster: in the
    // same game window it shows.
    m_use.roster.draw(index);
    if (index > m_carried.rosterTop) {
        problem(platform::translate("check", "figure %1 is not in the roster loaded by %2 (%3)")
                    .arg(n)
                    .arg(rosterPlace(), slotShows(index)));
        return;
    }
    // The roster outlives the game window, but the pictures do not: a window
    // opened for this chapter (from the chapter select) has none loaded
    // until the chapter's own roster line.
    if (!m_ownRoster) {
        problem(platform::translate("check", "figure %1 comes before this chapter's roster line: it shows only after %2 in the same "
                               "game window; started from the chapter select, the slot shows the background only")
                    .arg(n)
                    .arg(rosterPlace()));
    }
}

QString ChapterCheck::rosterPlace() const
{
    if (m_carried.rosterFile == m_file)
        return platform::translate("check", "line %1").arg(m_carried.rosterLine);
    return QStringLiteral("%1:%2").arg(m_carried.rosterFile).arg(m_carried.rosterLine);
}

QString ChapterCheck::slotShows(int16_t index) const
{
    const std::optional<int16_t> shown = index >= 0 && size_t(index) < m_carried.shown.size()
                                             ? m_carried.shown[size_t(index)]
                                             : std::nullopt;
    if (shown)
        return platform::translate("check", "the slot shows character %1, left by an older roster").arg(*shown);
    return platform::translate("check", "the slot shows the background only");
}

Flow ChapterCheck::message(const script::Message& value, const script::Command& line)
{
    const QString command = QString(line.code());
    const script::MessageParts& parts = value.parts;
    if (parts.message.isEmpty()) {
        problem(platform::translate("check", "\"%1\" without a message").arg(command));
    } else {
        const QChar position = parts.positionMark;
        if (position >= u'4' && position <= u'9')
            problem(platform::translate("check", "speaker position %1 is not 0 to 3 (no balloon shows)").arg(position));
        else if (position < u'0' || position > u'3')
            problem(platform::translate("check", "speaker position \"%1\" is not a digit 0 to 3 (no balloon shows)").arg(position));
        if (!parts.hasText) {
            problem(platform::translate("check", "message \"%1\" has no speaker name or text").arg(parts.message));
        } else {
            // The game's own names, with its warnings kept out of the
            // report: what they say is said here in the checker's words.
            const diag::Collector quiet;
            const script::MessageText text = script::withNames(
                parts, QString::fromUtf16(Module1::kDefaultHero), QString::fromUtf16(Module1::kDefaultHeroine));
            checkMessageLines(text.lines);
            noteNameRooms(parts, line);
            for (const QString& typed : text.lines)
                m_characters += int(typed.toUcs4().size());
        }
    }
    ++m_messages;
    // A message that waits ends the run; the next run empties the window.
    if (!value.waits)
        return Flow::GoOn;
    m_drawnRows.clear();
    return Flow::Wait;
}

void ChapterCheck::checkMessageLines(const QStringList& lines)
{
    int lastShown = 0;
    int drawnOver = 0;
    for (int i = 0; i < int(lines.size()); ++i) {
        const int cells = visibleCells(lines[i]);
        if (cells > kCellsShown)
            problem(platform::translate("check", "message line %1 is %2 cells wide; only %3 show")
                        .arg(i + 1)
                        .arg(cells)
                        .arg(kCellsShown));
        if (cells == 0)
            continue;
        lastShown = i + 1;
        // Nothing clears the text surface between two messages of one run:
        // the second is drawn over the first in the rows both use.
        if (!drawnOver && m_drawnRows.contains(i))
            drawnOver = m_drawnRows.value(i);
        m_drawnRows.insert(i, m_number);
    }
    if (lastShown > kLinesShown)
        problem(platform::translate("check", "message has %1 text lines; only %2 show").arg(lastShown).arg(kLinesShown));
    if (drawnOver) {
        problem(platform::translate("check", "message is drawn over the message of line %1 (nothing clears the window between them)")
                    .arg(drawnOver));
    }
}

void ChapterCheck::noteNameRooms(const script::MessageParts& parts, const script::Command& line)
{
    // The message is the line's argument; columns count from the line's start.
    const int argumentColumn = int(line.argument.data() - line.text.data()) + 1;
    for (const NameRoom& room : nameRooms(parts)) {
        if (room.room < script::kLongestNameShown)
            note(room.text(), argumentColumn + room.offset);
    }
}

Flow ChapterCheck::blackOut(const script::BlackOut&, const script::Command&)
{
    m_drawnRows.clear();
    return Flow::GoOn;
}

Flow ChapterCheck::roster(const script::RosterList& value, const script::Command& line)
{
    const script::RosterLine& roster = value.line;
    if (roster.cut) {
        problem(platform::translate("check", "roster of %1 items; only %2 fit (items %3 to %1 are not loaded)")
                    .arg(roster.listed)
                    .arg(kRosterSize)
                    .arg(kRosterSize + 1));
    }
    m_carried.rosterTop = int16_t(roster.items.size() - 1);
    for (int i = 0; i < int(roster.items.size()); ++i)
        loadRosterItem(i, roster.items[size_t(i)]);
    m_carried.rosterLoaded = true;
    m_carried.rosterFile = m_file;
    m_carried.rosterLine = m_number;
    m_ownRoster = true;
    m_use.roster.load(m_file, m_number, roster, line.text);
    return Flow::GoOn;
}

// One item of a roster line, stored as the game stores it: a number that is
// no character number leaves its entry 0 and its surface without a picture.
void ChapterCheck::loadRosterItem(int index, const script::RosterItem& item)
{
    if (!item.character) {
        problem(platform::translate("check", "roster item %1 \"%2\" is not a character number (it shows no figure)")
                    .arg(index + 1)
                    .arg(item.text.toString()));
        m_carried.roster[size_t(index)] = 0;
        m_carried.shown[size_t(index)] = std::nullopt;
        return;
    }
    const int16_t character = *item.character;
    m_carried.roster[size_t(index)] = character;
    const script::DataName name = script::figureName(character);
    m_use.name(name);
    const FileVerdict verdict = m_files.picture(name);
    if (!verdict.problem.isEmpty())
        problem(platform::translate("check", "character %1 (roster item %2): picture %3 %4")
                    .arg(character)
                    .arg(index + 1)
                    .arg(name.shown(), verdict.problem));
    m_carried.shown[size_t(index)] = verdict.usable ? std::optional<int16_t>(character) : std::nullopt;
}

} // namespace check
