// arnelia-check --format json as an editor reads it: every line one JSON
// object with the keys of its kind, whatever the story's texts and file
// names hold, and the same findings as the plain form.

#include "check_fixture.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

// An exit code of -1 means that the checker did not start, did not finish in time or crashed.
struct Output {
    int exitCode = -1;
    QStringList lines;
};

// Runs the built checker and collects its output. Every run is also expected to end its output
// with a line feed and to write nothing to standard error, so the tests needn't repeat that.
Output runChecker(const QStringList& arguments)
{
    QProcess process;
    process.start(buildFolder() + QStringLiteral("/arnelia-check"), arguments);
    Output output;
    // Ten seconds to start and sixty to finish. On failure the caller gets no lines and exit code
    // -1, so its own expectations fail instead of the test hanging.
    if (!process.waitForStarted(10000) || !process.waitForFinished(60000)) {
        ADD_FAILURE() << "arnelia-check did not run: " << process.errorString().toStdString();
        return output;
    }
    // exitCode() means something only after a normal exit, hence the check for a crash first.
    output.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    const QByteArray out = process.readAllStandardOutput();
    EXPECT_TRUE(out.endsWith('\n'));
    output.lines = QString::fromUtf8(out).split(u'\n');
    // The final line feed leaves an empty string after the split: "a\nb\n" gives "a", "b" and "".
    // Without this, the line counts would be one too high and the empty line would fail to parse.
    output.lines.removeLast();
    EXPECT_EQ(process.readAllStandardError(), QByteArray());
    return output;
}

bool isPositiveNumber(const QJsonValue& value)
{
    // toInt() gives 0 for a number that isn't whole, so 2.5 fails the last comparison, as 0 and
    // negative numbers fail the second.
    return value.isDouble() && value.toDouble() >= 1 && value.toDouble() == double(value.toInt());
}

// Each line parsed back as an object whose keys are those of its kind.
std::vector<QJsonObject> parseLines(const QStringList& lines)
{
    std::vector<QJsonObject> objects;
    for (const QString& line : lines) {
        QJsonParseError error{};
        // Each line is parsed by itself, so an object spread over two lines, or a raw line feed
        // inside a text, shows up as a parse error.
        const QJsonDocument document = QJsonDocument::fromJson(line.toUtf8(), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << qPrintable(line);
        EXPECT_TRUE(document.isObject()) << qPrintable(line);
        const QJsonObject object = document.object();
        const QString kind = object.value(QStringLiteral("kind")).toString();
        // QJsonObject returns its keys sorted, so the lists compared below are in alphabetical
        // order and say nothing about the order in the output.
        const QStringList keys = object.keys();
        EXPECT_TRUE(object.value(QStringLiteral("message")).isString()) << qPrintable(line);
        if (kind == u"problem" || kind == u"note") {
            EXPECT_TRUE(object.value(QStringLiteral("file")).isString()) << qPrintable(line);
            // `line` and `column` may be absent, so the keys are checked against a set here
            // instead of an exact list.
            const QSet<QString> allowed{"kind", "file", "line", "column", "message"};
            for (const QString& key : keys)
                EXPECT_TRUE(allowed.contains(key)) << qPrintable(line);
            for (const char* key : {"line", "column"}) {
                if (object.contains(QLatin1String(key))) {
                    EXPECT_TRUE(isPositiveNumber(object.value(QLatin1String(key)))) << qPrintable(line);
                }
            }
        } else if (kind == u"chapter") {
            EXPECT_EQ(keys, (QStringList{"characters", "file", "kind", "message", "messages", "reading_ms"}))
                << qPrintable(line);
        } else {
            // A kind that is none of the known ones ends up here and fails.
            EXPECT_EQ(kind, QStringLiteral("summary")) << qPrintable(line);
            EXPECT_EQ(keys, (QStringList{"kind", "message", "notes", "problems"})) << qPrintable(line);
        }
        // Added even when an expectation above failed, which keeps object i matched to line i.
        objects.push_back(object);
    }
    return objects;
}

// The plain line an object stands for.
QString plainLine(const QJsonObject& object)
{
    const QString kind = object.value(QStringLiteral("kind")).toString();
    const QString message = object.value(QStringLiteral("message")).toString();
    if (kind == u"summary")
        return message;
    QString line = object.value(QStringLiteral("file")).toString();
    if (kind == u"chapter")
        return line + QStringLiteral(": summary: ") + message;
    if (object.contains(QStringLiteral("line")))
        line += u':' + QString::number(object.value(QStringLiteral("line")).toInt());
    return line + (kind == u"note" ? QStringLiteral(": note: ") : QStringLiteral(": ")) + message;
}

const QJsonObject* findObject(const std::vector<QJsonObject>& objects, const QString& file, int line,
                              const QString& start)
{
    for (const QJsonObject& object : objects) {
        if (object.value(QStringLiteral("file")).toString() == file
            && object.value(QStringLiteral("line")).toInt() == line
            && object.value(QStringLiteral("message")).toString().startsWith(start))
            return &object;
    }
    return nullptr;
}

TEST(CheckJson, BundledStoryInBothFormats)
{
    // The two runs also cover both spellings of the option, with a space and with an equals sign.
    const Output json = runChecker({QStringLiteral("--format"), QStringLiteral("json"), buildFolder()});
    const Output plain = runChecker({QStringLiteral("--format=plain"), buildFolder()});
    EXPECT_EQ(json.exitCode, 0);
    EXPECT_EQ(plain.exitCode, 0);
    const std::vector<QJsonObject> objects = parseLines(json.lines);
    ASSERT_FALSE(objects.empty());
    // Fatal, because the loop below uses one index for both lists.
    ASSERT_EQ(objects.size(), size_t(plain.lines.size()));
    int chapters = 0;
    for (size_t i = 0; i < objects.size(); ++i) {
        const QJsonObject& object = objects[i];
        EXPECT_EQ(plainLine(object), plain.lines[qsizetype(i)]);
        const QString kind = object.value(QStringLiteral("kind")).toString();
        // What the bundled story notes points at the mark in its line.
        if (kind == u"note") {
            EXPECT_TRUE(object.contains(QStringLiteral("column"))) << qPrintable(plain.lines[qsizetype(i)]);
        }
        // The bundled story may have notes but no problems, which is also why both exit codes are
        // 0.
        EXPECT_NE(kind, QStringLiteral("problem"));
        if (kind != u"chapter")
            continue;
        ++chapters;
        const int messages = object.value(QStringLiteral("messages")).toInt();
        const int characters = object.value(QStringLiteral("characters")).toInt();
        EXPECT_GT(messages, 0);
        // On average a message must hold more than one character.
        EXPECT_GT(characters, messages);
        // The reported time must equal what the checker's own estimate gives for the two counts in
        // the same object.
        EXPECT_EQ(object.value(QStringLiteral("reading_ms")).toInteger(),
                  check::estimateReadingMs(messages, characters));
    }
    // Chapters 0 to 5.
    EXPECT_EQ(chapters, 6);
    EXPECT_EQ(objects.back().value(QStringLiteral("problems")).toInt(), 0);
}

class HostileStory : public ::testing::Test {
protected:
    // m_story has already written its clean chapters by now, so chapters 0 and 1 are replaced here
    // while 2 to 5 stay clean.
    void SetUp() override
    {
        // Quotes, backslashes, control characters and bytes that are no
        // CP932 in the lines, which the findings quote.
        m_story.writeFile(QStringLiteral("dat/f00"), QByteArray("B,1,2\r\n"
                                                                "3,\"\\\x01\t\x7f\x1b[31m\r\n"
                                                                "\xff,1\r\n"
                                                                "8,1,\xfd,\\\"\r\n"));
        // Little room left for either name: both are noted, at their columns.
        m_story.writeChapter(1, CheckedStory::cleanChapter(1)
                                    << QStringLiteral("8,1,＠,") + QString(26, QChar(u'あ')) + QStringLiteral("＊と＠"));
        // File names that hold the same.
        m_story.writeFile(QStringLiteral("img/quote\"back\\slash"), QByteArray("x"));
        // A line feed is legal in a file name, and printed raw it would split a finding in two.
        m_story.writeFile(QStringLiteral("img/new\nline"), QByteArray("x"));
        m_story.writeFile(QStringLiteral("snd/\uFFFD\x01.wav"), QByteArray("x"));
        // A name that is no UTF-8 (a CP932 name unpacked as it stands): Qt
        // lists no such entry, so neither the game nor the checker sees it,
        // and the report stays whole.
        const int fd = ::open(m_undecodable.constData(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
        // If the file could not be made, the test stops here, since it would otherwise pass
        // without its hardest name.
        ASSERT_GE(fd, 0);
        ::close(fd);
    }
    // Runs while m_story still exists. A cleanup that lists the folder through Qt would not see
    // this file, so it is removed by its raw bytes.
    void TearDown() override { ::unlink(m_undecodable.constData()); }

    CheckedStory m_story;
    // Built from m_story's path, so it must stay declared after m_story: members are initialised
    // in the order of their declaration.
    const QByteArray m_undecodable = QFile::encodeName(m_story.path()) + "/snd/\x89\x4a.wav";
};

TEST_F(HostileStory, EveryLineIsOneObjectHoldingTheTextAsItIs)
{
    const Output json = runChecker({QStringLiteral("--format=json"), m_story.path()});
    // Problems in the story give exit code 1.
    EXPECT_EQ(json.exitCode, 1);
    const std::vector<QJsonObject> objects = parseLines(json.lines);

    const QJsonObject* background = findObject(objects, QStringLiteral("dat/f00"), 2, QStringLiteral("background"));
    ASSERT_NE(background, nullptr);
    // Parsing has undone the JSON escapes, so the control characters must come back as the very
    // ones in the file. The outer pair of quotes belongs to the message, the second quote to the
    // story's text.
    EXPECT_EQ(background->value(QStringLiteral("message")).toString(),
              QStringLiteral("background \"\"\\\x01\t\x7f\x1b[31m\" is not a number (the line does nothing)"));
    EXPECT_EQ(background->value(QStringLiteral("kind")).toString(), QStringLiteral("problem"));
    const QJsonObject* unknown = findObject(objects, QStringLiteral("dat/f00"), 3, QStringLiteral("unknown command"));
    ASSERT_NE(unknown, nullptr);
    // The byte 0xFF has no CP932 character and is quoted as U+FFFD.
    EXPECT_EQ(unknown->value(QStringLiteral("message")).toString(),
              QStringLiteral("unknown command \"\uFFFD\" (the line does nothing)"));

    // The marks' own columns in their line "8,1,＠,<26 あ>＊と＠".
    const QJsonObject* hero =
        findObject(objects, QStringLiteral("dat/f01"), 9, QStringLiteral("message line 1 holds \"＠\""));
    const QJsonObject* heroine =
        findObject(objects, QStringLiteral("dat/f01"), 9, QStringLiteral("message line 1 holds \"＊\""));
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(heroine, nullptr);
    EXPECT_EQ(hero->value(QStringLiteral("column")).toInt(), 35);
    EXPECT_EQ(heroine->value(QStringLiteral("column")).toInt(), 33);

    QStringList unused;
    for (const QJsonObject& object : objects) {
        if (object.value(QStringLiteral("message")).toString().startsWith(QStringLiteral("unused")))
            unused << object.value(QStringLiteral("file")).toString();
    }
    // bell.wav is here because the replaced chapter 0 was the one that played it. The name that is
    // no UTF-8 must not appear.
    EXPECT_EQ(unused, (QStringList{QStringLiteral("img/new\nline"), QStringLiteral("img/quote\"back\\slash"),
                                   QStringLiteral("snd/bell.wav"), QStringLiteral("snd/\uFFFD\x01.wav")}));
    // The roster of dat/f00 draws nothing: a note at the item.
    const QJsonObject* roster = findObject(objects, QStringLiteral("dat/f00"), 1, QStringLiteral("roster item 2"));
    ASSERT_NE(roster, nullptr);
    // In "B,1,2" the second item is the fifth character.
    EXPECT_EQ(roster->value(QStringLiteral("column")).toInt(), 5);
}

// The plain form keeps one finding a line, a file name's line feed shown.
TEST_F(HostileStory, PlainFormStaysOneFindingALine)
{
    const Output json = runChecker({QStringLiteral("--format=json"), m_story.path()});
    const Output plain = runChecker({m_story.path()});
    // A line feed printed raw from a file name would make the plain output longer than the JSON.
    ASSERT_EQ(plain.lines.size(), json.lines.size());
    EXPECT_TRUE(plain.lines.contains(QStringLiteral("img/new\\nline: note: unused picture: no line can show it under "
                                                    "the picture naming rules")));
    // Control characters are shown as escapes, so none reaches a terminal. The story's own
    // backslash is not doubled: the first of the two backslashes is the text's, the second begins
    // \x01.
    EXPECT_TRUE(plain.lines.contains(
        QStringLiteral("dat/f00:2: background \"\"\\\\x01\\t\\x7f\\x1b[31m\" is not a number (the line does nothing)")))
        << qPrintable(plain.lines.join(u'\n'));
}

} // namespace
