// Reading scenario scripts: line splitting, CP932 text, missing files.
#include "diagnostics/Diagnostic.h"
#include "platform/files/ScriptFile.h"
#include "support/ChildProcess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace platform;

namespace {

// Scripts are written byte by byte into a temporary folder and read back through ScriptFile,
// checking how bytes become lines and lines become text. The usual path is write, open, then
// readLine until atEnd, with lineNumber following along. Other cases open things that are no
// readable script and expect a failed open with an error text, or give a line beyond the limit and
// collect the warning. One ScriptFile is also opened twice in a row, to show that nothing of the
// first file is left.
class ScriptFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Stops at atEnd and not at an empty string, because an empty line is a valid line and reads
    // as the same empty text.
    static QStringList readAll(ScriptFile& script)
    {
        QStringList lines;
        while (!script.atEnd())
            lines << script.readLine();
        return lines;
    }

    QTemporaryDir m_dir;
};

struct SplitCase {
    const char* name;
    QByteArray bytes;
    QStringList lines;
};

// The size is given by the caller so that a zero byte can stand inside: "a\0b\r\n" counts 5 bytes,
// where a plain C string would end after the a.
QByteArray bytes(const char* text, qsizetype size)
{
    return QByteArray(text, size);
}

} // namespace

TEST_F(ScriptFileTest, SplitsLinesAtCrLfAndLoneCr)
{
    // A terminator ends a line but does not begin another, so "\r\n" gives one empty line and an
    // empty file gives none. In "\r\n\r\nD\r\r\n" the first CR after D stands alone and ends that
    // line, and the CR LF after it makes one more empty line.
    const std::vector<SplitCase> cases = {
        {"crlf", "3,1\r\n0,5\r\n", {"3,1", "0,5"}},
        {"lone cr", "3,1\r0,5\r", {"3,1", "0,5"}},
        {"lone lf stays in the line", "8,1,a\nb\r\nA", {"8,1,a\nb", "A"}},
        {"no final terminator", "3,1\r\n0,5", {"3,1", "0,5"}},
        {"empty lines", "\r\n\r\nD\r\r\n", {"", "", "D", ""}},
        {"only a terminator", "\r\n", {""}},
        {"empty file", "", {}},
        {"only a lone lf", "\n", {"\n"}},
        {"lf before cr", "a\n\r", {"a\n"}},
        {"nul inside", bytes("a\0b\r\n", 5), {QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b"))}},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptFile script;
        ASSERT_TRUE(script.open(write(QStringLiteral("f00"), c.bytes)));
        EXPECT_EQ(readAll(script), c.lines);
        // Checked before the extra readLine below, so the count stands for the lines really read.
        EXPECT_EQ(script.lineNumber(), c.lines.size());
        EXPECT_TRUE(script.readLine().isEmpty()) << "reading past the end gives empty text";
    }
}

TEST_F(ScriptFileTest, DecodesCp932AndGoesOnPastBadBytes)
{
    // 8,1,あ～① / a <bad> b / a line ending in half a character / the next line
    ScriptFile script;
    // The literal is broken after \x80 because a hex escape takes all the hex digits that follow,
    // and the b would become part of it.
    ASSERT_TRUE(script.open(write(QStringLiteral("f01"),
                                  "8,1,\x82\xA0\x81\x60\x87\x40\r\n"
                                  "9,a\x80"
                                  "b\\\r\n"
                                  "9,\x81\r\n"
                                  "E")));
    // The tilde and the circled one tell CP932 from plain Shift_JIS: 0x8160 becomes the fullwidth
    // tilde, and 0x8740 exists only in the extended table.
    EXPECT_EQ(script.readLine(), QStringLiteral("8,1,あ～①"));
    EXPECT_EQ(script.readLine(), QStringLiteral("9,a\uFFFDb\\"));
    // 0x81 opens a two-byte character, but the CR after it must not be taken as its second half;
    // otherwise this line would run on into the next.
    EXPECT_EQ(script.readLine(), QStringLiteral("9,\uFFFD"));
    EXPECT_EQ(script.readLine(), QStringLiteral("E"));
    EXPECT_TRUE(script.atEnd());
}

TEST_F(ScriptFileTest, MissingFileOrAFolderIsAnErrorNotAScript)
{
    ScriptFile script;
    EXPECT_FALSE(script.open(m_dir.filePath(QStringLiteral("dat/f05"))));
    EXPECT_FALSE(script.isOpen());
    EXPECT_TRUE(script.atEnd());
    EXPECT_FALSE(script.errorString().isEmpty());
    // The path is kept after a failed open, so a message can still name the file.
    EXPECT_EQ(script.path(), m_dir.filePath(QStringLiteral("dat/f05")));

    EXPECT_FALSE(script.open(m_dir.path()));
    EXPECT_FALSE(script.errorString().isEmpty());
    EXPECT_TRUE(script.atEnd());
}

// Files that cannot be read whatever the rights (root's too): a FIFO, which
// a blocking open would wait on for ever (hence the child with a time
// limit), and a socket; and, without the rights, a file of no permissions.
TEST_F(ScriptFileTest, UnreadableFileIsAnError)
{
    const QByteArray fifo = QFile::encodeName(m_dir.filePath(QStringLiteral("fifo")));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    const QByteArray socketPath = QFile::encodeName(m_dir.filePath(QStringLiteral("socket")));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must be shorter than sun_path, a small fixed array; the zeroed address then also
    // supplies the closing zero byte.
    ASSERT_LT(size_t(socketPath.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, socketPath.constData(), size_t(socketPath.size()));
    // Binding is what creates the socket file on disk; nothing has to listen on it.
    ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    for (const char* name : {"fifo", "socket"}) {
        SCOPED_TRACE(name);
        const QString path = m_dir.filePath(QString::fromLatin1(name));
        const support::ChildOutcome outcome = support::runInChild(
            [&] {
                ScriptFile script;
                // The reason is checked along with the failure, so an open that failed for some
                // other cause does not pass. The result travels back as the child's exit status, 0
                // for success.
                return !script.open(path) && script.errorString().contains(QStringLiteral("not a regular file")) ? 0 : 1;
            },
            0, 10);
        EXPECT_TRUE(outcome.exited && outcome.status == 0) << outcome.what();
    }
    ::close(socket);

    ScriptFile script;
    const QString locked = write(QStringLiteral("locked"), "3,1\r\n");
    QFile::setPermissions(locked, QFileDevice::Permissions());
    // Root reads files whatever their permission bits, so under such rights the last two checks
    // could not hold.
    if (QFile(locked).open(QIODevice::ReadOnly))
        return; // running with rights that read any file
    EXPECT_FALSE(script.open(locked));
    EXPECT_FALSE(script.errorString().isEmpty());
}

// A line past the line limit is cut at a whole character, with one warning
// naming the file and the line; the next line is read whole.
TEST_F(ScriptFileTest, ALongLineIsCutAtAWholeCharacterWithAWarning)
{
    // The single x puts the two-byte characters at odd offsets. With a limit of 65536 the line
    // grows to 65537 bytes, and the limit falls between the two halves of the last character.
    QByteArray line = "x";
    while (line.size() <= ScriptFile::kLongestLine)
        line += "\x82\xA0"; // あ
    ScriptFile script;
    ASSERT_TRUE(script.open(write(QStringLiteral("f02"), "A\r\n" + line + "\r\nB")));
    const diag::Collector heard;
    EXPECT_EQ(script.readLine(), QStringLiteral("A"));
    const QString cut = script.readLine();
    // For 65536 this is 1 + 65535 / 2 = 32768 characters: the x and 32767 whole pairs, the split
    // one dropped.
    EXPECT_EQ(cut.size(), 1 + (ScriptFile::kLongestLine - 1) / 2);
    EXPECT_FALSE(cut.contains(QChar::ReplacementCharacter));
    EXPECT_EQ(script.readLine(), QStringLiteral("B"));
    ASSERT_EQ(heard.problems().size(), 1u);
    EXPECT_EQ(heard.problems().front().where.line, 2);
    EXPECT_EQ(heard.problems().front().where.file, QStringLiteral("f02"));
    EXPECT_EQ(heard.problems().front().what, QStringLiteral("the line is longer than 64 KiB; only its first 64 KiB are read"));
}

TEST_F(ScriptFileTest, FindsTheFileWithoutRegardToCaseAndReopensCleanly)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("DAT")));
    write(QStringLiteral("DAT/F00"), "A\r\nB\r\n");
    write(QStringLiteral("DAT/F01"), "C");

    ScriptFile script;
    ASSERT_TRUE(script.open(m_dir.path() + QStringLiteral("\\dat\\f00")));
    EXPECT_EQ(script.readLine(), QStringLiteral("A"));
    // Opened again without a close and with line B still unread: the count must start from 0 and
    // the old rest must not turn up before C.
    ASSERT_TRUE(script.open(m_dir.path() + QStringLiteral("/dat/f01")));
    EXPECT_EQ(script.lineNumber(), 0);
    EXPECT_EQ(readAll(script), QStringList{QStringLiteral("C")});
    script.close();
    EXPECT_FALSE(script.isOpen());
    EXPECT_TRUE(script.atEnd());
}
