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

class DataFiles;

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
    std::array<std::optional<int16_t>, 23> shown{};
};

class ChapterCheck final : private script::CommandHandler {
public:
    // `file` names the chapter as the game does: "dat/f02".
    ChapterCheck(const QString& file, CarriedState& carried, DataFiles& files, std::vector<Finding>& findings);

    // `number` is the line's 1-based number in the file.
    void checkLine(int number, const QString& line);
    // The chapter's file is UTF-8: its undecodable bytes are then said once
    // for the file, not again on every line.
    void setUndecodableBytesReported() { m_undecodableReported = true; }

private:
    bool checkLineAsText(const QString& line);
    void checkUnrunnable(const script::ParsedLine& parsed);

    // The judgement of each row of the command table.
    script::Flow pause(const script::Command& command) override;
    script::Flow soundWaiting(const script::Command& command) override
    {
        return checkSound(command, SoundWait::ToItsEnd);
    }
    script::Flow sound(const script::Command& command) override { return checkSound(command, SoundWait::None); }
    script::Flow background(const script::Command& command) override;
    script::Flow eventPicture(const script::Command& command) override;
    script::Flow figure(const script::Command& command) override;
    script::Flow messageWaiting(const script::Command& command) override { return checkMessage(command); }
    script::Flow message(const script::Command& command) override { return checkMessage(command); }
    script::Flow blackOut(const script::Command& command) override;
    script::Flow roster(const script::Command& command) override;
    // The names and the title: nothing in the line can go wrong.
    script::Flow firstHeroName(const script::Command&) override { return script::Flow::GoOn; }
    script::Flow showTitle(const script::Command&) override { return script::Flow::GoOn; }
    script::Flow hideTitle(const script::Command&) override { return script::Flow::GoOn; }
    script::Flow secondHeroName(const script::Command&) override { return script::Flow::GoOn; }

    enum class SoundWait { None, ToItsEnd };
    script::Flow checkSound(const script::Command& command, SoundWait wait);
    script::Flow checkMessage(const script::Command& command);
    std::optional<int16_t> numberOf(const script::Command& command, const QString& what, const QString& outcome);
    std::optional<int16_t> magnitudeOf(const script::Command& command, const QString& what,
                                       const QString& tooNegative);
    void checkPicture(const QString& what, const script::DataName& name);
    void checkFigureNumber(int16_t n);
    void checkMessageLines(const QStringList& lines);
    void loadRosterItem(int index, const script::RosterItem& item);
    QString rosterPlace() const;
    QString slotShows(int16_t index) const;

    void problem(const QString& text);
    void note(const QString& text);

    QString m_file;
    CarriedState& m_carried;
    DataFiles& m_files;
    std::vector<Finding>& m_findings;
    int m_number = 0;
    bool m_ownRoster = false; // this chapter has loaded a roster of its own
    bool m_undecodableReported = false;
    // Rows of the text surface drawn since it was last cleared, each with
    // the line of the message that drew it.
    QHash<int, int> m_drawnRows;
};

} // namespace check
