// Decodes every file of a picture corpus (tests/platform/pictures/make_corpus.py's
// layout: corpus.json, each file and its reference pixels) with the game's
// decoder, Qt's image readers, gdk-pixbuf's loaders and SDL_image, and prints
// per format family how many files each gets right, wrong or refuses, and
// how long it takes.
//
// Right means: a file the game must show gives the reference pixels (and, if
// it is cut short, the decoder says so in its own way: a warning, an error
// beside the partial picture); a file the game must refuse is refused. Wrong
// is any other picture, or a picture shown silently where it must warn.
// Times are the median of several decodes of each file, added up per family.
//
// Usage: decoder_comparison [--runs N] [--details] CORPUS_DIR...
#include "platform/pictures/DecodedPicture.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <SDL.h>
#include <SDL_image.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <vector>

namespace {

struct Row {
    QString file;
    QString family;
    QString outcome; // shown, warned, refused
    bool icon = false;
    int tolerance = 0;
    int rows = 0;
    QSize size;
    QByteArray rgba;
    QByteArray data;
};

// What one decoder made of one file: its picture (null when refused) as
// straight ARGB32, and whether it said anything was wrong.
struct Result {
    QImage image;
    bool said = false;
};

struct Decoder {
    const char* name;
    std::function<Result(const QByteArray&)> decode;
};

// ---- the decoders ----------------------------------------------------------

Result decodeGame(const QByteArray& data)
{
    const diag::Checked<pictures::DecodedPicture> decoded = pictures::decodePictureData(data);
    return {decoded.value.image.convertToFormat(QImage::Format_ARGB32), !decoded.problems.empty()};
}

// Qt prints its plugins' complaints (libjpeg's "Premature end of JPEG file")
// as warnings: those are what it says.
int g_qtMessages = 0;
void countQtMessage(QtMsgType, const QMessageLogContext&, const QString&)
{
    ++g_qtMessages;
}

Result decodeQt(const QByteArray& data)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    g_qtMessages = 0;
    const QtMessageHandler previous = qInstallMessageHandler(&countQtMessage);
    // Of an icon of several sizes, the one nearest 32 x 32, as the game draws.
    if (reader.format() == "ico" && reader.imageCount() > 1) {
        int best = 0, bestDistance = -1;
        for (int i = 0; i < reader.imageCount(); ++i) {
            reader.jumpToImage(i);
            const QSize size = reader.size();
            const int distance = std::abs(size.width() - 32) + std::abs(size.height() - 32);
            if (bestDistance < 0 || distance < bestDistance)
                best = i, bestDistance = distance;
        }
        reader.jumpToImage(best);
    }
    const QImage image = reader.read();
    qInstallMessageHandler(previous);
    return {image.convertToFormat(QImage::Format_ARGB32), g_qtMessages > 0 || image.isNull()};
}

Result decodePixbuf(const QByteArray& data)
{
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
    GError* error = nullptr;
    bool said = !gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(data.constData()), gsize(data.size()),
                                         &error);
    g_clear_error(&error);
    said = !gdk_pixbuf_loader_close(loader, &error) || said;
    g_clear_error(&error);
    Result result{{}, said};
    if (GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader)) {
        const int w = gdk_pixbuf_get_width(pixbuf), h = gdk_pixbuf_get_height(pixbuf);
        const int channels = gdk_pixbuf_get_n_channels(pixbuf), stride = gdk_pixbuf_get_rowstride(pixbuf);
        const guchar* pixels = gdk_pixbuf_read_pixels(pixbuf);
        result.image = QImage(w, h, QImage::Format_ARGB32);
        for (int y = 0; y < h; ++y) {
            auto* out = reinterpret_cast<QRgb*>(result.image.scanLine(y));
            for (int x = 0; x < w; ++x) {
                const guchar* p = pixels + qsizetype(y) * stride + qsizetype(x) * channels;
                out[x] = qRgba(p[0], p[1], p[2], channels == 4 ? p[3] : 255);
            }
        }
    }
    g_object_unref(loader);
    return result;
}

Result decodeSdl(const QByteArray& data)
{
    SDL_ClearError();
    SDL_Surface* surface = IMG_Load_RW(SDL_RWFromConstMem(data.constData(), int(data.size())), 1);
    Result result{{}, SDL_GetError()[0] != '\0'};
    if (!surface)
        return result;
    // ARGB8888 lies in memory as QImage's ARGB32; a colour key becomes alpha.
    if (SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0)) {
        result.image = QImage(static_cast<const uchar*>(argb->pixels), argb->w, argb->h, argb->pitch,
                              QImage::Format_ARGB32)
                           .copy();
        SDL_FreeSurface(argb);
    }
    SDL_FreeSurface(surface);
    return result;
}

// ---- judging ---------------------------------------------------------------

// Where the picture first differs from the reference: a bitmap as laid over
// black, an icon by its alpha and, where it is not clear, its colour. Empty
// when it matches. A level of difference is allowed everywhere: scaling a
// narrow channel by rounding or by repeating its top bits differ by one, and
// so do premultiplied and straight colours; neither shows.
QString difference(const Row& row, const QImage& image)
{
    if (image.size() != row.size)
        return QStringLiteral("%1 x %2").arg(image.width()).arg(image.height());
    const int tolerance = std::max(row.tolerance, 1);
    const int judged = row.rows > 0 ? std::min(row.rows, row.size.height()) : row.size.height();
    const auto* want = reinterpret_cast<const uint8_t*>(row.rgba.constData());
    for (int y = 0; y < judged; ++y) {
        const auto* got = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < row.size.width(); ++x) {
            const uint8_t* w = want + (qsizetype(y) * row.size.width() + x) * 4;
            QRgb g = got[x];
            int r = w[0], gr = w[1], b = w[2];
            // Both laid over black, so that a faint pixel's colour counts as
            // little as it shows.
            g = qPremultiply(g);
            r = r * w[3] / 255, gr = gr * w[3] / 255, b = b * w[3] / 255;
            const bool same = (!row.icon || std::abs(qAlpha(g) - w[3]) <= 1) &&
                              std::abs(qRed(g) - r) <= tolerance && std::abs(qGreen(g) - gr) <= tolerance &&
                              std::abs(qBlue(g) - b) <= tolerance;
            if (!same)
                return QStringLiteral("pixel %1,%2 is %3, wanted %4,%5,%6,%7")
                    .arg(x)
                    .arg(y)
                    .arg(QString::number(got[x], 16))
                    .arg(w[0])
                    .arg(w[1])
                    .arg(w[2])
                    .arg(w[3]);
        }
    }
    return {};
}

enum class Verdict { Right, Wrong, Refused };

struct Judged {
    Verdict verdict;
    QString why;
};

Judged judge(const Row& row, const Result& result)
{
    if (row.outcome == u"refused")
        return result.image.isNull() ? Judged{Verdict::Right, {}}
                                     : Judged{Verdict::Wrong, QStringLiteral("shown, must be refused")};
    if (result.image.isNull())
        return {Verdict::Refused, {}};
    if (!row.rgba.isEmpty()) {
        if (QString why = difference(row, result.image); !why.isEmpty())
            return {Verdict::Wrong, why};
    }
    if (row.outcome == u"warned" && !result.said)
        return {Verdict::Wrong, QStringLiteral("shown without a word of its fault")};
    return {Verdict::Right, {}};
}

std::vector<Row> readCorpus(const QString& dir)
{
    std::vector<Row> rows;
    QFile manifest(dir + QStringLiteral("/corpus.json"));
    if (!manifest.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "decoder_comparison: %s/corpus.json cannot be read\n", qPrintable(dir));
        return rows;
    }
    for (const QJsonValue& value : QJsonDocument::fromJson(manifest.readAll()).array()) {
        const QJsonObject o = value.toObject();
        Row row;
        row.file = o[u"file"].toString();
        row.family = o[u"family"].toString();
        row.outcome = o[u"outcome"].toString();
        row.icon = o[u"picture"].toString() == u"icon";
        row.tolerance = o[u"tolerance"].toInt();
        row.rows = o[u"rows"].toInt();
        QFile file(dir + u'/' + row.file);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        row.data = file.readAll();
        if (o.contains(u"width")) {
            row.size = QSize(o[u"width"].toInt(), o[u"height"].toInt());
            QFile pixels(dir + u'/' + row.file + QStringLiteral(".rgba"));
            if (pixels.open(QIODevice::ReadOnly))
                row.rgba = pixels.readAll();
        }
        rows.push_back(row);
    }
    return rows;
}

double medianMicroseconds(const std::function<Result(const QByteArray&)>& decode, const QByteArray& data, int runs)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const Result result = decode(data);
        times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[size_t(runs / 2)];
}

struct Tally {
    std::array<int, 3> count{};
    double microseconds = 0;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int runs = 9;
    bool details = false;
    QStringList dirs;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == u"--runs" && i + 1 < args.size())
            runs = std::max(1, args[++i].toInt());
        else if (args[i] == u"--details")
            details = true;
        else
            dirs << args[i];
    }
    if (dirs.isEmpty()) {
        std::fprintf(stderr, "usage: decoder_comparison [--runs N] [--details] CORPUS_DIR...\n");
        return 2;
    }
    SDL_SetMainReady();
    IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG | IMG_INIT_TIF);
    const std::array<Decoder, 4> decoders = {Decoder{"game", decodeGame}, Decoder{"Qt", decodeQt},
                                             Decoder{"gdk-pixbuf", decodePixbuf}, Decoder{"SDL_image", decodeSdl}};
    const char* verdictName[] = {"right", "wrong", "refused"};
    for (const QString& dir : dirs) {
        const std::vector<Row> rows = readCorpus(dir);
        std::map<QString, std::array<Tally, 4>> families;
        std::array<Tally, 4> total;
        for (const Row& row : rows) {
            for (size_t d = 0; d < decoders.size(); ++d) {
                const auto [verdict, why] = judge(row, decoders[d].decode(row.data));
                const double us = medianMicroseconds(decoders[d].decode, row.data, runs);
                for (Tally* tally : {&families[row.family][d], &total[d]}) {
                    ++tally->count[size_t(verdict)];
                    tally->microseconds += us;
                }
                if (details)
                    std::printf("%-28s %-10s %8.0f µs %-7s %s\n", qPrintable(row.file), decoders[d].name, us,
                                verdictName[size_t(verdict)], qPrintable(why));
            }
        }
        std::printf("\n%s: %zu files; right/wrong/refused, and decode time (median of %d runs, summed)\n\n",
                    qPrintable(dir), rows.size(), runs);
        std::printf("| family | files |");
        for (const Decoder& decoder : decoders)
            std::printf(" %s |", decoder.name);
        std::printf("\n|---|---|---|---|---|---|\n");
        auto line = [&](const QString& name, const std::array<Tally, 4>& tallies) {
            const int files = tallies[0].count[0] + tallies[0].count[1] + tallies[0].count[2];
            std::printf("| %s | %d |", qPrintable(name), files);
            for (const Tally& t : tallies)
                std::printf(" %d/%d/%d, %.0f µs |", t.count[0], t.count[1], t.count[2], t.microseconds);
            std::printf("\n");
        };
        for (const auto& [family, tallies] : families)
            line(family, tallies);
        line(QStringLiteral("all"), total);
    }
    IMG_Quit();
    return 0;
}
