// A disk that fills up in the middle of a write, made with a file size limit
// in a child process: every writer of the files the build and the tests make
// says it failed. Qt keeps a small file's bytes in its buffer until the file
// is closed, so a writer that trusts what write() returned reports a file of
// 100 bytes out of thousands as written.
#include "GifWriter.h"
#include "ScriptConverter.h"
#include "Wave.h"
#include "support/ResourceLimit.h"
#include "support/WaveFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Bytes a file may grow to; every file below is several times larger.
constexpr rlim_t kLimit = 100;

struct Writer {
    const char* name;
    std::function<bool(const QString& path)> write;
};

QImage greyRamp()
{
    QImage image(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7 + y * 13) % 251, (x * 3) % 256, (y * 5) % 256));
    return image;
}

TEST(FullDisk, EveryWriterSaysSoWhenItsFileIsCutShort)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString script = dir.filePath(QStringLiteral("script.txt"));
    {
        QFile text(script);
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        for (int i = 0; i < 100; ++i)
            text.write(QStringLiteral("8,1,＠,「雪の朝、%1」\n").arg(i).toUtf8());
        ASSERT_TRUE(text.flush());
    }
    QString error;
    const Writer writers[] = {
        {"story script", [&](const QString& path) { return story::convertScriptFile(script, path, &error); }},
        {"story sound",
         [&](const QString& path) {
             story::wave::Sound sound;
             sound.samples.assign(4000, 0.25);
             return story::wave::write(sound, story::wave::Encoding::Pcm16, path, &error);
         }},
        {"story picture", [&](const QString& path) { return story::gif::write(greyRamp(), path, {}, &error); }},
        {"tests' sound", [](const QString& path) { return support::writeWave(path, support::WaveShape{}); }},
    };
    for (const Writer& writer : writers) {
        SCOPED_TRACE(writer.name);
        const QString whole = dir.filePath(QStringLiteral("whole"));
        ASSERT_TRUE(writer.write(whole)) << error.toStdString();
        ASSERT_GT(QFileInfo(whole).size(), qint64(4 * kLimit));

        const QString cut = dir.filePath(QStringLiteral("cut"));
        EXPECT_EQ(support::resultUnderFileSizeLimit(kLimit, [&] { return writer.write(cut); }),
                  std::optional<bool>(false));
        QFile::remove(whole);
        QFile::remove(cut);
    }
}

// The build's programs: a file cut short must stop the build, not compile
// into a game without its pictures or ship a story with half a picture.
TEST(FullDisk, TheBuildsProgramsFailWhenTheirFileIsCutShort)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString out = dir.filePath(QStringLiteral("out"));
    const QString baker = QStringLiteral(ARNELIA_ART_BAKER);
    const QString generator = QStringLiteral(ARNELIA_STORY_GENERATOR);
    struct Run {
        const char* what;
        QString program;
        QStringList arguments;
        QString file; // what it writes
    };
    const Run runs[] = {
        {"baked icon", baker, {QStringLiteral("icon"), QStringLiteral("64"), out}, out},
        // Through Qt's image writer, whose last bytes wait in the buffer of
        // the file it writes (a BMP or ICO the size of a scene is written
        // past the buffer, and its cut shows at once).
        {"story JPEG", generator, {QStringLiteral("pictures"), out, QStringLiteral("back01")}, out + "/back01"},
    };
    for (const Run& run : runs) {
        SCOPED_TRACE(run.what);
        QProcess whole;
        whole.start(run.program, run.arguments);
        ASSERT_TRUE(whole.waitForFinished(60000));
        ASSERT_EQ(whole.exitCode(), 0) << whole.readAllStandardError().toStdString();
        ASSERT_GT(QFileInfo(run.file).size(), qint64(4 * kLimit));
        ASSERT_TRUE(QFile::remove(run.file));

        QProcess cut;
        support::startUnderFileSizeLimit(cut, run.program, run.arguments, kLimit);
        ASSERT_TRUE(cut.waitForFinished(60000));
        EXPECT_EQ(cut.exitStatus(), QProcess::NormalExit);
        EXPECT_NE(cut.exitCode(), 0);
        EXPECT_FALSE(cut.readAllStandardError().isEmpty()) << "a failure says what failed";
        EXPECT_FALSE(QFileInfo::exists(run.file)) << "no file cut short is left";
    }
}

} // namespace
