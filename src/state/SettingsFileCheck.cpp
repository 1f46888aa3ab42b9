#include "state/SettingsFileCheck.h"

#include "platform/language/Language.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>

namespace state {
namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF");
const QString kSection = QStringLiteral("setting");
// Files put aside earlier are never written over; past this many the file
// is left where it is.
constexpr int kMaxAsideFiles = 99;

enum class Reading { Clean, SomeLinesAreNotSettings, NotSettings, Unreadable };

QString kindOf(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return platform::translate("state", "a folder");
        if (S_ISFIFO(st.st_mode))
            return platform::translate("state", "a FIFO");
        if (S_ISSOCK(st.st_mode))
            return platform::translate("state", "a socket");
        if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
            return platform::translate("state", "a device");
    }
    return platform::translate("state", "something other than a file");
}

// "<file>.bad", or "<file>.bad.2" and on when one is there already.
QString freeAsideName(const QString& path)
{
    for (int n = 1; n <= kMaxAsideFiles; ++n) {
        const QString name = path + QStringLiteral(".bad") + (n == 1 ? QString() : u'.' + QString::number(n));
        const QFileInfo info(name);
        if (!info.exists() && !info.isSymLink())
            return name;
    }
    return {};
}

// A rename, not a copy: whatever the path holds (a FIFO, a folder, 100 MB)
// moves as it is, unread.
bool moveAside(const QString& path, QString* aside, QString* why)
{
    *aside = freeAsideName(path);
    if (aside->isEmpty()) {
        *why = platform::translate("state", "%1 files are put aside beside it already").arg(kMaxAsideFiles);
        return false;
    }
    if (std::rename(QFile::encodeName(path).constData(), QFile::encodeName(*aside).constData()) != 0) {
        *why = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    return true;
}

bool copyAside(const QString& path, QString* aside, QString* why)
{
    *aside = freeAsideName(path);
    if (aside->isEmpty()) {
        *why = platform::translate("state", "%1 files are put aside beside it already").arg(kMaxAsideFiles);
        return false;
    }
    QFile file(path);
    if (!file.copy(*aside)) {
        *why = file.errorString();
        return false;
    }
    return true;
}

// Qt's reader finds most faults of a file only when a section is first read,
// so every section is read here, on a reader of its own.
Reading readingOfSettings(const QString& path, QString* why)
{
    QSettings probe(path, QSettings::IniFormat);
    probe.allKeys();
    if (probe.status() == QSettings::NoError)
        return Reading::Clean;
    if (probe.status() == QSettings::AccessError) {
        *why = platform::translate("state", "the settings reader could not open it");
        return Reading::Unreadable;
    }
    probe.beginGroup(kSection);
    return probe.childKeys().isEmpty() ? Reading::NotSettings : Reading::SomeLinesAreNotSettings;
}

// Qt's reader passes over a line that starts with ';' as a comment, and its
// writer leaves it out: to the player it is a line lost like any other.
bool holdsComments(const QByteArray& bytes)
{
    for (const QByteArray& line : bytes.split('\n')) {
        if (line.trimmed().startsWith(';'))
            return true;
    }
    return false;
}

Reading readingOf(const QString& path, QString* why)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *why = file.errorString();
        return Reading::Unreadable;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *why = file.errorString();
        return Reading::Unreadable;
    }
    Reading reading = Reading::Clean;
    if (!bytes.startsWith(kUtf8Bom)) {
        reading = readingOfSettings(path, why);
    } else {
        // Qt 6.4 skips a byte order mark, yet counts it as a line that is not
        // a setting when a section header follows it, as in every file
        // Notepad saves. The mark carries nothing, so the file is judged
        // without it.
        bytes.remove(0, kUtf8Bom.size());
        QTemporaryFile copy;
        const bool copied = copy.open() && copy.write(bytes) == bytes.size() && copy.flush();
        reading = readingOfSettings(copied ? copy.fileName() : path, why);
    }
    if (reading == Reading::Clean && holdsComments(bytes))
        return Reading::SomeLinesAreNotSettings;
    return reading;
}

SettingsFileCheck putAside(const QString& path, const QString& what)
{
    QString aside;
    QString why;
    if (!moveAside(path, &aside, &why))
        return {SettingsFileUse::Neither, platform::translate("state", "the settings file %1 %2, and it cannot be moved aside (%3); "
                                                         "defaults are used, and it is not written over")
                                              .arg(path, what, why)};
    return {SettingsFileUse::ReadAndWrite, platform::translate("state", "the settings file %1 %2; it was moved to %3, and a new "
                                                          "one is written from the defaults at the next save")
                                               .arg(path, what, aside)};
}

SettingsFileCheck keepCopy(const QString& path)
{
    QString aside;
    QString why;
    if (!copyAside(path, &aside, &why))
        return {SettingsFileUse::ReadOnly, platform::translate("state", "the settings file %1 has lines that are not settings, and "
                                                          "it cannot be copied aside (%2); its settings are used, "
                                                          "and it is not written over")
                                               .arg(path, why)};
    return {SettingsFileUse::ReadAndWrite, platform::translate("state", "the settings file %1 has lines that are not settings; "
                                                          "they are left out, and the next save drops them (the "
                                                          "file as it is now is kept in %2)")
                                               .arg(path, aside)};
}

} // namespace

SettingsFileCheck checkSettingsFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    // Opening a FIFO would wait for a writer that never comes, before the
    // first window shows: such paths are moved aside without being opened.
    if (!info.isFile())
        return putAside(path, platform::translate("state", "is %1").arg(kindOf(path)));
    if (info.size() > kMaxSettingsFileBytes)
        return putAside(path, platform::translate("state", "holds %1 bytes, far more than settings do").arg(info.size()));
    QString why;
    switch (readingOf(path, &why)) {
    case Reading::Clean:
        return {};
    case Reading::Unreadable:
        // It may well hold the player's progress: left as it is.
        return {SettingsFileUse::Neither, platform::translate("state", "the settings file %1 cannot be read (%2); defaults are "
                                                         "used, and it is not written over")
                                              .arg(path, why)};
    case Reading::NotSettings:
        return putAside(path, platform::translate("state", "does not read as settings"));
    case Reading::SomeLinesAreNotSettings:
        return keepCopy(path);
    }
    return {};
}

} // namespace state
