// The settings store reading an arbitrary file: the input is written as the
// store's INI file, and the game reads it the ways it does (LoadSettings,
// ReadProgress, ReadValue of every key in the section), then writes every
// value back and reads it again.
//
// Checked: the options LoadSettings leaves are ones the game has settings
// for, the progress lies in 0..5, and every text survives a WriteValue /
// ReadValue round trip unchanged.
#include "FuzzSupport.h"

#include "state/GameState.h"
#include "state/SettingsStore.h"

#include <QFile>
#include <QSettings>
#include <QStringList>

#include <cstddef>
#include <cstdint>

namespace {

const QStringList kGameKeys = {
    QStringLiteral("Chapter_no"),    QStringLiteral("Chara_nm"),     QStringLiteral("Chara_nm2"),
    QStringLiteral("Message_speed"), QStringLiteral("Message_type"), QStringLiteral("Message_timer"),
    QStringLiteral("Sound_use"),
};

// The keys of section "setting" as the file holds them, read apart from the
// store so that the store's own object is not disturbed.
QStringList keysInFile(const QString& path)
{
    QSettings file(path, QSettings::IniFormat);
    file.beginGroup(QStringLiteral("setting"));
    QStringList keys = file.childKeys();
    for (const QString& key : kGameKeys) {
        if (!keys.contains(key))
            keys << key;
    }
    return keys;
}

void checkState()
{
    const GameState& s = Module1::state;
    FUZZ_CHECK(s.Message_speed >= 0 && s.Message_speed <= 3, QString::number(s.Message_speed));
    FUZZ_CHECK(s.Message_type == 0 || s.Message_type == 1, QString::number(s.Message_type));
    FUZZ_CHECK(s.Message_timer >= 1 && s.Message_timer <= 10, QString::number(s.Message_timer));
    const int16_t progress = Module1::ReadProgress();
    FUZZ_CHECK(progress >= 0 && progress <= 5, QString::number(progress));
}

void checkRoundTrip(const QStringList& keys)
{
    const QString absent = QStringLiteral("\x01absent");
    for (const QString& key : keys) {
        const QString text = SettingsStore::ReadValue(key, absent);
        if (text == absent)
            continue;
        SettingsStore::WriteValue(key, text);
        const QString again = SettingsStore::ReadValue(key, absent);
        FUZZ_CHECK(again == text, QStringLiteral("key \"%1\": \"%2\" read back as \"%3\"").arg(key, text, again));
    }
}

} // namespace

// A value in QSettings' binary form ("@Variant(...)") makes Qt reserve room
// for as many elements as a corrupt count says, gigabytes at a time; when
// the reservation fails Qt leaves the value empty and goes on, and so must
// the sanitizer's allocator, or every such file would count as a crash.
// (libFuzzer's own limit on one allocation is lifted below for the same
// reason.)
extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=1";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::useDefaultFlags(argc, argv, {"-rss_limit_mb=3072", "-malloc_limit_mb=1048576"});
    fuzz::initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A new name for every input: QSettings caches files by name and could
    // otherwise take a file of the same size and time for the last one.
    static uint64_t serial = 0;
    const QString name = QStringLiteral("arnelia-%1.ini").arg(++serial);
    const QString path = fuzz::writeScratchFile(name, fuzz::bytesOf(data, size));
    const QStringList keys = keysInFile(path);
    SettingsStore::setFilePath(path);

    Module1::ResetNewGame();
    Module1::LoadSettings();
    checkState();
    for (const QString& key : keys)
        SettingsStore::ReadValue(key, QStringLiteral("default"));
    checkRoundTrip(keys);

    // The same again from the file as the store saved it.
    SettingsStore::setFilePath(path);
    Module1::LoadSettings();
    checkState();
    checkRoundTrip(keys);

    SettingsStore::setFilePath(fuzz::scratchFolder() + QStringLiteral("/config/arnelia.ini"));
    QFile::remove(path);
    return 0;
}
