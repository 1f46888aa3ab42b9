#pragma once
// Which messages of a story the player has read, kept between runs in a
// small file of its own beside the story's settings file (".read" for
// ".ini"). A message is known by its chapter and the text of its script line,
// so a line edited since counts as unread wherever it stands, and a line
// moved by an edit above it still counts as read.
//
// The file is read at the first question, not before. New marks are written
// atomically every few messages and whenever save() is asked (a chapter's
// end, the game window's close): a crash or a full disk loses at most those
// few, and the settings file is never touched. A damaged or unreadable file
// is said once on standard error and counts as empty.

#include <QSet>
#include <QString>
#include <QStringView>

#include <cstdint>

namespace state {

class ReadMessages {
public:
    // Marks gathered before they are written.
    static constexpr int kSaveEvery = 5;

    // Whether new marks reach the file: not in a run that stores nothing,
    // which still reads what was read before.
    enum class Saving { On, Off };
    // `file`: where they are kept; empty keeps them for this object only.
    explicit ReadMessages(QString file, Saving saving = Saving::On);
    ~ReadMessages();
    ReadMessages(const ReadMessages&) = delete;
    ReadMessages& operator=(const ReadMessages&) = delete;

    // The file beside the settings file in use.
    static QString fileForSettings(const QString& settingsFile);

    bool isRead(int16_t chapter, QStringView line);
    void markRead(int16_t chapter, QStringView line);
    // Writes the marks not yet written.
    void save();

private:
    void load();
    static quint64 keyOf(int16_t chapter, QStringView line);

    QString m_file;
    bool m_saving;
    QSet<quint64> m_read;
    bool m_loaded = false;
    int m_unsaved = 0;
    bool m_saveFailed = false; // said once
};

} // namespace state
