// Writes the seed corpora of the fuzz targets: the story's own scripts and
// pictures as the build generated them, and small hand-made inputs that
// reach the corners (every picture format the game reads, every command,
// every kind of line end, settings files as the store writes them and as a
// hand may edit them).
//
// Usage: fuzz_seed_writer <output folder> <folder holding dat and img>
#include "SeedSamples.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>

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

bool writeAll(const QString& out, const QString& story)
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
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzz_seed_writer <output folder> <folder holding dat and img>\n");
        return 2;
    }
    return writeAll(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
