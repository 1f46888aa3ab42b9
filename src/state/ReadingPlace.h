#pragma once
// Where the player stopped reading a chapter: kept when the game window
// closes (or the program ends) in the middle of a chapter, so that the next
// opening of that chapter can offer to go on from there. One place per
// story, in a small file beside its settings file (".place" for ".ini");
// the settings file is never touched.

#include <QString>

#include <cstdint>
#include <optional>

namespace state {

struct ReadingPlace {
    int16_t chapter = 0;
    int line = 0;     // the message's 1-based line in the chapter's script
    QString text;     // that line as it stood, to find it again after an edit
    QString sound;    // a sound started by "2" and still playing then, or empty

    bool operator==(const ReadingPlace&) const = default;
};

class ReadingPlaces {
public:
    // `file`: where the place is kept; empty keeps none (a run that stores
    // nothing).
    explicit ReadingPlaces(QString file) : m_file(std::move(file)) {}

    // The file beside the settings file in use.
    static QString fileForSettings(const QString& settingsFile);

    // The place kept, if any; a damaged or unreadable file is said once and
    // counts as none.
    std::optional<ReadingPlace> load();
    void save(const ReadingPlace& place);
    void forget();

private:
    QString m_file;
    bool m_saveFailed = false; // said once
};

} // namespace state
