// Story folders made to do harm, as a player might download them: files
// and folders that are symlinks leading out, FIFOs and devices, a sparse
// icon of empty entries, a huge file of no known kind, scripts of a
// gigabyte. The game refuses each by name without hanging or taking all
// memory, and the checker reports each. Work that hangs or eats memory when
// the game is wrong runs in a child with a time and address-space limit.
#include "edges_fixture.h"

#include "check/ScriptCheck.h"
#include "diagnostics/Diagnostic.h"
#include "platform/files/DataPath.h"
#include "platform/files/Picture.h"
#include "platform/files/ScriptFile.h"
#include "platform/pictures/DecodedPicture.h"
#include "platform/sound/Sound.h"
#include "support/ChildProcess.h"
#include "support/LittleEndian.h"
#include "support/WaveFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

using namespace edges_test;

namespace {

constexpr int64_t kMiB = 1 << 20;

class HostileFiles : public EdgesTest {
protected:
    void SetUp() override
    {
        EdgesTest::SetUp();
        ASSERT_TRUE(m_outside.isValid());
        for (const char* folder : {"img", "snd", "dat"})
            QDir(m_outside.path()).mkpath(QString::fromLatin1(folder));
        // What lies outside is good data: only where it lies is wrong.
        outsideFile(QStringLiteral("img/back01"), bmp24(8, 8, 0x112233));
        outsideFile(QStringLiteral("snd/bell.wav"), waveWithHeader(0.05, -1, -1));
        outsideFile(QStringLiteral("dat/f01"), "D\r\n8,0,,outside\r\n");
        writeFile(QStringLiteral("dat/f00"), "B,3\r\n3,1\r\n5,3\r\n2,bell.wav\r\n");
    }

    void outsideFile(const QString& relative, const QByteArray& bytes)
    {
        QFile file(QDir(m_outside.path()).filePath(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // `relative` in the story folder made a symlink to `target`.
    void link(const QString& target, const QString& relative)
    {
        const QString at = QDir(programFolder()).filePath(relative);
        QFile::remove(at);
        QDir(at).removeRecursively();
        ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(at).constData()), 0);
    }
    void fifo(const QString& relative)
    {
        const QString at = QDir(programFolder()).filePath(relative);
        QFile::remove(at);
        ASSERT_EQ(::mkfifo(QFile::encodeName(at).constData(), 0600), 0);
    }
    // A file of `size` bytes starting with `start`, the rest a hole.
    QString sparse(const QString& relative, const QByteArray& start, int64_t size)
    {
        const QString path = writeFile(relative, start);
        EXPECT_EQ(::truncate(QFile::encodeName(path).constData(), off_t(size)), 0);
        return path;
    }
    QString outside(const QString& relative) const { return QDir(m_outside.path()).filePath(relative); }

    // What the game does with the story's back01, bell.wav and f01: the
    // warnings it gives, and whether any of the three was used.
    struct Played {
        std::string warnings;
        bool anyUsed = false;
    };
    Played playAll()
    {
        Played played;
        played.warnings = warningsOf([&] {
            const platform::Picture picture =
                platform::LoadPicture(platform::dataPath(QStringLiteral("\\img\\back01")), QStringLiteral("dat/f00 line 2"));
            const bool sound = platform::sndPlaySoundA(platform::soundPathBytes(QStringLiteral("\\snd\\bell.wav")),
                                                       platform::SND_ASYNC);
            platform::ScriptFile script;
            const bool read = script.open(platform::dataPath(QStringLiteral("\\dat\\f01")));
            if (!read)
                std::fprintf(stderr, "arnelia: warning: script: %s\n", qPrintable(script.errorString()));
            played.anyUsed = picture.type != platform::PictureType::None || sound || read;
        });
        return played;
    }
    std::string checkerFindings() const
    {
        std::string all;
        for (const check::Finding& finding : check::checkStory(programFolder()).findings)
            all += finding.toString().toStdString() + '\n';
        return all;
    }

    QTemporaryDir m_outside;
};

struct LeadingOut {
    const char* name;
    std::function<void()> make;
    const char* words = ""; // what the picture's warning says of it
};

TEST_F(HostileFiles, SymlinksLeadingOutOfTheStoryFolderAreRefusedByName)
{
    const std::vector<LeadingOut> cases = {
        {"files", [this] {
             link(outside(QStringLiteral("img/back01")), QStringLiteral("img/back01"));
             link(outside(QStringLiteral("snd/bell.wav")), QStringLiteral("snd/bell.wav"));
             link(outside(QStringLiteral("dat/f01")), QStringLiteral("dat/f01"));
         }},
        {"relative files", [this] {
             const QString up = QDir(programFolder() + QStringLiteral("/img")).relativeFilePath(outside({}));
             link(up + QStringLiteral("/img/back01"), QStringLiteral("img/back01"));
             link(up + QStringLiteral("/snd/bell.wav"), QStringLiteral("snd/bell.wav"));
             link(up + QStringLiteral("/dat/f01"), QStringLiteral("dat/f01"));
         }},
        {"folders", [this] {
             link(outside(QStringLiteral("img")), QStringLiteral("img"));
             link(outside(QStringLiteral("snd")), QStringLiteral("snd"));
             link(outside(QStringLiteral("dat/f01")), QStringLiteral("dat/f01"));
         }},
    };
    for (const LeadingOut& c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        const Played played = playAll();
        EXPECT_FALSE(played.anyUsed) << played.warnings;
        for (const char* named : {"picture ", "sound ", "script: "}) {
            const std::string refusal = std::string(named);
            const size_t at = played.warnings.find(refusal);
            ASSERT_NE(at, std::string::npos) << played.warnings;
            EXPECT_NE(played.warnings.find("leads out of the story folder", at), std::string::npos) << played.warnings;
        }
        const std::string findings = checkerFindings();
        for (const char* finding : {"dat/f00:2: background picture img/back01 leads out of the story folder",
                                    "dat/f00:4: sound snd/bell.wav leads out of the story folder",
                                    "dat/f01: the chapter script cannot be read (it leads out of the story folder"})
            EXPECT_NE(findings.find(finding), std::string::npos) << finding << " in\n" << findings;
    }
}

// Kept inside, a symlink is a file like any other.
TEST_F(HostileFiles, SymlinksThatStayInsideArePlayed)
{
    writeFile(QStringLiteral("img/real"), bmp24(8, 8, 0x445566));
    writeFile(QStringLiteral("snd/real.wav"), waveWithHeader(0.05, -1, -1));
    link(QStringLiteral("real"), QStringLiteral("img/back01"));
    link(programFolder() + QStringLiteral("/snd/real.wav"), QStringLiteral("snd/bell.wav"));
    const std::string warnings = warningsOf([] {
        EXPECT_EQ(platform::LoadPicture(platform::dataPath(QStringLiteral("\\img\\back01"))).type,
                  platform::PictureType::Bitmap);
        EXPECT_TRUE(platform::sndPlaySoundA(platform::soundPathBytes(QStringLiteral("\\snd\\bell.wav")),
                                            platform::SND_ASYNC));
    });
    EXPECT_EQ(warnings, "");
}

// A FIFO would block the game's only thread, and /dev/zero never ends: the
// game and the checker look at what a file is before they read it.
TEST_F(HostileFiles, FifosAndDevicesAreNotReadAndHangNothing)
{
    const std::vector<LeadingOut> cases = {
        {"FIFOs", [this] {
             fifo(QStringLiteral("img/back01"));
             fifo(QStringLiteral("snd/bell.wav"));
             fifo(QStringLiteral("dat/f01"));
         }, "not shown: it is a FIFO, not a regular file"},
        {"symlinks to /dev/zero", [this] {
             for (const char* name : {"img/back01", "snd/bell.wav", "dat/f01"})
                 link(QStringLiteral("/dev/zero"), QString::fromLatin1(name));
         }, "not shown: it leads out of the story folder, to /dev/zero"},
    };
    for (const LeadingOut& c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        const support::ChildOutcome outcome = support::runInChild(
            [&] {
                const Played played = playAll();
                const std::string findings = checkerFindings();
                std::fprintf(stderr, "%s%s", played.warnings.c_str(), findings.c_str());
                if (played.anyUsed || played.warnings.find(c.words) == std::string::npos)
                    return 1;
                return findings.find("img/back01 ") != std::string::npos ? 0 : 2;
            },
            256 * kMiB, 20);
        EXPECT_TRUE(outcome.exited && outcome.status == 0) << outcome.what();
    }
}

// 255 PNG entries in a file of zeros past them, that the directory gives
// no bytes or more than the file holds: each entry is looked at through a
// view of the file, never a copy of the rest of it, an entry of no bytes
// holds nothing, and one of too many holds what the file has.
TEST_F(HostileFiles, ASparseIconOfBrokenEntriesIsRefusedInBoundedMemory)
{
    constexpr int kEntries = 255;
    const int64_t size = 60 * kMiB;
    struct Entries {
        uint32_t bytes;
        const char* words;
    };
    for (const Entries& c : {Entries{0, "gives it no bytes"}, Entries{0xFFFFFFF0u, "PNG data cannot be decoded"}}) {
        SCOPED_TRACE(c.words);
        QByteArray icon;
        support::putLe(icon, 0, 2);
        support::putLe(icon, 1, 2);
        support::putLe(icon, kEntries, 2);
        const int pngAt = 6 + 16 * kEntries;
        for (int i = 0; i < kEntries; ++i) {
            icon += QByteArray(4, '\0');
            support::putLe(icon, 1, 2);
            support::putLe(icon, 32, 2);
            support::putLe(icon, c.bytes, 4);
            support::putLe(icon, pngAt, 4);
        }
        icon += QByteArray("\x89PNG\r\n\x1a\n", 8);
        const QString path = sparse(QStringLiteral("img/ed03"), icon, size);
        const support::ChildOutcome outcome = support::runInChild(
            [&] {
                const diag::Checked<pictures::DecodedPicture> decoded =
                    pictures::decodePicture(platform::storyPathOf(path));
                if (!decoded.value.isNull() || decoded.problems.size() != 1)
                    return 1;
                std::fprintf(stderr, "%s\n", qPrintable(decoded.problems.front().what));
                return decoded.problems.front().what.contains(QLatin1String(c.words)) ? 0 : 2;
            },
            size + 40 * kMiB, 30);
        EXPECT_TRUE(outcome.exited && outcome.status == 0) << outcome.what();
    }
}

// An entry that claims more bytes than the file holds is read from what it
// holds.
TEST_F(HostileFiles, AnIconEntryIsBoundedByTheFile)
{
    QByteArray png = support::encodePicture(support::solidImage(QSize(4, 4), 0x208040), "PNG");
    QByteArray icon;
    support::putLe(icon, 0, 2);
    support::putLe(icon, 1, 2);
    support::putLe(icon, 1, 2);
    icon += QByteArray("\x04\x04\0\0", 4);
    support::putLe(icon, 1, 2);
    support::putLe(icon, 32, 2);
    support::putLe(icon, 0x7FFFFFF0, 4);
    support::putLe(icon, 22, 4);
    const diag::Checked<pictures::DecodedPicture> decoded = pictures::decodePictureData(icon + png);
    ASSERT_FALSE(decoded.value.isNull());
    EXPECT_EQ(decoded.value.image.size(), QSize(4, 4));
}

// A file of no known kind far larger than any picture is named from its
// first bytes, not read; one of a known kind is refused for its size.
TEST_F(HostileFiles, AHugeFileIsLookedAtNotRead)
{
    struct Huge {
        const char* name;
        QByteArray start;
        const char* words;
    };
    for (const Huge& c : {Huge{"text", "hello, not a picture", "not a picture format that can be read"},
                          Huge{"TIFF", QByteArray("II*\0", 4), "it holds TIFF data"},
                          Huge{"PNG", QByteArray("\x89PNG\r\n\x1a\n", 8), "the file is 500 MB, more than the 64 MB"}}) {
        SCOPED_TRACE(c.name);
        sparse(QStringLiteral("img/back01"), c.start, 500 * kMiB);
        const support::ChildOutcome outcome = support::runInChild(
            [&] {
                std::string findings;
                const std::string warnings = warningsOf([&] {
                    platform::LoadPicture(platform::dataPath(QStringLiteral("\\img\\back01")));
                    findings = checkerFindings();
                });
                std::fprintf(stderr, "%s%s", warnings.c_str(), findings.c_str());
                return warnings.find(c.words) != std::string::npos && findings.find(c.words) != std::string::npos ? 0 : 1;
            },
            96 * kMiB, 30);
        EXPECT_TRUE(outcome.exited && outcome.status == 0) << outcome.what();
    }
}

// A script of a gigabyte (sparse) and one of a single 200 MB line are read
// up to the script limit and each line up to the line limit, with warnings
// naming the file and the line; memory stays bounded.
TEST_F(HostileFiles, HugeScriptsAreReadUpToTheirLimits)
{
    struct Huge {
        const char* name;
        QByteArray start;
        int64_t size;
        int cutLine; // the line the script is cut in
    };
    for (const Huge& c : {Huge{"a sparse gigabyte", "D\r\n8,0,,hello\r\n", 1024 * kMiB, 3},
                          Huge{"one line of 200 MB", "9,1,,x", 200 * kMiB, 1}}) {
        SCOPED_TRACE(c.name);
        const QString path = sparse(QStringLiteral("dat/f00"), c.start, c.size);
        const support::ChildOutcome outcome = support::runInChild(
            [&] {
                platform::ScriptFile script;
                const diag::Collector heard;
                if (!script.open(path))
                    return 1;
                while (!script.atEnd())
                    script.readLine();
                const auto said = [&](int line, const char* words) {
                    for (const diag::Diagnostic& problem : heard.problems()) {
                        if (problem.where.file == u"dat/f00" && problem.where.line == line &&
                            problem.what.contains(QLatin1String(words)))
                            return true;
                    }
                    return false;
                };
                if (!said(c.cutLine, "the line is longer than 64 KiB") ||
                    !said(c.cutLine, "the script is larger than 16 MiB"))
                    return 2;
                const std::string findings = checkerFindings();
                std::fprintf(stderr, "%s", findings.c_str());
                const std::string cut = "dat/f00:" + std::to_string(c.cutLine) + ": the script is larger than 16 MiB";
                return findings.find(cut) != std::string::npos ? 0 : 3;
            },
            160 * kMiB, 60);
        EXPECT_TRUE(outcome.exited && outcome.status == 0) << outcome.what();
    }
}

} // namespace
