// The files the game keeps beside a story's settings file: the messages read
// and the place a chapter was left at. Real files in a temporary folder.
#include "state/ReadMessages.h"
#include "state/ReadingPlace.h"
#include "support/Problems.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Exercises the two files kept beside a story's settings file: the marks of messages read, and the
// one place where reading stopped. Both paths are derived from `settingsFile()`, which is itself
// never created here. The tests write through one object and read through a fresh one, so that an
// answer must come from the disk and not from memory. Damaged content is put in place with
// `write`, and a `diag::Collector` set up before the load counts what is reported. The last test
// runs a separate writer process and kills it in the middle of its work.
class ReadingFiles : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString settingsFile() const { return m_dir.filePath(QStringLiteral("arnelia/arnelia.ini")); }
    QString readFile() const { return state::ReadMessages::fileForSettings(settingsFile()); }
    QString placeFile() const { return state::ReadingPlaces::fileForSettings(settingsFile()); }
    // An ASSERT leaves only this helper, not the test that called it: after a failed write the
    // test is marked failed but runs on. Opening with WriteOnly also truncates, so a loop can
    // reuse one path without remains of the case before.
    void write(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QTemporaryDir m_dir;
};

TEST_F(ReadingFiles, TheyLieBesideTheSettingsFileUnderNamesOfTheirOwn)
{
    EXPECT_EQ(readFile(), m_dir.filePath(QStringLiteral("arnelia/arnelia.read")));
    EXPECT_EQ(placeFile(), m_dir.filePath(QStringLiteral("arnelia/arnelia.place")));
    // Only the extension changes; the hex digits that tell two story folders of one name apart
    // stay, so their read marks stay apart too.
    EXPECT_EQ(state::ReadMessages::fileForSettings(QStringLiteral("/c/stories/My_Story-1a2b3c4d.ini")),
              QStringLiteral("/c/stories/My_Story-1a2b3c4d.read"));
}

// Known by chapter and line text: an edited line is unread wherever it is,
// the same line in another chapter is another message.
TEST_F(ReadingFiles, MessagesAreKnownByChapterAndTextAcrossRuns)
{
    {
        // The inner block ends this object before `again` loads the file, so the marks can only
        // have come from disk.
        state::ReadMessages read(readFile());
        EXPECT_FALSE(read.isRead(1, u"8,1,＠,「こんにちは」"));
        read.markRead(1, u"8,1,＠,「こんにちは」");
        read.markRead(2, u"9,0,,雨が降っている。");
        EXPECT_TRUE(read.isRead(1, u"8,1,＠,「こんにちは」"));
    } // saved as it goes
    state::ReadMessages again(readFile());
    EXPECT_TRUE(again.isRead(1, u"8,1,＠,「こんにちは」"));
    EXPECT_TRUE(again.isRead(2, u"9,0,,雨が降っている。"));
    EXPECT_FALSE(again.isRead(1, u"8,1,＠,「こんばんは」"));
    EXPECT_FALSE(again.isRead(2, u"8,1,＠,「こんにちは」"));
    EXPECT_FALSE(QFileInfo::exists(settingsFile())) << "the settings file is never written";
}

// A crash loses at most the marks since the last save, never the file.
TEST_F(ReadingFiles, MarksReachTheFileEveryFewMessages)
{
    auto read = std::make_unique<state::ReadMessages>(readFile());
    // Each text is different, so this makes kSaveEvery - 1 separate marks, one short of a save.
    // The next mark completes the count, and the file must appear while `read` is still alive,
    // without help from its destructor.
    for (int i = 0; i < state::ReadMessages::kSaveEvery - 1; ++i)
        read->markRead(0, QStringLiteral("8,1,,%1").arg(i));
    EXPECT_FALSE(QFileInfo::exists(readFile()));
    read->markRead(0, QStringLiteral("8,1,,last"));
    ASSERT_TRUE(QFileInfo::exists(readFile()));
    EXPECT_TRUE(state::ReadMessages(readFile()).isRead(0, u"8,1,,last"));
}

TEST_F(ReadingFiles, ADamagedFileIsSaidOnceAndCountsAsEmpty)
{
    // The third case has a well-formed mark before the bad line: one bad line condemns the whole
    // file, not just itself.
    const struct {
        const char* name;
        QByteArray bytes;
    } kCases[] = {
        {"garbage", QByteArray("\x01\x02\xff binary garbage\n", 20)},
        {"another header", "arnelia read messages 9\n0123456789abcdef\n"},
        {"a bad mark", "arnelia read messages 1\n0123456789abcdef\nnot a mark\n"},
        {"a short mark", "arnelia read messages 1\n0123\n"},
    };
    for (const auto& c : kCases) {
        write(readFile(), c.bytes);
        const diag::Collector problems;
        state::ReadMessages read(readFile());
        EXPECT_FALSE(read.isRead(0, u"8,1,,a")) << c.name;
        // A second question must not report the damage again; the count below stays at 1.
        EXPECT_FALSE(read.isRead(0, u"8,1,,b")) << c.name;
        EXPECT_EQ(problems.count(diag::Kind::SettingsFile), 1) << c.name;
    }
}

// Not regular files: neither read (a FIFO would hang the game) nor taken.
TEST_F(ReadingFiles, OnlyARegularFileOfReasonableSizeIsRead)
{
    QDir().mkpath(QFileInfo(readFile()).path());
    ASSERT_EQ(mkfifo(QFile::encodeName(readFile()).constData(), 0600), 0);
    {
        const diag::Collector problems;
        state::ReadMessages read(readFile());
        EXPECT_FALSE(read.isRead(0, u"8,1,,a"));
        EXPECT_EQ(problems.count(diag::Kind::SettingsFile), 1);
    }
    // Clears the FIFO away. The place file is tried next with a folder in its position, under a
    // new collector, so each kind is counted by itself.
    QFile::remove(readFile());
    ASSERT_TRUE(QDir().mkpath(placeFile()));
    const diag::Collector problems;
    EXPECT_FALSE(state::ReadingPlaces(placeFile()).load());
    EXPECT_EQ(problems.count(diag::Kind::SettingsFile), 1);
}

TEST_F(ReadingFiles, APlaceComesBackAsItWasKeptAndGoesWhenForgotten)
{
    state::ReadingPlaces places(placeFile());
    EXPECT_FALSE(places.load());
    // The text holds "=", commas, a percent sign and non-ASCII characters, and the last field has
    // a space. In a file of key=value lines, a reader that split at every "=" would cut the text
    // after "a".
    const state::ReadingPlace kept{3, 41, QStringLiteral("8,2,＊,「a=b, 100% です」"), QStringLiteral("rain 2.wav")};
    places.save(kept);
    EXPECT_EQ(state::ReadingPlaces(placeFile()).load(), kept);
    places.forget();
    EXPECT_FALSE(places.load());
}

TEST_F(ReadingFiles, ADamagedPlaceIsSaidAndIsNone)
{
    // One text lacks the header, one names chapter 9, one has a word for the line number. Each
    // must give no place at all, not a partly filled one.
    for (const QByteArray& bytes : {QByteArray("chapter=3\nline=4\n"),
                                    QByteArray("arnelia reading place 1\nchapter=9\nline=4\ntext=x\n"),
                                    QByteArray("arnelia reading place 1\nchapter=2\nline=zero\ntext=x\n")}) {
        write(placeFile(), bytes);
        const diag::Collector problems;
        EXPECT_FALSE(state::ReadingPlaces(placeFile()).load()) << bytes.toStdString();
        EXPECT_EQ(problems.count(diag::Kind::SettingsFile), 1) << bytes.toStdString();
    }
}

// The writer marks and saves without end; killed at any moment, the file on
// disk is whole: its header and marks only, the first mark always there.
TEST_F(ReadingFiles, AWriterKilledAtAnyMomentLeavesAWholeFile)
{
    // The fixed seed repeats the same delays in each run, though where in a save the kill lands
    // still depends on scheduling.
    QRandomGenerator random(20270102);
    for (int round = 0; round < 40; ++round) {
        QProcess writer;
        writer.start(QStringLiteral(ARNELIA_READ_WRITER), {settingsFile()});
        ASSERT_TRUE(writer.waitForStarted());
        // The kill must wait for the writer's first output: in round 0 no file exists beforehand,
        // so an earlier kill could leave nothing to check.
        ASSERT_TRUE(writer.waitForReadyRead(10000));
        QThread::usleep(random.bounded(1000, 20000));
        writer.kill();
        // The process must be gone before its file is read. The file stays for the next round,
        // whose writer starts from whatever this one left.
        writer.waitForFinished();

        const diag::Collector problems;
        state::ReadMessages read(readFile());
        // Asked before the collector is checked, so that the file has been read by then even if
        // loading waits for the first question.
        EXPECT_TRUE(read.isRead(0, u"8,1,＠,message 0")) << "round " << round;
        EXPECT_FALSE(problems.has(diag::Kind::SettingsFile)) << "round " << round << support::describe(problems.problems());
    }
}

} // namespace
