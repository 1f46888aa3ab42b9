#pragma once
// The files a script names, by the game's naming rules: chapters dat\fNN,
// backgrounds img\backNN, event pictures img\fibentNN, figures by character
// number (CharacterImageName), sounds in snd under the name the line gives.

#include <QString>
#include <QStringView>

#include <cstdint>

namespace script {

// A file below the data folder, in the two forms it is written in.
struct DataName {
    QString folder; // "img"
    QString file;   // "back03"

    // As the game looks it up with platform::dataPath: "\img\back03".
    QString path() const { return u'\\' + folder + u'\\' + file; }
    // As reports and warnings name it: "img/back03".
    QString shown() const { return folder + u'/' + file; }
};

// The character picture's file name for character number n: "ed07", "oa05",
// "fo23", "ig99", "my115", ...
QString CharacterImageName(int16_t n);

DataName chapterName(int16_t chapter);    // dat\f02
// How a chapter is called on screen: "Chapter 0" (the prologue) to
// "Chapter 4", and "Epilogue" for chapter 5; the chapter title and the
// chapter select's buttons read so.
QString chapterCaption(int16_t chapter);
DataName backgroundName(int16_t n);       // img\back03
DataName eventPictureName(int16_t n);     // img\fibent03
DataName figureName(int16_t character);   // img\oa05
// The argument of a sound line is the whole file name, blanks included.
DataName soundName(QStringView argument); // snd\bell.wav

} // namespace script
