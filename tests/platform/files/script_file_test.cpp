// Reading scenario scripts: line splitting, CP932 text, missing files.
#include "platform/files/ScriptFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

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

QByteArray bytes(const char* text, qsizetype size)
{
    return QByteArray(text, size);
}

} // namespace

TEST_F(ScriptFileTest, SplitsLinesAtCrLfAndLoneCr)
{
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
        EXPECT_EQ(script.lineNumber(), c.lines.size());
        EXPECT_TRUE(script.readLine().isEmpty()) << "reading past the end gives empty text";
        ScriptFile inMemory;
        inMemory.openBytes(c.bytes, QStringLiteral("f00"));
        EXPECT_EQ(readAll(inMemory), c.lines) << "the same bytes held in memory";
    }
}

TEST_F(ScriptFileTest, DecodesCp932AndGoesOnPastBadBytes)
{
    // 8,1,あ～① / a <bad> b / a line ending in half a character / the next line
    ScriptFile script;
    ASSERT_TRUE(script.open(write(QStringLiteral("f01"),
                                  "8,1,\x82\xA0\x81\x60\x87\x40\r\n"
                                  "9,a\x80"
                                  "b\\\r\n"
                                  "9,\x81\r\n"
                                  "E")));
    EXPECT_EQ(script.readLine(), QStringLiteral("8,1,あ～①"));
    EXPECT_EQ(script.readLine(), QStringLiteral("9,a\uFFFDb\\"));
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
    EXPECT_EQ(script.path(), m_dir.filePath(QStringLiteral("dat/f05")));

    EXPECT_FALSE(script.open(m_dir.path()));
    EXPECT_FALSE(script.errorString().isEmpty());
    EXPECT_TRUE(script.atEnd());
}

TEST_F(ScriptFileTest, UnreadableFileIsAnError)
{
    ScriptFile script;
    const QString locked = write(QStringLiteral("locked"), "3,1\r\n");
    QFile::setPermissions(locked, QFileDevice::Permissions());
    if (QFile(locked).open(QIODevice::ReadOnly))
        GTEST_SKIP() << "running with rights that read any file";
    EXPECT_FALSE(script.open(locked));
    EXPECT_FALSE(script.errorString().isEmpty());
}

TEST_F(ScriptFileTest, FindsTheFileWithoutRegardToCaseAndReopensCleanly)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("DAT")));
    write(QStringLiteral("DAT/F00"), "A\r\nB\r\n");
    write(QStringLiteral("DAT/F01"), "C");

    ScriptFile script;
    ASSERT_TRUE(script.open(m_dir.path() + QStringLiteral("\\dat\\f00")));
    EXPECT_EQ(script.readLine(), QStringLiteral("A"));
    ASSERT_TRUE(script.open(m_dir.path() + QStringLiteral("/dat/f01")));
    EXPECT_EQ(script.lineNumber(), 0);
    EXPECT_EQ(readAll(script), QStringList{QStringLiteral("C")});
    script.close();
    EXPECT_FALSE(script.isOpen());
    EXPECT_TRUE(script.atEnd());
}
