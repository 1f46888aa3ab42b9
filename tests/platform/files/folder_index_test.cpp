// Names looked up without regard to case in a folder of 100,000 files: the
// folder is listed once into an index, not once a lookup, and again only
// when it changes; the game's lookups and the checker's share it.
#include "check/ScriptCheck.h"
#include "platform/files/DataPath.h"
#include "platform/files/FolderIndex.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kFiles = 100000;

// Long after the folder last changed (an hour by default), past the clock
// tick of that change.
void settle(const QString& folder, int secondsAgo = 3600)
{
    const timespec then[2] = {{time(nullptr) - secondsAgo, 0}, {time(nullptr) - secondsAgo, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(folder).constData(), then, 0), 0);
}

// The 100,000 files are made once for all the cases; each case adds only
// names of its own.
class FolderIndexTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_dir = std::make_unique<QTemporaryDir>();
        QDir(s_dir->path()).mkpath(QStringLiteral("snd"));
        QDir(s_dir->path()).mkpath(QStringLiteral("dat"));
        const QByteArray snd = QFile::encodeName(s_dir->filePath(QStringLiteral("snd")));
        for (int i = 0; i < kFiles; ++i) {
            const QByteArray name = snd + "/Sound" + QByteArray::number(i) + ".WAV";
            const int fd = ::open(name.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
            if (fd >= 0)
                ::close(fd);
        }
    }
    static void TearDownTestSuite() { s_dir.reset(); }

    void SetUp() override
    {
        ASSERT_TRUE(s_dir->isValid());
        ASSERT_TRUE(QFile::exists(s_dir->filePath(QStringLiteral("snd/Sound%1.WAV").arg(kFiles - 1))));
        settle(s_dir->filePath(QStringLiteral("snd")));
        settle(s_dir->filePath(QStringLiteral("dat")));
        platform::setProgramFolder(s_dir->path());
    }
    void TearDown() override { platform::setProgramFolder({}); }

    static QString at(const QString& relative) { return s_dir->filePath(relative); }
    static void touch(const QString& relative)
    {
        QFile file(at(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    static inline std::unique_ptr<QTemporaryDir> s_dir;
};

TEST_F(FolderIndexTest, AFolderIsListedOnceForManyLookups)
{
    const int before = platform::folderIndex().listings();
    for (int i = 0; i < 200; ++i) {
        const QString missing = QStringLiteral("\\snd\\missing%1.wav").arg(i);
        EXPECT_EQ(platform::dataPath(missing), at(QStringLiteral("snd/missing%1.wav").arg(i)));
    }
    for (int i = 0; i < kFiles; i += 2000)
        EXPECT_EQ(platform::dataPath(QStringLiteral("\\snd\\sound%1.wav").arg(i)),
                  at(QStringLiteral("snd/Sound%1.WAV").arg(i)));
    EXPECT_EQ(platform::folderIndex().listings() - before, 1);
}

TEST_F(FolderIndexTest, AChangedFolderIsListedAgain)
{
    EXPECT_EQ(platform::dataPath(QStringLiteral("\\snd\\extra.wav")), at(QStringLiteral("snd/extra.wav")));
    const int before = platform::folderIndex().listings();
    touch(QStringLiteral("snd/Extra.Wav"));
    EXPECT_EQ(platform::dataPath(QStringLiteral("\\snd\\EXTRA.wav")), at(QStringLiteral("snd/Extra.Wav")));
    EXPECT_EQ(platform::folderIndex().listings() - before, 1);
    // Just after a change the index is not trusted to say a name is missing
    // (the folder's time moves in clock ticks): a file added in the same
    // tick is still found.
    touch(QStringLiteral("snd/Again.Wav"));
    EXPECT_EQ(platform::dataPath(QStringLiteral("\\snd\\again.wav")), at(QStringLiteral("snd/Again.Wav")));
}

TEST_F(FolderIndexTest, OfSeveralNamesThatDifferInCaseTheFirstInNameOrderIsFound)
{
    touch(QStringLiteral("snd/b.wav"));
    touch(QStringLiteral("snd/B.wav"));
    settle(at(QStringLiteral("snd")));
    EXPECT_EQ(platform::dataPath(QStringLiteral("\\snd\\b.WAV")), at(QStringLiteral("snd/B.wav")));
}

TEST_F(FolderIndexTest, TheCheckerListsTheFolderOnceForAllItsLines)
{
    QByteArray script;
    for (int i = 0; i < 300; ++i)
        script += "2,missing" + QByteArray::number(i) + ".wav\r\n";
    QFile chapter(at(QStringLiteral("dat/f00")));
    ASSERT_TRUE(chapter.open(QIODevice::WriteOnly));
    chapter.write(script);
    chapter.close();
    settle(at(QStringLiteral("dat")));
    // A folder changed since the game last looked: listed again, once.
    touch(QStringLiteral("snd/Checked.wav"));
    settle(at(QStringLiteral("snd")), 7200);
    const int before = platform::folderIndex().listings();
    const check::CheckReport report = check::checkStory(s_dir->path());
    EXPECT_GE(report.problemCount(), 300);
    // snd once, dat, whose chapters f01 to f05 are missing, and img, where
    // the note of unused files looks for what the lines name.
    EXPECT_EQ(platform::folderIndex().listings() - before, 3);
}

} // namespace
