// The game killed while it saves its settings: whenever the kill lands, the
// file on disk is a whole, readable settings file.
#include "state/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

TEST(SettingsKill, AKilledWriterNeverLeavesABrokenFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("arnelia/arnelia.ini"));
    QRandomGenerator random(20261222);

    for (int round = 0; round < 100; ++round) {
        QProcess writer;
        writer.start(QStringLiteral(ARNELIA_SETTINGS_WRITER), {file});
        ASSERT_TRUE(writer.waitForStarted());
        ASSERT_TRUE(writer.waitForReadyRead(10000));
        QThread::usleep(random.bounded(1000, 30000));
        writer.kill(); // SIGKILL
        writer.waitForFinished();

        ASSERT_TRUE(QFile::exists(file)) << "round " << round;
        // A new name each round: Qt keeps a file it has read by name, and
        // would take this round's file for the last one's if they matched in
        // size and time.
        const QString copy = dir.filePath(QStringLiteral("round-%1.ini").arg(round));
        ASSERT_TRUE(QFile::copy(file, copy)) << "round " << round;
        QSettings settings(copy, QSettings::IniFormat);
        // The writer said it was ready once it had saved every key, so a whole
        // file has them all, from this round or an earlier one.
        for (const char* key : {"Chapter_no", "Chara_nm", "Chara_nm2", "Message_speed", "Message_type",
                                "Message_timer", "Sound_use"}) {
            EXPECT_TRUE(settings.contains(QStringLiteral("setting/") + QLatin1String(key)))
                << "round " << round << " lost " << key;
        }
        EXPECT_TRUE(settings.value(QStringLiteral("setting/Chara_nm")).toString().startsWith(QStringLiteral("ロウェン")));
        // Qt's reader finds most faults of a file only as it reads each
        // section, so the status means something only now, with all read.
        settings.allKeys();
        EXPECT_EQ(settings.status(), QSettings::NoError) << "round " << round;
        QFile::remove(copy);
        const QStringList leftovers = QDir(dir.filePath(QStringLiteral("arnelia"))).entryList(QDir::Files);
        for (const QString& name : leftovers) {
            // A killed save may leave its temporary or lock file behind; the
            // next save clears a stale lock. The settings file itself is whole.
            EXPECT_TRUE(name == QLatin1String("arnelia.ini") || name.startsWith(QLatin1String("arnelia.ini.")))
                << name.toStdString();
        }
    }
}

} // namespace
