#include "state/SettingsStore.h"

#include "diagnostics/Diagnostic.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStringList>

#include <memory>

namespace SettingsStore {
namespace {

const QString kGroup = QStringLiteral("setting");

QString& overridePath()
{
    static QString path;
    return path;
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

// One QSettings object for the whole run, so that a value whose save failed
// (read-only folder, full disk) is still what the game reads back.
std::unique_ptr<QSettings>& settingsHolder()
{
    static std::unique_ptr<QSettings> settings;
    return settings;
}

QSettings& settings()
{
    auto& holder = settingsHolder();
    if (!holder) {
        if (overridePath().isEmpty()) {
            holder = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                                 QStringLiteral("arnelia"), QStringLiteral("arnelia"));
        } else {
            holder = std::make_unique<QSettings>(overridePath(), QSettings::IniFormat);
        }
        if (holder->status() == QSettings::FormatError) {
            diag::report({diag::Kind::SettingsFile,
                          QStringLiteral("the settings file %1 cannot be read; "
                                         "its values are left alone and defaults are used where needed")
                              .arg(holder->fileName())});
        }
    }
    return *holder;
}

void warnSaveFailed(const QSettings& s)
{
    diag::report({diag::Kind::SettingsFile, QStringLiteral("the settings could not be saved to %1 "
                                                           "(folder not writable or disk full); the earlier file is kept")
                                                .arg(s.fileName())});
}

} // namespace

QString ReadValue(const QString& key, const QString& defaultText)
{
    QSettings& s = settings();
    const QString fullKey = kGroup + u'/' + key;
    if (!s.contains(fullKey))
        return defaultText;
    const QVariant value = s.value(fullKey);
    // An unquoted text with commas, as a hand-edited file may hold, comes
    // back from the INI reader as a list; put it together again.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(u',');
    return value.toString();
}

QString ReadValue(const QString& key, int defaultNumber)
{
    return ReadValue(key, QString::number(defaultNumber));
}

void WriteValue(const QString& key, const QString& text)
{
    QSettings& s = settings();
    s.setValue(kGroup + u'/' + key, text);
    clearStaleLock(s.fileName());
    s.sync();
    if (s.status() != QSettings::NoError)
        warnSaveFailed(s);
}

QString filePath()
{
    return settings().fileName();
}

void setFilePath(const QString& path)
{
    settingsHolder().reset();
    overridePath() = path;
}

} // namespace SettingsStore
