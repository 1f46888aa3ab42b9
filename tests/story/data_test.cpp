// The bundled story as the build wrote it beside the game: scripts in CP932
// with CR LF, every picture and sound they name present and readable,
// messages that fit the message window, and figures with clean edges on
// the key colour.

#include "platform/text/Cp932.h"
#include "stage/SceneLayers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

namespace {

constexpr QRgb kKey = 0xFFFF0080;
constexpr int kCellsPerLine = 35;
constexpr int kLinesShown = 4;

// The build writes the story beside the game, which is where the tests run.
QString dataFolder() { return QCoreApplication::applicationDirPath(); }

QString chapterPath(int chapter) { return dataFolder() + QStringLiteral("/dat/f%1").arg(chapter, 2, 10, QChar(u'0')); }

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct ScriptLine {
    int number;
    QString text;
};

// Lines as the game reads them (the CR LF check is a test of its own).
std::vector<ScriptLine> chapterLines(int chapter)
{
    const QString text = platform::decodeCp932(readFile(chapterPath(chapter)));
    std::vector<ScriptLine> lines;
    int number = 0;
    for (const QString& line : text.split(QStringLiteral("\r\n"))) {
        ++number;
        if (!line.isEmpty())
            lines.push_back({number, line});
    }
    return lines;
}

std::string where(int chapter, const ScriptLine& line)
{
    return QStringLiteral("f%1:%2: %3").arg(chapter, 2, 10, QChar(u'0')).arg(line.number).arg(line.text).toStdString();
}

class ChapterTest : public ::testing::TestWithParam<int> {};

TEST_P(ChapterTest, IsCp932WithCrLfLineEnds)
{
    const QByteArray bytes = readFile(chapterPath(GetParam()));
    ASSERT_FALSE(bytes.isEmpty()) << qPrintable(chapterPath(GetParam()));
    const QString text = platform::decodeCp932(bytes);
    EXPECT_FALSE(text.contains(QChar::ReplacementCharacter));
    EXPECT_EQ(platform::encodeCp932(text), bytes) << "the bytes do not survive a round trip through CP932";
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    // Every CR is followed by LF and every LF follows a CR.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r') {
            ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "lone CR at byte " << i;
        }
        if (bytes[i] == '\n') {
            ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "lone LF at byte " << i;
        }
    }
}

TEST_P(ChapterTest, EveryNamedFileExistsAndLoads)
{
    const int chapter = GetParam();
    const QDir folder(dataFolder());
    for (const ScriptLine& line : chapterLines(chapter)) {
        const QChar command = line.text.front();
        const QString argument = line.text.mid(2);
        QStringList pictures;
        if (command == u'1' || command == u'2') {
            const QString path = folder.filePath(QStringLiteral("snd/") + argument);
            SDL_AudioSpec shape;
            Uint8* samples = nullptr;
            Uint32 length = 0;
            ASSERT_NE(SDL_LoadWAV(qPrintable(path), &shape, &samples, &length), nullptr)
                << where(chapter, line) << ": " << SDL_GetError();
            SDL_FreeWAV(samples);
            // The game window does not repaint while it waits for a sound.
            if (command == u'1') {
                const double seconds =
                    double(length) / (shape.freq * shape.channels * (SDL_AUDIO_BITSIZE(shape.format) / 8));
                EXPECT_LE(seconds, 2.05) << where(chapter, line);
            }
        } else if (command == u'3' && argument.toInt() > 0) {
            pictures << QStringLiteral("back%1").arg(argument.toInt(), 2, 10, QChar(u'0'));
        } else if (command == u'4' && argument.toInt() != 0) {
            pictures << QStringLiteral("fibent%1").arg(std::abs(argument.toInt()), 2, 10, QChar(u'0'));
        } else if (command == u'B') {
            for (const QString& item : argument.split(u','))
                pictures << stage::CharacterImageName(static_cast<int16_t>(std::abs(item.toInt())));
        }
        for (const QString& name : pictures) {
            QImageReader reader(folder.filePath(QStringLiteral("img/") + name));
            reader.setDecideFormatFromContent(true);
            EXPECT_FALSE(reader.read().isNull()) << where(chapter, line) << ": " << qPrintable(name);
        }
    }
}

// Messages fit the window with the default names: 35 cells a line (every
// character takes one), four lines, a speaker position of 0 to 3, and a
// figure for the balloon to point at. Figures come from the chapter's roster.
TEST_P(ChapterTest, MessagesFitAndFiguresComeFromTheRoster)
{
    const int chapter = GetParam();
    QSet<int> roster;
    std::array<int, 4> shown{}; // figure shown in slot 1..3, 0 for none
    for (const ScriptLine& line : chapterLines(chapter)) {
        const QChar command = line.text.front();
        const QString argument = line.text.mid(2);
        if (command == u'B') {
            roster.clear();
            for (const QString& item : argument.split(u','))
                roster.insert(std::abs(item.toInt()));
        } else if (command >= u'5' && command <= u'7') {
            const int n = argument.toInt();
            shown[static_cast<size_t>(command.unicode() - u'4')] = n;
            EXPECT_TRUE(n == 0 || roster.contains(std::abs(n))) << where(chapter, line);
        } else if (command == u'3' || command == u'4' || command == u'A') {
            shown.fill(0);
        } else if (command == u'8' || command == u'9') {
            ASSERT_GE(argument.size(), 3) << where(chapter, line);
            const int position = argument.front().digitValue();
            ASSERT_TRUE(position >= 0 && position <= 3) << where(chapter, line);
            EXPECT_TRUE(position == 0 || shown[static_cast<size_t>(position)] != 0) << where(chapter, line);
            const QStringList parts = argument.mid(2).split(u',');
            EXPECT_LE(parts.size() - 1, kLinesShown) << where(chapter, line);
            for (QString part : parts.mid(1)) {
                part.replace(u'＠', QStringLiteral("ロウェン")).replace(u'＊', QStringLiteral("リッカ"));
                EXPECT_LE(part.toUcs4().size(), kCellsPerLine) << where(chapter, line);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Story, ChapterTest, ::testing::Range(0, 6),
                         [](const ::testing::TestParamInfo<int>& chapter) { return "f0" + std::to_string(chapter.param); });

// Figures on the key colour: 200 x 400, and at the figure's edge no pixel
// half-way between the key and the figure (which would show as a pink fringe).
TEST(StoryPictures, FiguresHaveHardEdgesOnTheKeyColour)
{
    const QDir img(dataFolder() + QStringLiteral("/img"));
    int figures = 0;
    for (const QString& name : img.entryList(QDir::Files)) {
        if (name.startsWith(QStringLiteral("back")) || name.startsWith(QStringLiteral("fibent")))
            continue;
        QImageReader reader(img.filePath(name));
        reader.setDecideFormatFromContent(true);
        const QByteArray format = reader.format();
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << qPrintable(name);
        ++figures;
        if (format == "ico") {
            EXPECT_TRUE(image.hasAlphaChannel()) << qPrintable(name);
            continue;
        }
        EXPECT_EQ(image.size(), QSize(200, 400)) << qPrintable(name);
        int keyPixels = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y) | 0xFF000000;
                if (c == kKey) {
                    ++keyPixels;
                    continue;
                }
                const int distance = std::abs(qRed(c) - 255) + qGreen(c) + std::abs(qBlue(c) - 128);
                ASSERT_GT(distance, 40) << qPrintable(name) << " pixel " << x << "," << y << " is nearly the key";
            }
        }
        EXPECT_GT(keyPixels, 200 * 400 / 10) << qPrintable(name) << " has hardly any transparent part";
    }
    EXPECT_GT(figures, 0);
}

} // namespace
