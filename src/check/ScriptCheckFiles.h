#pragma once
// The story checker's view of the picture and sound files a script names:
// each is read once with the game's own loaders, and what would go wrong in
// play is kept as a short text for the report.

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdio>

namespace scenario::check {

// Holds what is written to standard error while it lives, so that the game's
// own routines, which warn in the game's words, can be asked about a file or
// a line and their words kept out of the report or put into it. When the
// redirection cannot be made the warnings simply go through.
class StandardErrorCapture {
public:
    StandardErrorCapture();
    ~StandardErrorCapture();
    StandardErrorCapture(const StandardErrorCapture&) = delete;
    StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;

    // Ends the capture; the lines written meanwhile.
    QStringList finish();

private:
    void restore();

    std::FILE* m_file = nullptr;
    int m_saved = -1;
};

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
