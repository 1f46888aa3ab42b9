#pragma once
// The entries of the folders that story names are looked up in, without
// regard to case. Each folder is listed once into an index and listed again
// only when it changes, so that a folder of 100,000 sounds costs one listing
// rather than one for every line that names a sound (the game's and the
// checker's lookups alike). Owns the indexes of the folders looked in.

#include <QHash>
#include <QString>

#include <ctime>

namespace platform {

class FolderIndex {
public:
    // The entry of `folder` whose name equals `name` without regard to case
    // (the first in name order where several do), or an empty text.
    QString find(const QString& folder, const QString& name);

    // How many times a folder was listed, for the tests that hold the
    // index to once a change.
    int listings() const { return m_listings; }

private:
    struct Listing {
        // What the folder was when it was listed: another folder at the
        // same path, or one whose entries changed, is listed again.
        dev_t device = 0;
        ino_t inode = 0;
        timespec modified{};
        timespec listedAt{};
        // Case-folded name -> the entry's own name (empty when the two are
        // the same, as they mostly are).
        QHash<QString, QString> entries;
    };

    void list(const QString& folder, Listing& listing);

    QHash<QString, Listing> m_folders;
    int m_listings = 0;
};

// The index the game and the checker share.
FolderIndex& folderIndex();

} // namespace platform
