// Which story a run plays: the folder given, else the first place of the
// search that holds dat/f00; and a folder without a story refused.
#include "platform/files/DataPath.h"
#include "platform/program/StoryFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Each test gets its own fixture object, and so its own empty temporary folder; nothing a test
// creates is there for the next one.
class StoryFolderTest : public ::testing::Test {
protected:
    // A fatal failure here makes the framework skip the test body, so no test builds paths on a
    // folder that could not be made.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // Only joins the names: the result need not exist, which the tests of missing folders rely on.
    QString path(const QString& relative) const { return m_dir.filePath(relative); }

    // Makes `file` (and its folders) below the temporary folder.
    void touch(const QString& file) const
    {
        // The file is left empty, so these tests pass on names alone, never on content. A failed
        // ASSERT here returns from touch only; the calling test runs on.
        const QString full = path(file);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(full).absolutePath()));
        QFile f(full);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    // An installed prefix: bin/ for the program, share/arnelia for its story.
    StorySearch search(const QString& dataDirs = QStringLiteral("/nonexistent")) const
    {
        // The default data folder must be a path that does not exist rather than an empty string:
        // an empty one selects the system's own data folders, and a story installed there would
        // change the results.
        return {path(QStringLiteral("prefix/bin")), QStringLiteral("../share/arnelia"), dataDirs};
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(StoryFolderTest, SearchOrder)
{
    // Of the four data folders the relative one is dropped, /c/ loses its slash and the second /a
    // is a duplicate, so two remain behind the two places that come from the program folder.
    const StorySearch s{QStringLiteral("/opt/game/bin"), QStringLiteral("../share/arnelia"),
                        QStringLiteral("/a:relative/b:/c/:/a")};
    EXPECT_EQ(storySearchPath(s),
              (QStringList{"/opt/game/bin", "/opt/game/share/arnelia", "/a/arnelia", "/c/arnelia"}));
    // XDG's default when $XDG_DATA_DIRS is unset or empty.
    const StorySearch unset{QStringLiteral("/usr/bin"), QStringLiteral("../share/arnelia"), QString()};
    // /usr/share/arnelia comes up twice, from the program folder and from the default data
    // folders. The earlier place is kept, so it stands before /usr/local/share.
    EXPECT_EQ(storySearchPath(unset),
              (QStringList{"/usr/bin", "/usr/share/arnelia", "/usr/local/share/arnelia"}));
}

TEST_F(StoryFolderTest, HoldsAStoryWithDatF00InAnyCase)
{
    // Each case has a top folder of its own, so a file made for one case cannot satisfy another.
    const struct {
        const char* file;
        bool holds;
    } cases[] = {
        {"lower/dat/f00", true},
        {"upper/DAT/F00", true},
        {"mixed/Dat/f00", true},
        {"other/dat/f01", false},
        {"named/dat/f00.txt", false},
    };
    for (const auto& c : cases) {
        touch(QString::fromUtf8(c.file));
        // Takes the part before the first slash: "upper/DAT/F00" gives the story folder "upper".
        const QString folder = path(QString::fromUtf8(c.file).section(u'/', 0, 0));
        EXPECT_EQ(holdsStory(folder), c.holds) << c.file;
    }
    // The right name is not enough: f00 has to be a file.
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("folder/dat/f00"))));
    EXPECT_FALSE(holdsStory(path(QStringLiteral("folder")))) << "dat/f00 is a folder";
}

TEST_F(StoryFolderTest, FirstPlaceThatHoldsAStoryWins)
{
    touch(QStringLiteral("prefix/share/arnelia/dat/f00"));
    touch(QStringLiteral("xdg/arnelia/dat/f00"));
    // Both places hold a story, so the result shows the order of the search and not just that
    // something was found.
    const StoryChoice installed = chooseStory({}, search(path(QStringLiteral("xdg"))));
    EXPECT_EQ(installed.folder, path(QStringLiteral("prefix/share/arnelia")));
    EXPECT_TRUE(installed.foundBySearch);
    EXPECT_EQ(installed.error, QString());

    // A story beside the program, as in a build folder, comes first.
    touch(QStringLiteral("prefix/bin/DAT/F00"));
    EXPECT_EQ(chooseStory({}, search()).folder, path(QStringLiteral("prefix/bin")));

    // Only the files go; the empty dat folders stay behind. The search must therefore pass over a
    // place that has dat but no f00 before it reaches the data folder.
    QFile::remove(path(QStringLiteral("prefix/bin/DAT/F00")));
    QFile::remove(path(QStringLiteral("prefix/share/arnelia/dat/f00")));
    EXPECT_EQ(chooseStory({}, search(path(QStringLiteral("xdg")))).folder, path(QStringLiteral("xdg/arnelia")));
}

TEST_F(StoryFolderTest, NoStoryAnywhereSaysWhereItLooked)
{
    const StoryChoice none = chooseStory({}, search());
    EXPECT_EQ(none.folder, QString());
    // The message lists the places in search order, so the program's own folder follows the
    // opening words directly.
    EXPECT_TRUE(none.error.startsWith(QStringLiteral("no story found: none of ") + path(QStringLiteral("prefix/bin"))))
        << qPrintable(none.error);
    EXPECT_TRUE(none.error.contains(QStringLiteral("/nonexistent/arnelia"))) << qPrintable(none.error);
}

TEST_F(StoryFolderTest, GivenFolderWins)
{
    touch(QStringLiteral("prefix/share/arnelia/dat/f00"));
    touch(QStringLiteral("windows story/DAT/F00"));
    // The trailing slash is given on purpose: the chosen folder comes back without it. A story
    // also lies in a searched place, and the given folder still wins.
    const StoryChoice given = chooseStory(path(QStringLiteral("windows story/")), search());
    EXPECT_EQ(given.folder, path(QStringLiteral("windows story")));
    EXPECT_FALSE(given.foundBySearch);
    EXPECT_EQ(given.error, QString());

    // The bundled story named on the command line, however it is spelt, is
    // still the bundled story with its progress.
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("prefix/bin"))));
    // The link's path shares no text with the bundled folder's, so cleaning up the spelling cannot
    // match the two; the link has to be resolved.
    ASSERT_TRUE(QFile::link(path(QStringLiteral("prefix/share/arnelia")), path(QStringLiteral("link"))));
    // The second spelling passes through prefix/bin, which is why that folder was created above:
    // the system cannot follow ".." out of a folder that does not exist.
    for (const char* spelling : {"prefix/share/arnelia", "prefix/bin/../share/arnelia/", "link"})
        EXPECT_TRUE(chooseStory(path(QLatin1String(spelling)), search()).foundBySearch) << spelling;
}

TEST_F(StoryFolderTest, GivenFolderWithoutAStoryIsRefused)
{
    // A usable story lies where the search would find it, so an empty result below proves that a
    // bad given folder is refused and not quietly replaced.
    touch(QStringLiteral("prefix/share/arnelia/dat/f00"));
    touch(QStringLiteral("empty/readme.txt"));
    const struct {
        const char* given;
        const char* error; // %1 is the temporary folder
    } cases[] = {
        {"empty", "%1/empty holds no story: it has no dat/f00 (the prologue's script)"},
        {"missing", "the story folder %1/missing does not exist"},
        {"empty/readme.txt", "%1/empty/readme.txt is not a folder; give the folder that holds dat, img and snd"},
    };
    for (const auto& c : cases) {
        const StoryChoice choice = chooseStory(path(QLatin1String(c.given)), search());
        EXPECT_EQ(choice.folder, QString()) << c.given;
        EXPECT_EQ(choice.error, QString::fromUtf8(c.error).arg(m_dir.path())) << c.given;
    }
}

TEST_F(StoryFolderTest, ChosenStoryIsWhereDataNamesResolve)
{
    touch(QStringLiteral("story/DAT/F00"));
    touch(QStringLiteral("story/SND/Bell.WAV"));
    touch(QStringLiteral("snd/bell.wav")); // beside the story: never reached
    const QString configHome = path(QStringLiteral("config"));
    // dataPath takes no folder argument, so the choice made here is state shared by the whole
    // process and must be set before the lookups.
    useStory(chooseStory(path(QStringLiteral("story")), search()), configHome);
    // The name asked for has backslashes, a leading one and lower case, while the disk has
    // SND/Bell.WAV; the result carries the spelling on disk.
    EXPECT_EQ(dataPath(QStringLiteral("\\snd\\bell.wav")), path(QStringLiteral("story/SND/Bell.WAV")));
    EXPECT_EQ(dataPath(QStringLiteral("\\dat\\f00")), path(QStringLiteral("story/DAT/F00")));
    // The file this name points to does exist beside the story, so the empty result means that
    // leaving the folder is refused, not that nothing was found.
    EXPECT_EQ(dataPath(QStringLiteral("..\\snd\\bell.wav")), QString());
    // Clears the shared folder for later tests. The checks above are EXPECT, so a failing one
    // still reaches this line.
    setProgramFolder({});
}
