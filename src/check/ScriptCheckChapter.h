#pragma once
// One chapter's script checked line by line, as RunScriptLine would run it,
// with what the game carries from chapter to chapter in one game window.

#include "scenario/ScriptCheck.h"

#include <QHash>
#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace scenario::check {

class DataFiles;

// What one game window carries from a chapter into the next. The roster
// itself lives where the game keeps it, in GameState (Roster, Roster_top);
// this adds where it was loaded and which character's picture each of the
// 23 character surfaces holds (none: the surface has no picture).
struct CarriedState {
    bool rosterLoaded = false;
    QString rosterFile;
    int rosterLine = 0;
    std::array<std::optional<int16_t>, 23> shown{};
};

class ChapterCheck {
public:
    // `file` names the chapter as the game does: "dat/f02".
    ChapterCheck(const QString& file, CarriedState& carried, DataFiles& files, std::vector<Finding>& findings);

    // `number` is the line's 1-based number in the file.
    void checkLine(int number, const QString& line);
    // The chapter's file is UTF-8: its undecodable bytes are then said once
    // for the file, not again on every line.
    void setUndecodableBytesReported() { m_undecodableReported = true; }

    struct Line {
        const QString& text;
        QStringView argument; // from the third character; empty when shorter
    };
    struct CommandRow;

private:
    static const CommandRow* findCommand(QChar code);
    bool checkLineAsText(const QString& line);

    void checkPause(const Line& line);
    void checkSound(const Line& line);
    void checkBackground(const Line& line);
    void checkEventPicture(const Line& line);
    void checkFigure(const Line& line);
    void checkMessage(const Line& line);
    void checkBlackOut(const Line& line);
    void checkRoster(const Line& line);
    void checkNothing(const Line& line);

    std::optional<int16_t> numberOf(const Line& line, const QString& what, const QString& outcome);
    void checkPicture(const QString& what, const QString& name);
    void checkFigureNumber(int16_t n);
    void checkMessageLines(const QStringList& lines);
    void loadRosterItem(int index, QStringView item);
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

} // namespace scenario::check
