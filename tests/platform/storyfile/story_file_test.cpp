// Story files opened as a downloaded story folder demands: only regular
// files that lie inside the folder once symlinks are followed, opened
// without blocking and read no further than the caller takes.
#include "platform/storyfile/StoryFile.h"
#include "support/ChildProcess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using storyfile::StoryFile;
using storyfile::StoryPath;

namespace {

// Builds a new temporary tree for each test: a story folder holding one small file, and beside it
// a folder the story must not reach. The members are public because the functions in Refusal::make
// call link and at through a plain StoryFileTest reference.
class StoryFileTest : public ::testing::Test {
public:
    // The refusal cases call this again by hand in mid-test. That works because mkpath succeeds on
    // folders that already exist and write replaces a file's old content.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("story/img")));
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("story/dat")));
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("outside")));
        write(QStringLiteral("story/dat/f00"), "D\r\n");
        write(QStringLiteral("outside/secret"), "not the story's");
    }

    QString at(const QString& relative) const { return m_dir.filePath(relative); }
    QString story() const { return at(QStringLiteral("story")); }

    // Opening with WriteOnly empties an existing file first. A failed ASSERT leaves this helper
    // alone; the test that called it runs on with the failure recorded.
    void write(const QString& relative, const QByteArray& bytes) const
    {
        QFile file(at(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The target is stored as given, and a relative one is resolved from the folder the link lies
    // in: "../dat/f00" at story/img/relative leads to story/dat/f00.
    void link(const QString& target, const QString& relative) const
    {
        ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(at(relative)).constData()), 0);
    }

    // The parts are joined as they stand, so a ".." in the relative path reaches StoryFile::open
    // unresolved.
    diag::Checked<StoryFile> open(const QString& relative) const
    {
        return StoryFile::open({story(), story() + u'/' + relative});
    }

    QTemporaryDir m_dir;
};

// One way a story file can be refused, with the kind and wording of the problem expected for it.
struct Refusal {
    const char* name;
    std::function<void(const StoryFileTest&)> make; // what the story holds
    const char* path;                               // below the story folder
    diag::Kind kind;
    // A part of the message is enough, as it is looked for with contains; the rest may hold the
    // temporary folder's path, which changes with each run.
    const char* words;
};

TEST_F(StoryFileTest, ARegularFileInsideIsReadAsItIs)
{
    const diag::Checked<StoryFile> opened = open(QStringLiteral("dat/f00"));
    // The streamed text is evaluated when the assertion fails, so front() is not called on an
    // empty list of problems.
    ASSERT_TRUE(opened.clean()) << opened.problems.front().what.toStdString();
    EXPECT_EQ(opened.value.size(), 3);
    EXPECT_EQ(opened.value.readUpTo(100), QByteArray("D\r\n"));
    // The first byte comes back although the whole file was read just before: head does not go on
    // from where readUpTo ended.
    EXPECT_EQ(opened.value.head(1), QByteArray("D"));
}

TEST_F(StoryFileTest, SymlinksThatStayInsideAreFollowed)
{
    link(QStringLiteral("../dat/f00"), QStringLiteral("story/img/relative"));
    link(at(QStringLiteral("story/dat/f00")), QStringLiteral("story/img/absolute"));
    // Here the link is a folder in the middle of the path, not the file at its end.
    link(QStringLiteral("dat"), QStringLiteral("story/data"));
    for (const char* path : {"img/relative", "img/absolute", "data/f00"}) {
        SCOPED_TRACE(path);
        const diag::Checked<StoryFile> opened = open(QString::fromLatin1(path));
        ASSERT_TRUE(opened.clean()) << opened.problems.front().what.toStdString();
        EXPECT_EQ(opened.value.readUpTo(100), QByteArray("D\r\n"));
    }
}

TEST_F(StoryFileTest, WhatLeadsOutOrIsNoRegularFileIsRefusedByName)
{
    // Where two reasons fit, leading out comes first: snd/none does not exist and /dev/zero is a
    // device, yet both are expected as FileLeadsOut.
    const std::vector<Refusal> cases = {
        {"a symlink to a file outside",
         [](const StoryFileTest& t) { t.link(t.at(QStringLiteral("outside/secret")), QStringLiteral("story/img/back01")); },
         "img/back01", diag::Kind::FileLeadsOut, "it leads out of the story folder, to "},
        {"a relative symlink that climbs out",
         [](const StoryFileTest& t) { t.link(QStringLiteral("../../outside/secret"), QStringLiteral("story/img/back01")); },
         "img/back01", diag::Kind::FileLeadsOut, "it leads out of the story folder"},
        {"a symlink to /dev/zero",
         [](const StoryFileTest& t) { t.link(QStringLiteral("/dev/zero"), QStringLiteral("story/img/back01")); },
         "img/back01", diag::Kind::FileLeadsOut, "to /dev/zero"},
        {"a folder that is a symlink to one outside",
         [](const StoryFileTest& t) { t.link(t.at(QStringLiteral("outside")), QStringLiteral("story/snd")); }, "snd/secret",
         diag::Kind::FileLeadsOut, "it leads out of the story folder"},
        {"a missing file in a folder outside",
         [](const StoryFileTest& t) { t.link(t.at(QStringLiteral("outside")), QStringLiteral("story/snd")); }, "snd/none",
         diag::Kind::FileLeadsOut, "it leads out of the story folder"},
        {"a path with \"..\"", [](const StoryFileTest&) {}, "img/../../outside/secret", diag::Kind::FileLeadsOut,
         "it leads out of the story folder"},
        {"a FIFO",
         [](const StoryFileTest& t) {
             ASSERT_EQ(::mkfifo(QFile::encodeName(t.at(QStringLiteral("story/img/back01"))).constData(), 0600), 0);
         },
         "img/back01", diag::Kind::FileNotRegular, "it is a FIFO, not a regular file"},
        {"a folder", [](const StoryFileTest&) {}, "img", diag::Kind::FileNotRegular, "it is a folder, not a file"},
        {"nothing", [](const StoryFileTest&) {}, "img/back01", diag::Kind::FileMissing, "the file does not exist"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        // Several cases make the same img/back01, and symlink and mkfifo fail on a name already
        // taken, so each case starts from a story folder built anew.
        QDir(story()).removeRecursively();
        SetUp();
        c.make(*this);
        // In a child: a FIFO opened for reading in the usual way would
        // block until a writer came, for ever.
        const support::ChildOutcome outcome = support::runInChild(
            [&] {
                // The result leaves the child as a number that tells which check failed: 10 for
                // the count of problems or a file left open, 11 for the kind, 12 for the wording.
                const diag::Checked<StoryFile> opened = open(QString::fromLatin1(c.path));
                if (opened.problems.size() != 1 || opened.value.isOpen())
                    return 10;
                const diag::Diagnostic& why = opened.problems.front();
                if (why.kind != c.kind)
                    return 11;
                return why.what.contains(QString::fromLatin1(c.words)) ? 0 : 12;
            },
            0, 10);
        EXPECT_TRUE(outcome.exited && outcome.status == 0) << outcome.what();
    }
}

TEST_F(StoryFileTest, APathThatIsNotBelowTheFolderLeadsOut)
{
    // The file exists and is a regular one, and neither a link nor ".." is involved: its place
    // beside the story folder is reason enough to refuse it.
    const diag::Checked<StoryFile> opened = StoryFile::open({story(), at(QStringLiteral("outside/secret"))});
    ASSERT_EQ(opened.problems.size(), 1u);
    EXPECT_EQ(opened.problems.front().kind, diag::Kind::FileLeadsOut);
}

// As root, a story unpacked by tar can hold a device node; it is never read.
TEST_F(StoryFileTest, ADeviceInsideIsNoRegularFile)
{
    const QByteArray node = QFile::encodeName(at(QStringLiteral("story/img/back01")));
    if (::mknod(node.constData(), S_IFCHR | 0600, makedev(1, 5)) != 0)
        GTEST_SKIP() << "device nodes cannot be made here";
    // The node itself lies inside the story folder, so its type decides, unlike the link to
    // /dev/zero, which is refused for where it leads.
    const diag::Checked<StoryFile> opened = open(QStringLiteral("img/back01"));
    ASSERT_EQ(opened.problems.size(), 1u);
    EXPECT_EQ(opened.problems.front().kind, diag::Kind::FileNotRegular);
    EXPECT_EQ(opened.problems.front().what, QStringLiteral("it is a character device, not a regular file"));
}

TEST_F(StoryFileTest, AtMostTheLimitAndOneByteMoreAreRead)
{
    write(QStringLiteral("story/img/big"), QByteArray(1000, 'x'));
    const diag::Checked<StoryFile> opened = open(QStringLiteral("img/big"));
    ASSERT_TRUE(opened.clean());
    // The one byte beyond the limit tells a caller that the file is too long: 101 bytes for a
    // limit of 100. With a limit of 999 all 1000 bytes come, which also shows that each call reads
    // from the start.
    EXPECT_EQ(opened.value.readUpTo(100).size(), 101);
    EXPECT_EQ(opened.value.readUpTo(999).size(), 1000);
    EXPECT_EQ(opened.value.readUpTo(5000).size(), 1000);
    EXPECT_EQ(opened.value.head(10), QByteArray(10, 'x'));

    // A sparse gigabyte: its first bytes are read, and nothing more is held.
    const QString sparse = at(QStringLiteral("story/img/sparse"));
    write(QStringLiteral("story/img/sparse"), "BM");
    // Growing the file from 2 bytes to 1073741824 this way writes no data; the added part reads as
    // zeros.
    ASSERT_EQ(::truncate(QFile::encodeName(sparse).constData(), off_t(1) << 30), 0);
    const support::ChildOutcome outcome = support::runInChild(
        [&] {
            const diag::Checked<StoryFile> big = open(QStringLiteral("img/sparse"));
            // A limit of 1048576 must give 1048577 bytes, while size still reports the full
            // gigabyte.
            return big.clean() && big.value.size() == (qint64(1) << 30) && big.value.readUpTo(1 << 20).size() == (1 << 20) + 1
                       ? 0
                       : 1;
        },
        64LL << 20);
    EXPECT_TRUE(outcome.exited && outcome.status == 0) << outcome.what();
}

TEST_F(StoryFileTest, AMappedFileHoldsItsBytes)
{
    write(QStringLiteral("story/img/wave"), "RIFF....WAVE");
    diag::Checked<StoryFile> opened = open(QStringLiteral("img/wave"));
    ASSERT_TRUE(opened.clean());
    // The comparison covers length as well as content, so the mapping must show the file's 12
    // bytes and no padding after them.
    EXPECT_EQ(opened.value.mapped(), QByteArray("RIFF....WAVE"));
    // Moved, it keeps its mapping.
    StoryFile moved = std::move(opened.value);
    EXPECT_EQ(moved.mapped(), QByteArray("RIFF....WAVE"));
    // The object moved from must report itself closed, which leaves the file with one holder.
    EXPECT_FALSE(opened.value.isOpen());
}

} // namespace
