// The art baker, a build tool: paints the title menu's art, the dialogs'
// pictures and the icon once, for the game to compile in.
//   art_baker source FILE.cpp        the table of baked pictures, as C++
//   art_baker icon PIXELS FILE.png   the icon at any size, for icon themes
// A file whose content would not change is left alone, so that nothing
// downstream is rebuilt.
#include "art/ArtPictures.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>

namespace {

QByteArray pngOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG", 9);
    return bytes;
}

QByteArray rawOf(const QImage& painted)
{
    const QImage image = painted.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QByteArray bytes;
    for (int y = 0; y < image.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(image.constScanLine(y)), qsizetype(image.width()) * 4);
    return bytes;
}

// As decimal numbers, sixty to a line: the compiler reads these faster than
// an escaped string of the same length.
void appendArray(QByteArray& out, int index, const QByteArray& bytes)
{
    out += "alignas(16) const unsigned char k" + QByteArray::number(index) + "[] = {";
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (i % 60 == 0)
            out += '\n';
        out += QByteArray::number(uchar(bytes[i]));
        out += ',';
    }
    out += "\n};\n";
}

QByteArray tableSource()
{
    QByteArray out = "// Written by art_baker from art/ArtPictures: do not edit.\n"
                     "#include \"art/baked/BakedArtTable.h\"\n\nnamespace art::baked {\nnamespace {\n";
    QByteArray entries;
    int index = 0;
    for (const art::ArtPicture& picture : art::artPictures()) {
        const QImage image = picture.paint();
        const bool png = picture.storage == art::Storage::Png;
        const QByteArray bytes = png ? pngOf(image) : rawOf(image);
        appendArray(out, index, bytes);
        entries += "    {\"" + picture.name.toUtf8() + "\", " + QByteArray::number(image.width()) + ", " +
                   QByteArray::number(image.height()) + ", " + (png ? "true" : "false") + ", k" +
                   QByteArray::number(index) + ", sizeof k" + QByteArray::number(index) + "},\n";
        ++index;
    }
    out += "} // namespace\n\nextern const Entry kEntries[] = {\n" + entries + "};\n";
    out += "extern const size_t kEntryCount = " + QByteArray::number(index) + ";\n\n} // namespace art::baked\n";
    return out;
}

bool writeIfChanged(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && file.readAll() == bytes)
        return true;
    file.close();
    // Qt keeps a small file's bytes in its buffer until it is closed, so what
    // write() returns says nothing of the disk: flush() does, which Qt 6.4's
    // commit() does not check itself. The earlier file stays whole on failure.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush() || !out.commit()) {
        std::fprintf(stderr, "art_baker: cannot write %s: %s\n", qPrintable(path), qPrintable(out.errorString()));
        return false;
    }
    return true;
}

int usage()
{
    std::fprintf(stderr, "usage: art_baker source FILE.cpp | art_baker icon PIXELS FILE.png\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    // Painting needs fonts, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QLatin1String("source"))
        return writeIfChanged(args[2], tableSource()) ? 0 : 1;
    if (args.size() == 4 && args[1] == QLatin1String("icon")) {
        bool number = false;
        const int pixels = args[2].toInt(&number);
        if (!number || pixels < 1 || pixels > 1024)
            return usage();
        return writeIfChanged(args[3], pngOf(art::paintAppIcon(pixels))) ? 0 : 1;
    }
    return usage();
}
