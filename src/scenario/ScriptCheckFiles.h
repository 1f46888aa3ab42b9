#pragma once
// The story checker's view of the picture and sound files a script names:
// each is read once with the game's own loaders, and what would go wrong in
// play is kept as a short text for the report.

#include <QHash>
#include <QString>

namespace scenario::check {

struct FileVerdict {
    bool usable = true; // the game gets the picture or plays the sound
    // Empty when all is well; otherwise the end of a sentence that begins
    // with the file's name: "is missing", "does not decode as a picture
    // (...)", "is cut short: ..." (a picture that shows, but not whole).
    QString problem;
};

class DataFiles {
public:
    // `name` is the picture's name below the data folder as the game forms
    // it: "img/back07", "img/oa05".
    FileVerdict picture(const QString& name);

    // `name` is a sound line's argument as it stands: "bell.wav".
    FileVerdict sound(const QString& name);

private:
    QHash<QString, FileVerdict> m_pictures;
    QHash<QString, FileVerdict> m_sounds;
};

} // namespace scenario::check
