// Settings files the game did not write: hand-edited ones with faults, and
// ones a story folder's downloader or a full disk could leave (noise, a FIFO,
// a folder, 100 MB). For each: what is read, what the player is told (once),
// and what the file holds after the game saves. Nothing that could still
// hold the player's progress is lost.
#include "settings_fixture.h"

#include "diagnostics/Diagnostic.h"
#include "state/SettingsFileCheck.h"
#include "support/ResourceLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using SettingsFileTest = SettingsFixture;

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

bool put(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() && file.flush();
}

QString said(const diag::Collector& problems)
{
    QStringList sentences;
    for (const diag::Diagnostic& problem : problems.problems())
        sentences << problem.what;
    return sentences.join(QStringLiteral(" | "));
}

const QByteArray kRead = "[setting]\nChapter_no=3\nChara_nm=abc\n";
const QByteArray kReadAndSaved = "[setting]\nChapter_no=3\nChara_nm=abc\nMessage_speed=2\n";
const QByteArray kOnlySaved = "[setting]\nMessage_speed=2\n";

TEST_F(SettingsFileTest, MalformedFilesAreReadSaidOfOnceAndKeptWhereTheyCouldHoldProgress)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* chapter; // Chapter_no as read
        const char* hero;    // Chara_nm as read
        const char* said;    // a part of the one sentence said, or null for silence
        QByteArray saved;    // the whole file after Message_speed 2 is saved
        bool keptAside;      // the file as it was is in <file>.bad
    };
    const Case cases[] = {
        {"stray-line", "[setting]\nChapter_no=3\nstray line\nChara_nm=abc\n", "3", "abc",
         "has lines that are not settings", kReadAndSaved, true},
        {"unclosed-header", "[setting\nChapter_no=3\nChara_nm=abc\n", "3", "abc", "has lines that are not settings",
         kReadAndSaved, true},
        {"hash-comment", "# my progress\n" + kRead, "3", "abc", "has lines that are not settings", kReadAndSaved, true},
        {"binary-garbage", QByteArray("\x89\x01\xff\x00zz\n\x13[q\x02", 11), "0", "ロウェン", "does not read as settings",
         kOnlySaved, true},
        {"empty", "", "0", "ロウェン", nullptr, kOnlySaved, false},
        {"byte-order-mark", "\xEF\xBB\xBF" + kRead, "3", "abc", nullptr, kReadAndSaved, false},
        {"mark-and-stray-line", "\xEF\xBB\xBF" + kRead + "stray\n", "3", "abc", "has lines that are not settings",
         kReadAndSaved, true},
        // Qt's reader takes it for a comment, and its writer drops it.
        {"semicolon-comment", "; my progress\n" + kRead, "3", "abc", "has lines that are not settings",
         kReadAndSaved, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A file of its own for each case: Qt keeps files it has read by name.
        const QString path = m_dir.filePath(QStringLiteral("arnelia/%1.ini").arg(QLatin1String(c.name)));
        ASSERT_TRUE(put(path, c.bytes));
        SettingsStore::setFilePath(path);
        const diag::Collector problems;

        EXPECT_EQ(SettingsStore::ReadValue(QStringLiteral("Chapter_no"), 0), QString::fromUtf8(c.chapter));
        EXPECT_EQ(SettingsStore::ReadValue(QStringLiteral("Chara_nm"), QStringLiteral("ロウェン")),
                  QString::fromUtf8(c.hero));
        for (int save = 0; save < 3; ++save)
            SettingsStore::WriteValue(QStringLiteral("Message_speed"), QStringLiteral("2"));

        EXPECT_EQ(problems.count(diag::Kind::SettingsFile), c.said ? 1 : 0) << said(problems).toStdString();
        EXPECT_EQ(problems.problems().size(), problems.count(diag::Kind::SettingsFile)) << said(problems).toStdString();
        if (c.said) {
            EXPECT_TRUE(said(problems).contains(QLatin1String(c.said))) << said(problems).toStdString();
            EXPECT_TRUE(said(problems).contains(path + QStringLiteral(".bad"))) << said(problems).toStdString();
        }
        EXPECT_EQ(contents(path), c.saved);
        EXPECT_EQ(contents(path + QStringLiteral(".bad")), c.keptAside ? c.bytes : QByteArray("<none>"));
    }
}

// A file put aside earlier is never written over; past the last free name
// the file stays where it is and is not saved over either.
TEST_F(SettingsFileTest, FilesPutAsideBeforeAreNeverWrittenOver)
{
    const QByteArray noise("\x01\x02\x03", 3);
    ASSERT_TRUE(put(m_file, noise));
    ASSERT_TRUE(put(m_file + QStringLiteral(".bad"), "earlier"));
    {
        SettingsStore::setFilePath(m_file);
        const diag::Collector problems;
        SettingsStore::WriteValue(QStringLiteral("Chapter_no"), QStringLiteral("1"));
        EXPECT_TRUE(said(problems).contains(m_file + QStringLiteral(".bad.2"))) << said(problems).toStdString();
        EXPECT_EQ(contents(m_file + QStringLiteral(".bad")), "earlier");
        EXPECT_EQ(contents(m_file + QStringLiteral(".bad.2")), noise);
        EXPECT_EQ(contents(m_file), "[setting]\nChapter_no=1\n");
    }

    ASSERT_TRUE(put(m_file, noise));
    for (int n = 3; n <= 99; ++n)
        ASSERT_TRUE(put(m_file + QStringLiteral(".bad.%1").arg(n), "earlier"));
    SettingsStore::setFilePath(m_file);
    const diag::Collector problems;
    EXPECT_EQ(SettingsStore::ReadValue(QStringLiteral("Chapter_no"), 0), QStringLiteral("0"));
    SettingsStore::WriteValue(QStringLiteral("Chapter_no"), QStringLiteral("4"));
    EXPECT_EQ(SettingsStore::ReadValue(QStringLiteral("Chapter_no"), 0), QStringLiteral("4"));
    EXPECT_EQ(problems.count(diag::Kind::SettingsFile), 1) << said(problems).toStdString();
    EXPECT_TRUE(said(problems).contains(QStringLiteral("cannot be moved aside"))) << said(problems).toStdString();
    EXPECT_EQ(contents(m_file), noise);
}

// 100 MB (a sparse file: only its size matters) is moved aside unread, and
// the chapter's end saves seven values without a word more.
TEST_F(SettingsFileTest, AFileFarLargerThanSettingsIsMovedAsideUnread)
{
    QDir().mkpath(QFileInfo(m_file).path());
    QFile huge(m_file);
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(100 * 1024 * 1024));
    huge.close();

    const diag::Collector problems;
    EXPECT_EQ(Module1::ReadProgress(), 0);
    Module1::ResetNewGame();
    Module1::WriteProgress(1);
    Module1::StoreSettings();

    EXPECT_EQ(problems.count(diag::Kind::SettingsFile), 1) << said(problems).toStdString();
    EXPECT_TRUE(said(problems).contains(QStringLiteral("far more than settings do"))) << said(problems).toStdString();
    EXPECT_EQ(QFileInfo(m_file + QStringLiteral(".bad")).size(), 100 * 1024 * 1024);
    EXPECT_LT(QFileInfo(m_file).size(), 1024);
    EXPECT_EQ(stored(QStringLiteral("Chapter_no")), QStringLiteral("1"));
}

TEST_F(SettingsFileTest, NoiseThatFitsTheSizeIsMovedAsideToo)
{
    QByteArray noise(512 * 1024, '\0');
    QRandomGenerator random(20261222);
    random.fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    ASSERT_LE(noise.size(), state::kMaxSettingsFileBytes);
    ASSERT_TRUE(put(m_file, noise));

    const diag::Collector problems;
    Module1::LoadSettings();
    Module1::StoreSettings();
    EXPECT_EQ(problems.count(diag::Kind::SettingsFile), 1) << said(problems).toStdString();
    EXPECT_EQ(contents(m_file + QStringLiteral(".bad")), noise);
    EXPECT_EQ(stored(QStringLiteral("Message_timer")), QStringLiteral("3"));
}

// Opening a FIFO to read waits for a writer. A watcher opens a second name of
// the same FIFO for writing without blocking, which works only while someone
// holds it open to read: it sees the store's open if there is one, and lets
// it go on so that the test fails instead of hanging.
TEST_F(SettingsFileTest, AFifoIsMovedAsideWithoutBeingOpened)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(m_file).path()));
    const QByteArray fifo = QFile::encodeName(m_file);
    ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
    const QByteArray watched = QFile::encodeName(m_dir.filePath(QStringLiteral("watched")));
    ASSERT_EQ(link(fifo.constData(), watched.constData()), 0);
    std::atomic<bool> done{false};
    std::atomic<bool> opened{false};
    std::thread watcher([&] {
        while (!done) {
            const int fd = open(watched.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                opened = true;
                close(fd);
            }
            usleep(2000);
        }
    });

    const diag::Collector problems;
    EXPECT_EQ(SettingsStore::ReadValue(QStringLiteral("Chapter_no"), 0), QStringLiteral("0"));
    SettingsStore::WriteValue(QStringLiteral("Chapter_no"), QStringLiteral("1"));
    done = true;
    watcher.join();

    EXPECT_FALSE(opened) << "the store opened the FIFO";
    EXPECT_EQ(problems.count(diag::Kind::SettingsFile), 1) << said(problems).toStdString();
    EXPECT_TRUE(said(problems).contains(QStringLiteral("is a FIFO"))) << said(problems).toStdString();
    EXPECT_TRUE(QFileInfo(m_file).isFile());
    EXPECT_EQ(stored(QStringLiteral("Chapter_no")), QStringLiteral("1"));
    struct stat aside {};
    ASSERT_EQ(stat(QFile::encodeName(m_file + QStringLiteral(".bad")).constData(), &aside), 0);
    EXPECT_TRUE(S_ISFIFO(aside.st_mode));
}

TEST_F(SettingsFileTest, AFolderInTheFilesPlaceIsMovedAsideWithWhatItHolds)
{
    ASSERT_TRUE(put(m_file + QStringLiteral("/inside"), "kept"));
    const diag::Collector problems;
    SettingsStore::WriteValue(QStringLiteral("Chapter_no"), QStringLiteral("2"));
    EXPECT_EQ(problems.count(diag::Kind::SettingsFile), 1) << said(problems).toStdString();
    EXPECT_TRUE(said(problems).contains(QStringLiteral("is a folder"))) << said(problems).toStdString();
    EXPECT_EQ(contents(m_file + QStringLiteral(".bad/inside")), "kept");
    EXPECT_EQ(stored(QStringLiteral("Chapter_no")), QStringLiteral("2"));
}

// A file that cannot be opened may hold the player's progress: it is left
// alone and never saved over. (The open-file limit makes it fail for root
// too, who can read anything else.)
TEST_F(SettingsFileTest, AFileThatCannotBeReadIsNeverWrittenOver)
{
    ASSERT_TRUE(put(m_file, kRead));
    const diag::Collector problems;
    {
        const support::ResourceLimitGuard noMoreFiles(RLIMIT_NOFILE, support::lowestFreeDescriptor());
        ASSERT_TRUE(noMoreFiles.isValid());
        EXPECT_EQ(SettingsStore::ReadValue(QStringLiteral("Chapter_no"), 0), QStringLiteral("0"));
    }
    SettingsStore::WriteValue(QStringLiteral("Chapter_no"), QStringLiteral("1"));
    SettingsStore::WriteValue(QStringLiteral("Chapter_no"), QStringLiteral("2"));
    EXPECT_EQ(SettingsStore::ReadValue(QStringLiteral("Chapter_no"), 0), QStringLiteral("2"));
    EXPECT_EQ(problems.count(diag::Kind::SettingsFile), 1) << said(problems).toStdString();
    EXPECT_TRUE(said(problems).contains(QStringLiteral("cannot be read"))) << said(problems).toStdString();
    EXPECT_EQ(contents(m_file), kRead);
}

// Lines that are not settings, in a folder where no copy can be made (a full
// disk): the settings are read, and the file is not saved over.
TEST_F(SettingsFileTest, AFileThatCannotBeCopiedAsideIsReadButNotSavedOver)
{
    const QByteArray stray = kRead + "stray line\n";
    ASSERT_TRUE(put(m_file, stray));
    const diag::Collector problems;
    {
        const support::ResourceLimitGuard fullDisk(RLIMIT_FSIZE, 8);
        ASSERT_TRUE(fullDisk.isValid());
        EXPECT_EQ(SettingsStore::ReadValue(QStringLiteral("Chapter_no"), 0), QStringLiteral("3"));
    }
    SettingsStore::WriteValue(QStringLiteral("Chapter_no"), QStringLiteral("4"));
    EXPECT_EQ(SettingsStore::ReadValue(QStringLiteral("Chapter_no"), 0), QStringLiteral("4"));
    EXPECT_EQ(SettingsStore::ReadValue(QStringLiteral("Chara_nm"), QString()), QStringLiteral("abc"));
    EXPECT_EQ(problems.count(diag::Kind::SettingsFile), 1) << said(problems).toStdString();
    EXPECT_TRUE(said(problems).contains(QStringLiteral("cannot be copied aside"))) << said(problems).toStdString();
    EXPECT_EQ(contents(m_file), stray);
    EXPECT_FALSE(QFileInfo::exists(m_file + QStringLiteral(".bad")));
}

} // namespace
