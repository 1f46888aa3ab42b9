#pragma once
// One chapter's script checked line by line: each line read by the same
// command table as RunScriptLine reads it, with what the game carries from
// chapter to chapter in one game window.

#include "check/ScriptCheck.h"
#include "script/Command.h"
#include "script/Names.h"
#include "script/Roster.h"

#include <QHash>
#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace check {

// A waited-for sound longer than this is reported: a knock or a bell takes a
// second or two; five seconds is already a long stop in a story.
inline constexpr int64_t kLongestWaitedSoundMs = 5000;

class DataFiles;
struct StoryUse;

// What one game window carries from a chapter into the next: the roster as
// the game would hold it (empty, as at program start, until a roster line),
// where it was loaded, and which character's picture each of the 23
// character surfaces holds (none: the surface has no picture).
struct CarriedState {
    script::RosterEntries roster{};
    int16_t rosterTop = 0;
    bool rosterLoaded = false;
    QString rosterFile;
    int rosterLine = 0;
    std::array<std::optional<int16_t>, script::kCharacterSurfaces> shown{};
};

class ChapterCheck final : private script::CommandHandler {
public:
    // `file` names the chapter as the game does: "dat/f02". What its lines
    // use is added to `use`.
    ChapterCheck(const QString& file, CarriedState& carried, DataFiles& files, StoryUse& use,
                 std::vector<Finding>& findings);

    // `number` is the line's 1-based number in the file.
    void checkLine(int number, const QString& line);
    // The chapter's file is UTF-8: its undecodable bytes are then said once
    // for the file, not again on every line.
    void setUndecodableBytesReported() { m_undecodableReported = true; }
    // The messages read so far.
    ChapterSummary summary() const;

private:
    bool checkLineAsText(const QString& line);
    void checkUnrunnable(const script::ParsedLine& parsed);

    // The judgement of each decoded command.
    script::Flow refused(const script::Refused& value, const script::Command& command) override;
    script::Flow pause(const script::Pause& value, const script::Command& command) override;
    script::Flow sound(const script::Sound& value, const script::Command& command) override;
    script::Flow background(const script::Background& value, const script::Command& command) override;
    script::Flow eventPicture(const script::EventPicture& value, const script::Command& command) override;
    script::Flow figure(const script::Figure& value, const script::Command& command) override;
    script::Flow message(const script::Message& value, const script::Command& command) override;
    script::Flow blackOut(const script::BlackOut& value, const script::Command& command) override;
    script::Flow roster(const script::RosterList& value, const script::Command& command) override;
    // The names and the title: nothing in the line can go wrong.
    script::Flow heroName(const script::HeroName&, const script::Command&) override { return script::Flow::GoOn; }
    script::Flow chapterTitle(const script::ChapterTitle&, const script::Command&) override
    {
        return script::Flow::GoOn;
    }

    void checkPicture(const QString& what, const script::DataName& name);
    void checkFigureNumber(int16_t n);
    void checkMessageLines(const QStringList& lines);
    void noteNameRooms(const script::MessageParts& parts, const script::Command& line);
    void loadRosterItem(int index, const script::RosterItem& item);
    QString rosterPlace() const;
    QString slotShows(int16_t index) const;

    void problem(const QString& text);
    void note(const QString& text, int column = 0);

    QString m_file;
    CarriedState& m_carried;
    DataFiles& m_files;
    StoryUse& m_use;
    std::vector<Finding>& m_findings;
    int m_number = 0;
    bool m_ownRoster = false; // this chapter has loaded a roster of its own
    bool m_undecodableReported = false;
    // Rows of the text surface drawn since it was last cleared, each with
    // the line of the message that drew it.
    QHash<int, int> m_drawnRows;
    int m_messages = 0;
    int m_characters = 0; // typed, with the default names
};

} // namespace check
