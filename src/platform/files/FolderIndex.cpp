#include "platform/files/FolderIndex.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace platform {
namespace {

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

void FolderIndex::list(const QString& folder, Listing& listing)
{
    ++m_listings;
    clock_gettime(CLOCK_REALTIME, &listing.listedAt);
    listing.entries.clear();
    // In name order, so that of several names that differ only in case the
    // first wins, as it did when each lookup read the folder itself.
    const QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    listing.entries.reserve(names.size());
    for (const QString& name : names) {
        const QString folded = name.toCaseFolded();
        if (!listing.entries.contains(folded))
            listing.entries.insert(folded, folded == name ? QString() : name);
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
