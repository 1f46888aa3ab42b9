/*
 * Builds starting inputs in memory as lists of named byte arrays: scripts, pictures, sounds and
 * settings files, both well formed and deliberately odd. Script text is either encoded to CP932
 * from Unicode lines or given as raw bytes where the exact bytes matter. Two tiny figures pass
 * through Qt's writers and the support writers into one list of picture files, which is handed out
 * bare or behind a six-byte placement. Nothing is kept between calls, so the functions can be
 * called in any order.
 */
#include "SeedSamples.h"

#include "effects/DrawEffect.h"
#include "platform/raster/RasterOps.h"
#include "support/PictureFiles.h"
#include "support/WaveFiles.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QStringEncoder>
#include <QStringList>

namespace seeds {
namespace {

// The codec is asked for by name, as Qt's encoding enum has no entry for it. encode() returns a
// proxy that refers to the encoder; the return type turns it into bytes while the encoder still
// lives.
QByteArray cp932(const QString& text)
{
    QStringEncoder encoder("windows-932");
    return encoder.encode(text);
}

// Ends the last line too, so an empty last item still counts as a line: "a,1" and "" give "a,1",
// CR LF, CR LF, which reads as two lines.
QByteArray scriptOf(const QStringList& lines)
{
    return cp932(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

// The result of write() is not looked at: a format that Qt has no writer for gives an empty array.
QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.write(image);
    return bytes;
}

const QRgb kKey = gdi::detail::toQRgb(DrawEffect::kKeyColour);

// 5 x 4: a key-coloured border region, a figure, and a key-coloured hole
// that the border mask keeps opaque.
QImage figureImage()
{
    QImage image(5, 4, QImage::Format_RGB32);
    image.fill(kKey);
    for (int x = 1; x < 4; ++x) {
        image.setPixel(x, 1, qRgb(10, 20, 30));
        image.setPixel(x, 2, qRgb(200, 100, 50));
    }
    image.setPixel(2, 1, kKey);
    return image;
}

// Rows of palette indices, then the palette. Index 0 is the key colour and frames the figure at
// the top and sides; index 3 is in the palette but no pixel uses it.
support::IndexedPicture indexedFigure()
{
    return {{{0, 0, 0, 0}, {0, 1, 2, 0}, {0, 2, 1, 0}},
            {kKey, qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(0, 128, 0)}};
}

// The position in this list is part of the sample names and decides which placements a file is
// paired with in pictureSamples, so inserting a file in the middle renames and re-pairs those
// after it.
QList<QByteArray> pictureFiles()
{
    const QImage figure = figureImage();
    // RGB32 has no alpha to set, so the picture is converted before its corner is made
    // transparent; the other pixels stay opaque.
    QImage withAlpha = figure.convertToFormat(QImage::Format_ARGB32);
    withAlpha.setPixel(0, 0, qRgba(0, 0, 0, 0));
    // Converting to Indexed8 and Mono makes the BMP writer produce 8-bit and 1-bit files from the
    // same figure. The mask given to the last icon is true exactly where the figure's index is 0.
    return {
        encoded(figure, "bmp"),
        encoded(figure.convertToFormat(QImage::Format_Indexed8), "bmp"),
        encoded(figure.convertToFormat(QImage::Format_Mono), "bmp"),
        encoded(figure, "png"),
        encoded(figure, "jpeg"),
        encoded(withAlpha, "ico"),
        encoded(QImage(1, 1, QImage::Format_RGB32), "bmp"),
        support::bmpRle8(indexedFigure()),
        bmp4Bit(indexedFigure()),
        support::gif(indexedFigure()),
        support::ico4Bit(indexedFigure(), {{true, true, true, true}, {true, false, false, true}, {true, false, false, true}}),
    };
}

} // namespace

// Width and height go low byte first, then one signed byte for each offset. Example: (-200, 400,
// -10, 0) gives 38 FF 90 01 F6 00, as -200 is FF38 in 16 bits.
QByteArray placement(int16_t width, int16_t height, int8_t leftThirds, int8_t topThirds)
{
    QByteArray out;
    for (const int16_t v : {width, height}) {
        out += static_cast<char>(static_cast<uint16_t>(v) & 0xFF);
        out += static_cast<char>(static_cast<uint16_t>(v) >> 8);
    }
    out += static_cast<char>(leftThirds);
    out += static_cast<char>(topThirds);
    return out;
}

QList<Sample> scriptSamples()
{
    // The literals are split after \x82 and \0 because the escape would otherwise take in the next
    // character. The sample with NUL bytes passes its length, as QByteArray would stop at the
    // first NUL. "empty-lines" holds four terminators, one of them a lone CR, and so four empty
    // lines.
    return {
        {QStringLiteral("crlf"), QByteArray("3,1\r\n5,2\r\n")},
        {QStringLiteral("lone-cr"), QByteArray("3,1\r5,2\r")},
        {QStringLiteral("lf-inside"), QByteArray("8,1,a\nb\r\n9,0,c")},
        {QStringLiteral("no-last-end"), QByteArray("A\r\nD")},
        {QStringLiteral("empty-lines"), QByteArray("\r\n\r\n\r\r\n")},
        {QStringLiteral("lead-at-end"), QByteArray("9,1,x\x82")},
        {QStringLiteral("lead-before-ascii"), QByteArray("9,1,\x82" "A\x82\r\n")},
        {QStringLiteral("half-width-kana"), QByteArray("9,1,\xB1\xB2\xB3\xDF\xA1")},
        {QStringLiteral("windows-extras"),
         QByteArray("\x87\x40\xED\x40\xFA\x40\x81\x60\x81\x5F\x81\x7C\xF0\x40\xF9\xFC\x5C\x7E")},
        {QStringLiteral("single-bytes"), QByteArray("\x80\xA0\xFD\xFE\xFF\x1A\x1C\x7F", 8)},
        {QStringLiteral("nul-bytes"), QByteArray("3,\0" "1\r\n\0\0", 7)},
        {QStringLiteral("message"), scriptOf({QStringLiteral("8,1,＠,「＊、どこへ行くの？」"),
                                              QStringLiteral("9,2,リッカ,一行目,二行目,,四行目")})},
    };
}

QList<Sample> scriptRunSamples()
{
    // Has each command character from 0 to F at least once, then a lower-case one and an empty
    // line. The sign matters: "6,-45" is figure 45 mirrored in slot 1, "4,-1" lays picture 1 over,
    // and "3,-1" and "3,0" are black and white fills.
    const QStringList everyCommand = {
        QStringLiteral("3,1"),          QStringLiteral("B,3,45,120,200,300,415"),
        QStringLiteral("5,3"),          QStringLiteral("6,-45"),
        QStringLiteral("7,99"),         QStringLiteral("8,1,＠,こんにちは、＊。"),
        QStringLiteral("4,-1"),         QStringLiteral("4,1"),
        QStringLiteral("4,0"),          QStringLiteral("9,3,,一行目,二行目,三行目,四行目,五行目"),
        QStringLiteral("0,1"),          QStringLiteral("D"),
        QStringLiteral("E"),            QStringLiteral("A"),
        QStringLiteral("3,-1"),         QStringLiteral("3,0"),
        QStringLiteral("C"),            QStringLiteral("F"),
        QStringLiteral("1,bell.wav"),   QStringLiteral("2,wind.wav"),
        QStringLiteral("a,1"),          QString(),
    };
    // Numbers sit at the edges: 33 is one second past the longest pause, -32768 has no positive
    // counterpart in 16 bits, and 99999 and 70000 do not fit at all. The long roster lists 25
    // items where 21 are kept. The last line starts with a full-width digit, a different character
    // from '5'.
    const QStringList malformed = {
        QStringLiteral("0"),      QStringLiteral("0,0"),        QStringLiteral("0,-5"),
        QStringLiteral("0,33"),   QStringLiteral("0,x"),        QStringLiteral("3"),
        QStringLiteral("3x5"),    QStringLiteral("3,99999"),    QStringLiteral("3,-32768"),
        QStringLiteral("4,-32768"), QStringLiteral("5"),        QStringLiteral("6,-32768"),
        QStringLiteral("7, 12 "), QStringLiteral("8"),          QStringLiteral("9,"),
        QStringLiteral("9,x"),    QStringLiteral("8,9,,"),      QStringLiteral("B"),
        QStringLiteral("B,"),     QStringLiteral("B,,,,"),      QStringLiteral("B,a,-1,70000"),
        QStringLiteral("B,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25"),
        QStringLiteral("1,"),     QStringLiteral("2,..\\..\\x"), QStringLiteral("５,1"),
    };
    // In "waits" more lines follow a waiting message; the script run target reads on after a line
    // returns 1, so they run while it still waits.
    return {
        {QStringLiteral("every-command"), scriptOf(everyCommand)},
        {QStringLiteral("malformed"), scriptOf(malformed)},
        {QStringLiteral("waits"), scriptOf({QStringLiteral("8,0,,a"), QStringLiteral("0,2"),
                                            QStringLiteral("8,2,b,c"), QStringLiteral("D")})},
    };
}

QList<Sample> pictureFileSamples()
{
    QList<Sample> out;
    const QList<QByteArray> files = pictureFiles();
    for (int f = 0; f < files.size(); ++f)
        out << Sample{QStringLiteral("hand-made-%1").arg(f), files[f]};
    // Each size has its own colour, so the decoded picture shows which entry was taken.
    out << Sample{QStringLiteral("icon-of-sizes"),
                  support::icoOfSizes({{QSize(16, 16), qRgb(200, 0, 0)}, {QSize(32, 32), qRgb(0, 0, 200)}})};
    // A negative height in a BMP means that its rows are stored from the top down.
    out << Sample{QStringLiteral("bmp-top-down"), support::bmp24(3, -2, 0x123456)};
    out << Sample{QStringLiteral("rle8-plain"), support::bmpRle8Plain(9, 4, 0x654321)};
    return out;
}

// Goes by the leading bytes alone, so a file cut short later on still finds its target. Anything
// else, an empty array included, gives an empty string.
QString decoderTargetOf(const QByteArray& file)
{
    if (file.startsWith("BM"))
        return QStringLiteral("bmp");
    if (file.startsWith("\x89PNG"))
        return QStringLiteral("png");
    if (file.startsWith("GIF8"))
        return QStringLiteral("gif");
    if (file.startsWith("\xff\xd8\xff"))
        return QStringLiteral("jpeg");
    // An icon has no signature text: its six-byte header starts with a zero word and a
    // little-endian type, 1 for an icon and 2 for a cursor.
    if (file.size() >= 6 && file[0] == 0 && file[1] == 0 && (file[2] == 1 || file[2] == 2) && file[3] == 0)
        return QStringLiteral("ico");
    return {};
}

QList<Sample> soundSamples()
{
    using support::WaveEncoding;
    QList<Sample> out;
    for (const WaveEncoding encoding : {WaveEncoding::Pcm8, WaveEncoding::Pcm16, WaveEncoding::ImaAdpcm,
                                        WaveEncoding::MsAdpcm, WaveEncoding::MuLaw, WaveEncoding::ALaw}) {
        for (const int channels : {1, 2}) {
            support::WaveShape wave;
            wave.encoding = encoding;
            wave.channels = channels;
            wave.seconds = 0.02;
            out << Sample{QStringLiteral("%1-%2ch").arg(QLatin1String(support::encodingName(encoding))).arg(channels),
                          support::makeWave(wave)};
        }
    }
    // Headers that say what the game must refuse or cut to size.
    const QByteArray tone = support::waveData(support::WaveShape{});
    // The last two header fields are -1 except in the two samples that lie about a size: 1 << 24
    // claims 16777216 bytes of data where at most 200 follow, and a RIFF size of 4 covers only the
    // word WAVE.
    auto lie = [&](const char* name, support::WaveHeader header, const QByteArray& data) {
        out << Sample{QString::fromLatin1(name), support::waveFile(header, data)};
    };
    lie("12-bit-pcm", {1, 1, 22050, 12, -1, -1}, tone.left(200));
    lie("no-channels", {1, 0, 22050, 16, -1, -1}, tone.left(200));
    lie("data-longer-than-file", {1, 1, 22050, 16, 1 << 24, -1}, tone.left(200));
    lie("riff-says-empty", {1, 1, 22050, 16, -1, 4}, tone.left(200));
    // At one 16-bit sample a second, 200 bytes would last 100 seconds.
    lie("rate-1-hz", {1, 1, 1, 16, -1, -1}, tone.left(200));
    // Format tag 3 is IEEE float; 256 bytes are 32 frames of two 4-byte samples.
    lie("float", {3, 2, 44100, 32, -1, -1}, QByteArray(256, '\0'));
    lie("odd-data", {1, 1, 8000, 8, -1, -1}, tone.left(37));
    // With no samples the file ends in the data chunk's bare header, four bytes of name and four
    // of size, and these eight are cut off.
    out << Sample{QStringLiteral("no-data-chunk"), support::waveFile({1, 1, 22050, 16, -1, -1}, {}).chopped(8)};
    return out;
}

QList<Sample> pictureSamples()
{
    const QList<QByteArray> placements = {
        placement(600, 400, 0, 0),  placement(200, 400, 67, 0), placement(-200, 400, -10, 0),
        placement(0, 0, 5, 5),      placement(-1, 7, 0, -2),    placement(3, -3, 127, 127),
    };
    QList<Sample> out;
    const QList<QByteArray> files = pictureFiles();
    for (int f = 0; f < files.size(); ++f) {
        for (int p = 0; p < placements.size(); ++p) {
            // Takes half of the pairs in a chessboard pattern: file 0 gets placements 0, 2 and 4,
            // file 1 gets 1, 3 and 5. Each file has three placements and each placement is used.
            if ((f + p) % 2 == 0)
                out << Sample{QStringLiteral("picture-%1-%2").arg(f).arg(p), placements[p] + files[f]};
        }
    }
    out << Sample{QStringLiteral("empty-file"), placement(600, 400, 0, 0)};
    return out;
}

QList<Sample> settingsSamples()
{
    // Reads up to the first NUL, so the samples spell \0 and \x with a doubled backslash: the file
    // then holds the escape as text, for the INI reader to decode.
    const auto text = [](const char* utf8) { return QByteArray(utf8); };
    return {
        {QStringLiteral("as-written"),
         text("[setting]\nChapter_no=3\nChara_nm=\xE3\x83\xAD\xE3\x82\xA6\xE3\x82\xA7\xE3\x83\xB3\n"
              "Chara_nm2=\xE3\x83\xAA\xE3\x83\x83\xE3\x82\xAB\nMessage_speed=1\nMessage_type=0\n"
              "Message_timer=10\nSound_use=1\n")},
        {QStringLiteral("quoted"),
         text("[setting]\nChara_nm=\"  a,b  \"\nChara_nm2=\"\\\"q\\\" \\\\ \\t\"\n")},
        {QStringLiteral("lists"), text("[setting]\nChara_nm=a, b, c\nChara_nm2=,\nChapter_no=1,2\n")},
        {QStringLiteral("out-of-range"),
         text("[setting]\nChapter_no=-4\nMessage_speed=99\nMessage_type=2\nMessage_timer=0\n"
              "Sound_use=abc\n")},
        {QStringLiteral("beyond-16-bits"),
         text("[setting]\nChapter_no=70000\nMessage_speed= 1 \nMessage_timer=+3\nSound_use=-32769\n")},
        {QStringLiteral("variants"),
         text("[setting]\nChara_nm=@ByteArray(\\x82\\xa0)\nChara_nm2=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x5QRect)\n"
              "Chapter_no=@Invalid()\nMessage_speed=@@1\n")},
        {QStringLiteral("escaped-keys"),
         text("[setting]\n%U30ED=1\nChara%20nm=x\nChara_nm=\\x30ed\\x30a6\nsub/key=2\n")},
        {QStringLiteral("sections"),
         text("Chapter_no=2\n[General]\nChapter_no=4\n[setting]\n[setting]\nChapter_no=5\n[other]\nChara_nm=z\n")},
        {QStringLiteral("crlf-bom"), text("\xEF\xBB\xBF[setting]\r\nChapter_no=2\r\nChara_nm=a\\\r\n b\r\n")},
        {QStringLiteral("broken"), text("[setting\n=\n==\n[]\nChapter_no\n\xFF\xFE\n;c\n#c\n")},
        {QStringLiteral("empty"), QByteArray()},
    };
}

} // namespace seeds
