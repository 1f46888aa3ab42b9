// The program folder and data file names written for Windows.
#include "platform/files/DataPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

using namespace platform;

namespace {

// Checks how Windows-style names are resolved against a small folder tree that is built on disk
// anew for each test. The program folder is shared by the whole process, so SetUp points it at the
// tree's Game folder and TearDown clears it again. The tree holds two names that differ only in
// case, so it needs a case-sensitive file system.
class DataPathTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_game = m_dir.filePath(QStringLiteral("Game"));
        for (const char* folder : {"DAT", "Img", "snd", "snd/Voices"})
            ASSERT_TRUE(QDir().mkpath(m_game + u'/' + QLatin1String(folder)));
        for (const char* file : {"DAT/F00", "Img/Back01", "snd/Bell.wav", "snd/bell.WAV", "snd/Voices/A.wav"})
            touch(m_game + u'/' + QLatin1String(file));
        // Lies beside Game, not in it, so a name such as "\..\secret" points at a file that exists
        // and is refused for where it leads.
        touch(m_dir.filePath(QStringLiteral("secret")));
        setProgramFolder(m_game);
    }
    void TearDown() override { setProgramFolder({}); }

    static void touch(const QString& path)
    {
        // Opening for writing creates the file but not its folder, so the folders have to be made
        // first.
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    }

    QTemporaryDir m_dir;
    QString m_game;
};

} // namespace

// Each part is matched in turn and takes the spelling on disk: "\snd\.\voices\a.WAV" drops the
// dot, then finds Voices and A.wav.
TEST_F(DataPathTest, FindsEachPartWithoutRegardToCase)
{
    const struct {
        const char* relative;
        const char* resolved; // below the program folder
    } cases[] = {
        {"\\dat\\f00", "/DAT/F00"},
        {"\\DAT\\F00", "/DAT/F00"},
        {"/img/BACK01", "/Img/Back01"},
        {"img\\back01", "/Img/Back01"},
        {"\\snd\\.\\voices\\a.WAV", "/snd/Voices/A.wav"},
        // An exact match wins over one that differs only in case.
        {"\\snd\\Bell.wav", "/snd/Bell.wav"},
        {"\\snd\\bell.WAV", "/snd/bell.WAV"},
        // Missing names keep the path they would have, so the caller can report them.
        {"\\dat\\f09", "/DAT/f09"},
        {"\\nothing\\here", "/nothing/here"},
        // A name with dots inside is no way out.
        {"\\snd\\a..b", "/snd/a..b"},
        {"\\snd\\", "/snd"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.relative);
        EXPECT_EQ(dataPath(QString::fromUtf8(c.relative)).toStdString(),
                  (m_game + QString::fromUtf8(c.resolved)).toStdString());
    }
}

TEST_F(DataPathTest, RefusesNamesThatLeaveTheProgramFolder)
{
    // Covers climbing out, drive letters and server shares. In "\snd\..\..\secret" the first ".."
    // only returns to Game; the second leaves it.
    for (const char* relative :
         {"\\..\\secret", "..\\secret", "\\snd\\..\\..\\secret", "/snd/../../secret", "C:\\secret", "c:secret",
          "\\\\server\\share\\secret", "//server/share"}) {
        SCOPED_TRACE(relative);
        // The capture is taken back within the same pass, as only one can be open at a time. The
        // warning must quote the name exactly as it was given.
        testing::internal::CaptureStderr();
        EXPECT_TRUE(dataPath(QString::fromUtf8(relative)).isEmpty());
        const std::string warning = testing::internal::GetCapturedStderr();
        EXPECT_NE(warning.find(relative), std::string::npos) << warning;
    }
}

TEST_F(DataPathTest, ResolvesExistingAbsolutePaths)
{
    EXPECT_EQ(resolveExisting(m_game + QStringLiteral("/DAT/F00")), m_game + QStringLiteral("/DAT/F00"));
    EXPECT_EQ(resolveExisting(m_game + QStringLiteral("/dat/f00")), m_game + QStringLiteral("/DAT/F00"));
    EXPECT_EQ(resolveExisting(m_game + QStringLiteral("\\img\\back01")), m_game + QStringLiteral("/Img/Back01"));
    // "BELL.wav" matches neither bell file exactly, so either may be chosen; lowering both sides
    // accepts both.
    EXPECT_EQ(resolveExisting(m_dir.path() + QStringLiteral("/game/snd/voices/../BELL.wav")).toLower(),
              (m_game + QStringLiteral("/snd/bell.wav")).toLower());
    // Nothing matches: the path comes back as given.
    const QString missing = m_game + QStringLiteral("\\dat\\f05");
    // Unlike dataPath, which would correct "dat" to "DAT", this leaves even the backslashes alone.
    EXPECT_EQ(resolveExisting(missing), missing);
    EXPECT_EQ(resolveExisting(QString()), QString());
}

TEST_F(DataPathTest, ProgramFolderIsTheExecutablesFolderUnlessSet)
{
    EXPECT_EQ(programFolder(), m_game);
    setProgramFolder(m_game + QStringLiteral("//"));
    EXPECT_EQ(programFolder(), m_game) << "no closing separator";
    // An empty folder undoes the setting instead of becoming the folder.
    setProgramFolder({});
    EXPECT_EQ(programFolder(), QCoreApplication::applicationDirPath());
    EXPECT_FALSE(programFolder().endsWith(u'/'));
}
