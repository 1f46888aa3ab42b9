#include "TempSettings.h"

#include "state/GameState.h"
#include "state/SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace support {

namespace {

// The store saves every write at once with fdatasync; the many games the
// tests play would spend most of their time waiting for the disk, so the
// folder lies in memory where the system has such a folder.
QString settingsBase()
{
    const QFileInfo memory(QStringLiteral("/dev/shm"));
    return memory.isDir() && memory.isWritable() ? memory.filePath() : QDir::tempPath();
}

} // namespace

TempSettings::TempSettings()
    : m_dir(std::make_unique<QTemporaryDir>(settingsBase() + QStringLiteral("/arnelia-settings-XXXXXX")))
{
    m_file = m_dir->filePath(QStringLiteral("arnelia/arnelia.ini"));
    SettingsStore::setFilePath(m_file);
}

TempSettings::~TempSettings()
{
    SettingsStore::setFilePath({});
}

QString TempSettings::stored(const QString& key) const
{
    QSettings file(m_file, QSettings::IniFormat);
    return file.value(QStringLiteral("setting/") + key, QStringLiteral("<absent>")).toString();
}

void TempSettings::store(const QString& key, const QString& text) const
{
    SettingsStore::WriteValue(key, text);
}

} // namespace support
