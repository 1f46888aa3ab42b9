#pragma once
// The story checker's view of the picture and sound files a script names:
// each is read once with the game's own decoders, and what would go wrong in
// play is kept as a short text for the report, worded from the problems the
// decoders return.

#include "script/Names.h"

#include <QHash>
#include <QString>
#include <QStringList>


namespace check {

struct FileVerdict {
    bool usable = true; // the game gets the picture or plays the sound
    // Empty when all is well; otherwise the end of a sentence that begins
    // with the file's name: "is missing", "does not decode as a picture
    // (...)", "is cut short: ..." (a picture that shows, but not whole).
    QString problem;
    int64_t durationMs = 0; // a sound's, when it plays
};

// The files of one story folder (which holds dat, img and snd).
class DataFiles {
public:
    explicit DataFiles(const QString& folder) : m_folder(folder) {}

    // The story folder every file must stay inside.
    const QString& folder() const { return m_folder; }

    // The file `name` stands for, found as the game finds it ('\' or '/',
    // any case); empty for a name that would leave the folder.
    QString resolve(const script::DataName& name) const;

    // A picture as the game names it: img\back07, img\oa05.
    FileVerdict picture(const script::DataName& name);
    // A sound line's file: snd\ and the line's argument as it stands.
    FileVerdict sound(const script::DataName& name);

private:
    FileVerdict checkPicture(const script::DataName& name) const;
    FileVerdict checkSound(const script::DataName& name) const;
    // Each file is read once: a name named again gets the verdict kept.
    FileVerdict remembered(QHash<QString, FileVerdict>& verdicts, const script::DataName& name,
                           FileVerdict (DataFiles::*check)(const script::DataName&) const);

    QString m_folder;
    QHash<QString, FileVerdict> m_pictures;
    QHash<QString, FileVerdict> m_sounds;
};

} // namespace check
