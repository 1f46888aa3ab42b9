#include "settings_fixture.h"

#include "diagnostics/Diagnostic.h"

#include <QDir>
#include <QFile>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>

#include <csignal>
#include <sys/resource.h>

namespace {

using SettingsStoreTest = SettingsFixture;

TEST_F(SettingsStoreTest, AbsentKeysGiveTheirDefault)
{
    EXPECT_EQ(SettingsStore::ReadValue(QStringLiteral("Chara_nm"), QStringLiteral("ロウェン")), QStringLiteral("ロウェン"));
    EXPECT_EQ(SettingsStore::ReadValue(QStringLiteral("Message_timer"), 3), QStringLiteral("3"));
    EXPECT_EQ(SettingsStore::ReadValue(QStringLiteral("Chapter_no"), 0), QStringLiteral("0"));
    EXPECT_FALSE(QFileInfo::exists(m_file)) << "reading must not create the file";
}

TEST_F(SettingsStoreTest, TextsRoundTripExactly)
{
    const QStringList texts = {QStringLiteral("  ロウェン  "), QStringLiteral("a,b"), QStringLiteral("\"quoted\""),
                               QStringLiteral("back\\slash"), QStringLiteral("＊＠"), QStringLiteral(""),
                               QStringLiteral("10"), QStringLiteral("semi;colon=equals")};
    for (const QString& text : texts) {
        SettingsStore::WriteValue(QStringLiteral("Chara_nm"), text);
        EXPECT_EQ(stored(QStringLiteral("Chara_nm")), text);
        SettingsStore::setFilePath(m_file); // read back through a fresh store
        EXPECT_EQ(SettingsStore::ReadValue(QStringLiteral("Chara_nm"), QString()), text);
    }
}

TEST_F(SettingsStoreTest, HandEditedCommasAreReadAsOneText)
{
    QDir().mkpath(QFileInfo(m_file).path());
    QFile file(m_file);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[setting]\nChara_nm2=a,b\n");
    file.close();
    SettingsStore::setFilePath(m_file);
    EXPECT_EQ(SettingsStore::ReadValue(QStringLiteral("Chara_nm2"), QString()), QStringLiteral("a,b"));
}

TEST_F(SettingsStoreTest, TheUsersFileLivesInTheConfigurationFolder)
{
    SettingsStore::setFilePath({});
    const QString path = SettingsStore::filePath();
    EXPECT_TRUE(path.endsWith(QStringLiteral("/arnelia/arnelia.ini"))) << path.toStdString();
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!config.isEmpty()) {
        EXPECT_TRUE(path.startsWith(config)) << path.toStdString();
    }
}

TEST_F(SettingsStoreTest, AFolderThatCannotBeMadeKeepsTheGameGoing)
{
    // The settings folder's place is taken by a plain file.
    QFile blocker(m_dir.filePath(QStringLiteral("arnelia")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    const diag::Collector problems;
    SettingsStore::WriteValue(QStringLiteral("Chapter_no"), QStringLiteral("2"));
    SettingsStore::WriteValue(QStringLiteral("Chara_nm"), QStringLiteral("ロウェン"));
    // Said once, with what happened: nothing was stored.
    ASSERT_EQ(problems.count(diag::Kind::SettingsFile), 1);
    const QString said = problems.problems().front().what;
    EXPECT_TRUE(said.contains(QStringLiteral("cannot be made"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("nothing is stored yet"))) << said.toStdString();
    // The value stays in force for the rest of the run.
    EXPECT_EQ(SettingsStore::ReadValue(QStringLiteral("Chapter_no"), 0), QStringLiteral("2"));

    // The player makes room; the next save stores both values, and says so.
    ASSERT_TRUE(blocker.remove());
    SettingsStore::WriteValue(QStringLiteral("Message_timer"), QStringLiteral("5"));
    ASSERT_EQ(problems.count(diag::Kind::SettingsFile), 2);
    EXPECT_TRUE(problems.problems().back().what.contains(QStringLiteral("saved to %1 again").arg(m_file)))
        << problems.problems().back().what.toStdString();
    EXPECT_EQ(stored(QStringLiteral("Chapter_no")), QStringLiteral("2"));
    EXPECT_EQ(stored(QStringLiteral("Message_timer")), QStringLiteral("5"));
}

// A game killed while it made the lock file leaves it empty; the next save
// must not sit waiting for it to grow old.
TEST_F(SettingsStoreTest, AnEmptyLockLeftByAKilledGameDoesNotHoldUpTheNextSave)
{
    SettingsStore::WriteValue(QStringLiteral("Chapter_no"), QStringLiteral("1"));
    QFile lock(m_file + QStringLiteral(".lock"));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.setFileTime(QDateTime::currentDateTime().addSecs(-5), QFileDevice::FileModificationTime);
    lock.close();

    QElapsedTimer clock;
    clock.start();
    SettingsStore::WriteValue(QStringLiteral("Chapter_no"), QStringLiteral("2"));
    EXPECT_LT(clock.elapsed(), 10000); // QSettings alone waits until the lock is 30 s old
    EXPECT_EQ(stored(QStringLiteral("Chapter_no")), QStringLiteral("2"));
    EXPECT_FALSE(QFileInfo::exists(m_file + QStringLiteral(".lock")));
}

// A full disk, made with a file size limit so that it works for every user:
// the earlier file must come through whole.
TEST_F(SettingsStoreTest, AFullDiskLeavesTheEarlierFileWhole)
{
    SettingsStore::WriteValue(QStringLiteral("Chapter_no"), QStringLiteral("3"));
    SettingsStore::WriteValue(QStringLiteral("Chara_nm"), QStringLiteral("ロウェン"));
    QFile before(m_file);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray original = before.readAll();
    before.close();

    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = old;
    tiny.rlim_cur = 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);

    // Collected, not printed: standard error would be cut short too.
    const diag::Collector problems;
    SettingsStore::WriteValue(QStringLiteral("Chara_nm"), QStringLiteral("a much longer name than the disk can hold"));
    SettingsStore::WriteValue(QStringLiteral("Chara_nm2"), QStringLiteral("another name the disk cannot hold"));

    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    ASSERT_EQ(problems.count(diag::Kind::SettingsFile), 1);
    const QString said = problems.problems().front().what;
    EXPECT_TRUE(said.contains(QStringLiteral("the file keeps what it held before"))) << said.toStdString();

    QFile after(m_file);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), original);
    const QStringList leftovers = QDir(QFileInfo(m_file).path()).entryList(QDir::Files);
    EXPECT_EQ(leftovers, QStringList{QStringLiteral("arnelia.ini")});
}

} // namespace
