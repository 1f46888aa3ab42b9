// Writes the seed corpora of the fuzz targets: the story's own scripts and
// pictures as the build generated them, and small hand-made inputs that
// reach the corners (every picture format the game reads, every command,
// every kind of line end, settings files as the store writes them and as a
// hand may edit them). The decoder targets get the small pictures of the
// decoder tests' corpus (tests/platform/pictures/make_corpus.py, when its
// folder is given), each under its format; the sound target WAV files of
// every encoding and short tones in every other kind that sox and ffmpeg
// write, where they are installed.
//
// Usage: fuzz_seed_writer <output folder> <folder holding dat and img>
//                         [folder of the picture corpus]
#include "SeedSamples.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

#include <cmath>
#include <cstdio>

namespace {

bool writeSeed(const QString& folder, const QString& name, const QByteArray& bytes)
{
    QDir().mkpath(folder);
    // write() says only that Qt took the bytes into its buffer; flush() says
    // whether they reached the file (Qt 6.4's commit() does not check it).
    QSaveFile file(folder + u'/' + name);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() || !file.commit()) {
        std::fprintf(stderr, "fuzz_seed_writer: cannot write %s: %s\n", qPrintable(file.fileName()),
                     qPrintable(file.errorString()));
        return false;
    }
    return true;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The files the story build put into a data folder, largest last.
QFileInfoList storyFiles(const QString& folder)
{
    return QDir(folder).entryInfoList(QDir::Files, QDir::Size | QDir::Reversed);
}

// The files of the picture corpus, each in the seeds of its decoder target;
// the references beside them (.rgba, corpus.json) and files of other kinds
// are left out.
bool writeDecoderSeeds(const QString& out, const QString& corpus)
{
    bool ok = true;
    QList<seeds::Sample> files = seeds::pictureFileSamples();
    if (!corpus.isEmpty()) {
        for (const QFileInfo& f : QDir(corpus).entryInfoList(QDir::Files, QDir::Name))
            files << seeds::Sample{QStringLiteral("corpus-") + f.fileName(), readAll(f.filePath())};
    }
    for (const seeds::Sample& s : files) {
        const QString target = seeds::decoderTargetOf(s.bytes);
        if (!target.isEmpty())
            ok &= writeSeed(out + u'/' + target, s.name, s.bytes);
    }
    return ok;
}

// A tenth of a second of a tone in each kind of sound file other than WAV
// that the game plays, as the tools authors use write it.
struct ToolSound {
    const char* name;
    const char* tool;
    QStringList arguments; // the output (standard output) follows
};

// A tenth of a second of a 440 Hz tone at 11025 Hz as a Creative Voice
// file, written here: sox writes VOC only to a file it can seek in.
QByteArray vocTone()
{
    constexpr int kRate = 11025;
    constexpr int kFrames = kRate / 10;
    QByteArray voc("Creative Voice File\x1a", 20);
    auto le16 = [&voc](int v) { voc.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); };
    le16(26);                         // header size
    le16(0x010A);                     // version 1.10
    le16((~0x010A + 0x1234) & 0xFFFF); // its check
    const int length = 2 + kFrames;   // rate and codec bytes, then samples
    voc.append(char(1)).append(char(length & 0xFF)).append(char((length >> 8) & 0xFF)).append(char(length >> 16));
    voc.append(char(256 - 1000000 / kRate)).append(char(0)); // 8-bit unsigned PCM
    for (int i = 0; i < kFrames; ++i)
        voc.append(char(128 + int(100 * std::sin(2 * M_PI * 440 * i / kRate))));
    voc.append(char(0)); // the terminator block
    return voc;
}

bool writeToolSounds(const QString& folder)
{
    const QStringList tone = {QStringLiteral("synth"), QStringLiteral("0.1"), QStringLiteral("sine"),
                              QStringLiteral("440")};
    const QStringList sine = {QStringLiteral("-v"), QStringLiteral("quiet"), QStringLiteral("-f"),
                              QStringLiteral("lavfi"), QStringLiteral("-i"),
                              QStringLiteral("sine=frequency=440:duration=0.1")};
    auto sox = [](const char* options) {
        return QStringList{QStringLiteral("-n")} + QString::fromLatin1(options).split(u' ');
    };
    const ToolSound sounds[] = {
        {"sox-aiff", "sox", sox("-r 22050 -c 2 -b 16 -t aiff")},
        {"sox-flac", "sox", sox("-r 22050 -c 1 -b 16 -t flac")},
        {"sox-ogg-vorbis", "sox", sox("-r 22050 -c 1 -t ogg")},
        {"sox-gsm-wav", "sox", sox("-r 8000 -c 1 -e gsm-full-rate -t wav")},
        {"sox-float-wav", "sox", sox("-r 22050 -c 1 -e float -b 32 -t wav")},
        {"sox-24-bit-wav", "sox", sox("-r 48000 -c 1 -b 24 -t wav")},
        {"ffmpeg-mp3", "ffmpeg", sine + QStringList{QStringLiteral("-ar"), QStringLiteral("22050"),
                                                    QStringLiteral("-c:a"), QStringLiteral("libmp3lame"),
                                                    QStringLiteral("-f"), QStringLiteral("mp3")}},
        {"ffmpeg-opus", "ffmpeg", sine + QStringList{QStringLiteral("-c:a"), QStringLiteral("libopus"),
                                                     QStringLiteral("-f"), QStringLiteral("ogg")}},
    };
    // The tools write to a pipe: a disk that fills up cuts a file short
    // without either of them noticing (both end with status 0), but never
    // a pipe, and what they gave is then written as every seed is.
    bool ok = writeSeed(folder, QStringLiteral("voc"), vocTone());
    for (const ToolSound& sound : sounds) {
        const QString program = QStandardPaths::findExecutable(QString::fromLatin1(sound.tool));
        if (program.isEmpty())
            continue;
        QStringList arguments = sound.arguments;
        if (program.endsWith(QLatin1String("sox")))
            arguments << QStringLiteral("-") << tone;
        else
            arguments << QStringLiteral("pipe:1");
        QProcess process;
        process.setStandardErrorFile(QProcess::nullDevice());
        process.start(program, arguments);
        const bool ended = process.waitForFinished(30000);
        const QByteArray bytes = process.readAllStandardOutput();
        if (!ended || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 || bytes.isEmpty()) {
            std::fprintf(stderr, "fuzz_seed_writer: %s could not write %s; going on without it\n", sound.tool,
                         sound.name);
            continue;
        }
        ok &= writeSeed(folder, QString::fromLatin1(sound.name), bytes);
    }
    return ok;
}

bool writeAll(const QString& out, const QString& story, const QString& corpus)
{
    bool ok = true;
    int n = 0;
    for (const seeds::Sample& s : seeds::scriptSamples())
        ok &= writeSeed(out + QStringLiteral("/script_lines"), s.name, s.bytes);
    for (const seeds::Sample& s : seeds::scriptRunSamples())
        ok &= writeSeed(out + QStringLiteral("/script_run"), s.name, s.bytes);
    for (const QFileInfo& f : storyFiles(story + QStringLiteral("/dat"))) {
        const QByteArray bytes = readAll(f.filePath());
        ok &= writeSeed(out + QStringLiteral("/script_lines"), QStringLiteral("story-") + f.fileName(), bytes);
        ok &= writeSeed(out + QStringLiteral("/script_run"), QStringLiteral("story-") + f.fileName(), bytes);
    }
    for (const seeds::Sample& s : seeds::pictureSamples())
        ok &= writeSeed(out + QStringLiteral("/picture"), s.name, s.bytes);
    for (const QFileInfo& f : storyFiles(story + QStringLiteral("/img"))) {
        // Mostly as the scene draws them: backgrounds and event pictures at
        // 600 x 400, figures at +-200 x 400 in a slot.
        const int kind = ++n % 3;
        const QByteArray prefix = seeds::placement(kind == 0 ? -200 : 600, 400, kind == 1 ? 0 : 67, 0);
        ok &= writeSeed(out + QStringLiteral("/picture"), QStringLiteral("story-") + f.fileName(),
                        prefix + readAll(f.filePath()));
    }
    for (const seeds::Sample& s : seeds::settingsSamples())
        ok &= writeSeed(out + QStringLiteral("/settings"), s.name, s.bytes);
    ok &= writeDecoderSeeds(out, corpus);
    for (const seeds::Sample& s : seeds::soundSamples())
        ok &= writeSeed(out + QStringLiteral("/sound"), s.name, s.bytes);
    ok &= writeToolSounds(out + QStringLiteral("/sound"));
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: fuzz_seed_writer <output folder> <folder holding dat and img> "
                             "[folder of the picture corpus]\n");
        return 2;
    }
    const QString corpus = argc == 4 ? QString::fromLocal8Bit(argv[3]) : QString();
    return writeAll(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]), corpus) ? 0 : 1;
}
