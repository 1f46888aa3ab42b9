#include "state/SettingsStore.h"

#include "diagnostics/Diagnostic.h"
#include "platform/language/Language.h"
#include "state/SettingsFileCheck.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QStringList>

#include <memory>

#include <sys/stat.h>

namespace SettingsStore {
namespace {

const QString kGroup = QStringLiteral("setting");
// Less room than this on the disk is as good as none for a new file.
constexpr qint64 kNearlyFullBytes = 64 * 1024;

bool& keptInMemory()
{
    static bool on = false;
    return on;
}

QString& overridePath()
{
    static QString path;
    return path;
}

// Named here rather than through QSettings' user scope, which would also
// read fallback files the game never writes (~/.config/arnelia.ini, those in
// /etc/xdg), each opened before it could be looked at.
QString userFilePath()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(config).absoluteFilePath(QStringLiteral("arnelia/arnelia.ini"));
}

void report(const QString& what)
{
    diag::report(diag::Diagnostic{diag::Kind::SettingsFile, what});
}

// A game killed in the instant it creates the settings' lock file leaves an
// empty one behind, which QSettings would wait 30 seconds to call stale,
// freezing the game at its next save. Nobody holds an empty lock for more
// than a moment, so one older than two seconds is cleared here first.
void clearStaleLock(const QString& settingsFile)
{
    const QString lockPath = settingsFile + QStringLiteral(".lock");
    if (!QFileInfo::exists(lockPath))
        return;
    QLockFile probe(lockPath);
    probe.setStaleLockTime(2000);
    if (probe.tryLock(2500))
        probe.unlock();
}

// Which file the path names. A save writes a new file beside the old one and
// renames it over it, so a new file at the path is the rename having been
// made: what decides that a save succeeded. (QSettings' own status cannot:
// it keeps the first error it met for the rest of its life, a format error
// of the file it read among them.)
struct FileIdentity {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;

    bool operator==(const FileIdentity&) const = default;
};

FileIdentity identityOf(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return {true, st.st_dev, st.st_ino};
}

// The store's file and what it may do with it, for the whole run: one
// QSettings object, so that a value whose save failed (read-only folder,
// full disk) is still what the game reads back.
class Store {
public:
    explicit Store(const QString& path);

    QString read(const QString& key, const QString& defaultText) const;
    void write(const QString& key, const QString& text);
    const QString& path() const { return m_path; }

private:
    void save();
    QString whySaveFailed() const;

    QString m_path;
    state::SettingsFileUse m_use;
    std::unique_ptr<QSettings> m_file; // null when the file is not read
    QHash<QString, QString> m_unsaved; // what was set when the file is not written
    bool m_saveFailing = false;        // said so, and no save has worked since
};

Store::Store(const QString& path) : m_path(path)
{
    const state::SettingsFileCheck check = state::checkSettingsFile(path);
    if (!check.said.isEmpty())
        report(check.said);
    m_use = check.use;
    if (m_use != state::SettingsFileUse::Neither)
        m_file = std::make_unique<QSettings>(path, QSettings::IniFormat);
}

QString Store::read(const QString& key, const QString& defaultText) const
{
    const auto unsaved = m_unsaved.constFind(key);
    if (unsaved != m_unsaved.cend())
        return *unsaved;
    const QString fullKey = kGroup + u'/' + key;
    if (!m_file || !m_file->contains(fullKey))
        return defaultText;
    const QVariant value = m_file->value(fullKey);
    // An unquoted text with commas, as a hand-edited file may hold, comes
    // back from the INI reader as a list; put it together again.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(u',');
    return value.toString();
}

void Store::write(const QString& key, const QString& text)
{
    // A file that is not written this run was said so when it was opened.
    if (m_use != state::SettingsFileUse::ReadAndWrite || keptInMemory()) {
        m_unsaved.insert(key, text);
        return;
    }
    m_file->setValue(kGroup + u'/' + key, text);
    save();
}

void Store::save()
{
    clearStaleLock(m_path);
    const FileIdentity before = identityOf(m_path);
    m_file->sync();
    const FileIdentity after = identityOf(m_path);
    const bool saved = after.exists && after != before;
    // Said when saving stops working and when it works again, not at every
    // save in between.
    if (saved && m_saveFailing)
        report(platform::translate("state", "the settings are saved to %1 again").arg(m_path));
    if (!saved && !m_saveFailing)
        report(platform::translate("state", "the settings could not be saved to %1 (%2); %3, and the game goes on with the new "
                              "values until it ends")
                   .arg(m_path, whySaveFailed(),
                        before.exists ? platform::translate("state", "the file keeps what it held before")
                                      : platform::translate("state", "nothing is stored yet")));
    m_saveFailing = !saved;
}

// QSettings says only that the save failed; the reason is looked for here.
QString Store::whySaveFailed() const
{
    const QFileInfo folder(QFileInfo(m_path).absolutePath());
    if (!folder.isDir())
        return platform::translate("state", "its folder %1 cannot be made").arg(folder.filePath());
    if (!folder.isWritable())
        return platform::translate("state", "its folder %1 is not writable").arg(folder.filePath());
    const QFileInfo file(m_path);
    if (file.exists() && !file.isWritable())
        return platform::translate("state", "the file is read-only");
    const QStorageInfo disk(folder.filePath());
    if (disk.isValid() && disk.bytesAvailable() < kNearlyFullBytes)
        return platform::translate("state", "the disk is full");
    return platform::translate("state", "the new file could not be written");
}

std::unique_ptr<Store>& storeHolder()
{
    static std::unique_ptr<Store> store;
    return store;
}

Store& store()
{
    auto& holder = storeHolder();
    if (!holder)
        holder = std::make_unique<Store>(overridePath().isEmpty() ? userFilePath() : overridePath());
    return *holder;
}

} // namespace

QString ReadValue(const QString& key, const QString& defaultText)
{
    return store().read(key, defaultText);
}

QString ReadValue(const QString& key, int defaultNumber)
{
    return ReadValue(key, QString::number(defaultNumber));
}

void WriteValue(const QString& key, const QString& text)
{
    store().write(key, text);
}

void setKeptInMemory(bool on)
{
    keptInMemory() = on;
}

bool isKeptInMemory()
{
    return keptInMemory();
}

QString filePath()
{
    return store().path();
}

void setFilePath(const QString& path)
{
    storeHolder().reset();
    overridePath() = path;
}

} // namespace SettingsStore
