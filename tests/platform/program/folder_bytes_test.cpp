// Story folders named by bytes that are not UTF-8 text, or by text that
// holds terminal escapes: the game plays the first (paths are bytes on
// Linux) and names both readably, escaped, in what it prints.
#include "platform/program/FolderBytes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

#include <sys/stat.h>

namespace {

// The bytes are set from C string literals, so a case cannot hold a zero byte: the text would end
// there.
struct Readable {
    const char* name;
    QByteArray bytes;
    QString shown;
};

TEST(FolderBytes, ANameIsShownAsItsTextAndItsOtherBytesEscaped)
{
    // Bytes that form no valid UTF-8 are escaped one by one. E7 89 are the first two bytes of a
    // three-byte character whose third is absent, and C0 AF is an overlong form of "/", which must
    // not come out as a slash.
    const std::vector<Readable> cases = {
        {"plain", "/home/a/story", QStringLiteral("/home/a/story")},
        {"UTF-8", "/home/a/物語-é", QStringLiteral("/home/a/物語-é")},
        {"a Latin-1 byte", "/home/a/story-\xff", QStringLiteral("/home/a/story-\\xff")},
        {"CP932 bytes", "/home/a/\x95\xa8\x8c\xea", QStringLiteral("/home/a/\\x95\\xa8\\x8c\\xea")},
        {"half a character at the end", "/a/\xe7\x89", QStringLiteral("/a/\\xe7\\x89")},
        {"an overlong slash", "/a/\xc0\xaf", QStringLiteral("/a/\\xc0\\xaf")},
    };
    for (const Readable& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::readableName(c.bytes), c.shown);
    }
}

TEST(FolderBytes, TheArgumentIsFoundByItsBytes)
{
    char program[] = "arnelia";
    char option[] = "--scale";
    char value[] = "2";
    char folder[] = "story-\xff";
    char* argv[] = {program, option, value, folder};
    // Decoding loses the odd byte in a UTF-8 locale, so the text alone cannot name the folder. The
    // lookup has to return the raw argument that decodes to this text; text that matches no
    // argument, as "elsewhere" below, comes back as its own bytes.
    const QString decoded = QString::fromLocal8Bit(folder);
    EXPECT_EQ(platform::argumentBytes(4, argv, decoded), QByteArray("story-\xff"));
    EXPECT_EQ(platform::argumentBytes(4, argv, QStringLiteral("elsewhere")), QByteArray("elsewhere"));
}

// The exit code stays -1 unless the game ends by itself, so a timeout or a crash matches none of
// the statuses the tests expect.
struct GameRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the real game as a child process on folders made in a temporary directory, and judges it by
// its exit code and what it prints.
class OddFolderNames : public ::testing::Test {
protected:
    // Both checks are fatal, so a test body does not run without a directory to work in or a game
    // to start.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QFile::exists(game())) << "the game is built beside the tests";
    }

    static QString game() { return QCoreApplication::applicationDirPath() + QStringLiteral("/arnelia"); }

    // A folder of these bytes in the test's folder; with a prologue when
    // `story` is set.
    QByteArray makeFolder(const QByteArray& name, bool story)
    {
        // The path is joined as bytes and handed to mkdir and fopen directly, because a QString
        // could not carry a byte such as FF through to the file system.
        const QByteArray path = QFile::encodeName(m_dir.path()) + '/' + name;
        EXPECT_EQ(::mkdir(path.constData(), 0700), 0);
        if (story) {
            EXPECT_EQ(::mkdir((path + "/dat").constData(), 0700), 0);
            std::FILE* prologue = std::fopen((path + "/dat/f00").constData(), "wb");
            EXPECT_NE(prologue, nullptr);
            if (prologue) {
                std::fputs("D\r\n8,0,,hello\r\n", prologue);
                std::fclose(prologue);
            }
        }
        return path;
    }

    // The game started on `folder`, given by its bytes through the shell
    // (QProcess takes arguments as text), ending at its title menu.
    GameRun run(const QByteArray& folder)
    {
        QProcess process;
        process.setWorkingDirectory(m_dir.path());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ARNELIA_EXIT_AT_TITLE"), QStringLiteral("1"));
        // The game's configuration goes into the temporary directory, so the user's own settings
        // neither affect the run nor are changed by it.
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
        // Every byte as an octal escape, which printf turns back into it.
        QString octal;
        // The cast to uchar keeps bytes above 7F from being sign-extended into huge numbers: FF
        // becomes \377 and not a longer string. Three digits with leading zeros, as in \057 for
        // "/", keep a following digit out of the escape.
        for (const char byte : folder)
            octal += QStringLiteral("\\%1").arg(uint(uchar(byte)), 3, 8, QChar(u'0'));
        environment.insert(QStringLiteral("FOLDER_BYTES"), octal);
        process.setProcessEnvironment(environment);
        // The game's path arrives as $0, and exec puts the game in the shell's place, so the exit
        // code and output are its own. The inner quotes keep a path with spaces in one argument.
        // Command substitution drops newlines at the end, so a folder name ending in one could not
        // be tested this way.
        process.start(QStringLiteral("/bin/sh"),
                      {QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$(printf \"$FOLDER_BYTES\")\""), game()});
        GameRun result;
        if (!process.waitForFinished(60000))
            return result;
        // exitCode() means nothing after a crash, so only a normal exit reports it.
        result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        result.out = process.readAllStandardOutput().toStdString();
        result.err = process.readAllStandardError().toStdString();
        return result;
    }

    // The expected text comes from the same function the game is to use; its exact output is
    // pinned by the table test above.
    std::string shown(const QByteArray& path) const { return platform::readableName(path).toStdString(); }

    QTemporaryDir m_dir;
};

TEST_F(OddFolderNames, AFolderWhoseNameIsNotUtf8Plays)
{
    const QByteArray folder = makeFolder("story-\xff", true);
    const GameRun run = this->run(folder);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("title menu shown"), std::string::npos) << run.out << run.err;
    EXPECT_NE(run.out.find("story: " + shown(folder) + "\n"), std::string::npos) << run.out;
}

TEST_F(OddFolderNames, MessagesNameSuchAFolderReadably)
{
    // The folder exists but has no dat folder inside, so the message is about its contents and not
    // about a missing path.
    const QByteArray folder = makeFolder("empty-\xff", false);
    const GameRun run = this->run(folder);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("arnelia: " + shown(folder) + " holds no story"), std::string::npos) << run.err;
}

TEST_F(OddFolderNames, TerminalEscapesInAFolderNameArePrintedEscaped)
{
    // This folder is never created. The escape character is valid UTF-8, so escaping invalid bytes
    // alone would let it through, and ESC [2J would clear the reader's terminal.
    const GameRun run = this->run(QFile::encodeName(m_dir.path()) + "/gone\x1b[2J");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err.find('\x1b'), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("gone\\x1b[2J does not exist"), std::string::npos) << run.err;
}

} // namespace
