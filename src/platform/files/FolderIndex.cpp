#include "platform/files/FolderIndex.h"

#include <QFile>

#include <cstring>
#include <memory>

#include <dirent.h>
#include <sys/stat.h>

namespace platform {
namespace {

struct FolderCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};

bool operator==(const timespec& a, const timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// A folder's times are kept to the kernel's clock tick, so a change made in
// the tick the folder was listed in may leave its time as it was. A listing
// taken that close to the folder's last change is not trusted to say that a
// name is missing.
bool racy(const timespec& modified, const timespec& listedAt)
{
    return listedAt.tv_sec - modified.tv_sec < 2;
}

} // namespace

FolderIndex& folderIndex()
{
    static FolderIndex index;
    return index;
}

// Read straight from the folder, a name at a time: a listing of 100,000
// files through QDir would hold a file record for each while it sorts.
void FolderIndex::list(const QString& folder, Listing& listing)
{
    ++m_listings;
    clock_gettime(CLOCK_REALTIME, &listing.listedAt);
    listing.entries.clear();
    const std::unique_ptr<DIR, FolderCloser> dir(opendir(QFile::encodeName(folder).constData()));
    if (!dir)
        return;
    while (const dirent* entry = readdir(dir.get())) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        const QString name = QFile::decodeName(entry->d_name);
        const QString folded = name.toCaseFolded();
        const QString kept = folded == name ? QString() : name;
        // Of several names that differ only in case, the first in name order
        // wins, as when each lookup read the sorted folder itself.
        const auto known = listing.entries.find(folded);
        if (known == listing.entries.end())
            listing.entries.insert(folded, kept);
        else if (name < (known->isEmpty() ? folded : *known))
            *known = kept;
    }
}

QString FolderIndex::find(const QString& folder, const QString& name)
{
    struct stat now {};
    if (::stat(QFile::encodeName(folder).constData(), &now) != 0 || !S_ISDIR(now.st_mode)) {
        m_folders.remove(folder);
        return {};
    }
    Listing& listing = m_folders[folder];
    const bool changed = listing.device != now.st_dev || listing.inode != now.st_ino ||
                         !(listing.modified == now.st_mtim);
    if (changed) {
        listing.device = now.st_dev;
        listing.inode = now.st_ino;
        listing.modified = now.st_mtim;
        list(folder, listing);
    }
    const QString folded = name.toCaseFolded();
    auto found = listing.entries.constFind(folded);
    if (found == listing.entries.cend() && !changed && racy(listing.modified, listing.listedAt)) {
        list(folder, listing);
        found = listing.entries.constFind(folded);
    }
    if (found == listing.entries.cend())
        return {};
    return found->isEmpty() ? folded : *found;
}

} // namespace platform
