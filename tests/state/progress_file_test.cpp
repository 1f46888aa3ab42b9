// The progress file of a story folder other than the bundled one.
#include "state/ProgressFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Checks how a story folder's path becomes the path of its progress file, and that progress kept
// under an earlier name moves to the present one. `storyProgressFile` only works out a path;
// `adoptStoryProgressFile` returns the same path and may move a file on disk on the way. The table
// of names runs on made-up paths, while the other tests build real folders, since links and moves
// need a disk. `fileName` cuts a path to its last segment, so that checks see the name alone.
QString fileName(const QString& path)
{
    return path.section(u'/', -1);
}

} // namespace

TEST(ProgressFile, NamedAfterTheFolderForAPersonToFind)
{
    // A run of unusable characters becomes one underscore inside a name and vanishes at its ends:
    // "my story (v2)" gives "my_story_v2". Long names are cut, here to 40 characters, and a folder
    // with nothing usable left, such as "/" or "---", falls back to "story".
    const struct {
        const char* folder;
        const char* namePart; // before "-<8 hex digits>.ini"
    } cases[] = {
        {"/home/me/Games/WindowsStory", "WindowsStory"},
        {"/home/me/Games/my story (v2)/", "my_story_v2"},
        {"/home/me/アルネリア外伝", "アルネリア外伝"},
        {"/home/me/..hidden..", "hidden"},
        {"/", "story"},
        {"/home/me/a-very-long-folder-name-that-goes-on-and-on-and-on", "a-very-long-folder-name-that-goes-on-and"},
        // Never a name that a command would take for an option.
        {"/home/me/-dash", "dash"},
        {"/home/me/--rf", "rf"},
        {"/home/me/ -_- x", "x"},
        {"/home/me/---", "story"},
    };
    // Matched against what follows the expected part, and anchored at both ends: `startsWith`
    // alone would also pass a name that was cut too late or kept a stray character.
    const QRegularExpression digits(QStringLiteral("^-[0-9a-f]{8}\\.ini$"));
    for (const auto& c : cases) {
        const QString path = state::storyProgressFile(QStringLiteral("/config"), QString::fromUtf8(c.folder));
        const QString name = fileName(path);
        const QString part = QString::fromUtf8(c.namePart);
        EXPECT_TRUE(path.startsWith(QStringLiteral("/config/arnelia/stories/"))) << qPrintable(path);
        EXPECT_TRUE(name.startsWith(part)) << c.folder << " gave " << qPrintable(name);
        EXPECT_TRUE(digits.match(name.mid(part.size())).hasMatch()) << c.folder << " gave " << qPrintable(name);
    }
}

TEST(ProgressFile, StableForOneFolderAndApartForTwo)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* folder : {"one/story", "two/story"})
        ASSERT_TRUE(QDir().mkpath(dir.filePath(QLatin1String(folder))));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("one/story")), dir.filePath(QStringLiteral("link"))));
    const auto file = [&](const char* folder) {
        return state::storyProgressFile(QStringLiteral("/c"), dir.filePath(QLatin1String(folder)));
    };
    const QString one = file("one/story");
    EXPECT_EQ(file("one/story/"), one);
    EXPECT_EQ(file("two/../one/story"), one);
    EXPECT_EQ(file("link"), one) << "a symlink reaches the same folder";
    EXPECT_NE(file("two/story"), one) << "two folders of one name";
    // The readable part is the same for both folders, so only the hex digits keep their progress
    // apart.
    EXPECT_EQ(fileName(file("two/story")).left(6), QStringLiteral("story-"));
}

// Earlier builds named the file of a folder such as "-dash" with its dash;
// the progress kept there is taken along to the new name.
TEST(ProgressFile, ProgressKeptUnderTheEarlierNameIsTakenAlong)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("-dash"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString config = dir.filePath(QStringLiteral("config"));
    const QString file = state::storyProgressFile(config, folder);
    ASSERT_TRUE(fileName(file).startsWith(QStringLiteral("dash-"))) << qPrintable(file);
    // Gives "-dash-<digits>.ini" beside the new "dash-<digits>.ini": the digits must be the same
    // under both names, or the earlier file would not be found.
    const QString earlier = QFileInfo(file).path() + QStringLiteral("/-") + fileName(file);
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).path());
        QFile out(path);
        return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.flush();
    };
    const auto read = [](const QString& path) {
        QFile in(path);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<none>");
    };

    EXPECT_EQ(state::adoptStoryProgressFile(config, folder), file) << "nothing to take along";
    EXPECT_FALSE(QFileInfo::exists(file)) << "naming a file makes none";

    ASSERT_TRUE(write(earlier, "[setting]\nChapter_no=4\n"));
    EXPECT_EQ(state::adoptStoryProgressFile(config, folder), file);
    EXPECT_EQ(read(file), "[setting]\nChapter_no=4\n");
    EXPECT_FALSE(QFileInfo::exists(earlier));

    // Both there (an earlier build run again): the new one is the player's.
    ASSERT_TRUE(write(earlier, "[setting]\nChapter_no=1\n"));
    // Chapter 4 must survive under the new name, and the earlier file stays as it is instead of
    // being deleted.
    EXPECT_EQ(state::adoptStoryProgressFile(config, folder), file);
    EXPECT_EQ(read(file), "[setting]\nChapter_no=4\n");
    EXPECT_EQ(read(earlier), "[setting]\nChapter_no=1\n");
}
