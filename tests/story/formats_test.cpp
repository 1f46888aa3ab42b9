// The file formats the story generator writes, read back by the readers
// the game uses: IMA ADPCM and PCM through SDL, GIF through Qt, scripts
// through the CP932 codec.

#include "GifWriter.h"
#include "ScriptConverter.h"
#include "Wave.h"

#include "platform/text/Cp932.h"

#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using story::wave::Encoding;

// Decodes a WAV file with SDL into samples from -1 to 1.
std::vector<double> decodeWithSdl(const QString& path, SDL_AudioSpec& shape)
{
    Uint8* data = nullptr;
    Uint32 length = 0;
    // A failed load gives an empty vector, and the caller can still print the reason from
    // SDL_GetError.
    if (!SDL_LoadWAV(qPrintable(path), &shape, &data, &length))
        return {};
    std::vector<double> samples;
    if (SDL_AUDIO_BITSIZE(shape.format) == 16) {
        // Two bytes make one sample, low byte first: 00 80 becomes 0x8000, which as int16_t is
        // -32768 and so -1.0. The test on i + 1 keeps an odd last byte from reading past the
        // buffer.
        for (Uint32 i = 0; i + 1 < length; i += 2)
            samples.push_back(static_cast<int16_t>(data[i] | (data[i + 1] << 8)) / 32768.0);
    } else {
        // Eight-bit samples are unsigned with silence at 128, so 0 becomes -1.0 and 255 about
        // 0.992.
        for (Uint32 i = 0; i < length; ++i)
            samples.push_back((data[i] - 128) / 128.0);
    }
    // SDL allocated the buffer, so SDL has to free it; the samples are copies by now.
    SDL_FreeWAV(data);
    return samples;
}

// One row of the table below. The name becomes the end of the test's name, so it must be unique
// and hold only letters, digits or underscores.
struct WaveCase {
    const char* name;
    Encoding encoding;
    int channels;
    double allowedError; // largest difference from the source, after the first block settles
};

class WaveRoundTrip : public ::testing::TestWithParam<WaveCase> {};

TEST_P(WaveRoundTrip, SdlReadsBackTheSound)
{
    const WaveCase& c = GetParam();
    story::wave::Sound sound;
    sound.rate = 22050;
    sound.channels = c.channels;
    const int frames = 5000; // several ADPCM blocks and a partial last one
    // Samples are interleaved frame by frame. The second channel sounds at 550 Hz against 440 Hz
    // for the first, so swapped or mixed channels would show as a large error.
    for (int i = 0; i < frames; ++i)
        for (int ch = 0; ch < c.channels; ++ch)
            sound.samples.push_back(0.6 * std::sin(2 * M_PI * (440.0 + 110 * ch) * i / sound.rate));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tone.wav"));
    QString error;
    ASSERT_TRUE(story::wave::write(sound, c.encoding, path, &error)) << qPrintable(error);

    SDL_AudioSpec shape;
    const std::vector<double> decoded = decodeWithSdl(path, shape);
    ASSERT_FALSE(decoded.empty()) << SDL_GetError();
    EXPECT_EQ(shape.freq, 22050);
    EXPECT_EQ(shape.channels, c.channels);
    // ADPCM pads its last block with silence; nothing is lost.
    ASSERT_GE(decoded.size(), sound.samples.size());
    double worst = 0;
    // The index counts samples, not frames, so 64 skips 64 frames of mono but 32 of stereo. The
    // size check above keeps decoded[i] in range, and padding past the source is not compared.
    for (size_t i = 64; i < sound.samples.size(); ++i)
        worst = std::max(worst, std::abs(decoded[i] - sound.samples[i]));
    EXPECT_LT(worst, c.allowedError);
}

INSTANTIATE_TEST_SUITE_P(Encodings, WaveRoundTrip,
                         ::testing::Values(WaveCase{"Pcm16Mono", Encoding::Pcm16, 1, 0.001},
                                           WaveCase{"Pcm16Stereo", Encoding::Pcm16, 2, 0.001},
                                           WaveCase{"Pcm8Mono", Encoding::Pcm8, 1, 0.02},
                                           WaveCase{"ImaAdpcmMono", Encoding::ImaAdpcm, 1, 0.05}),
                         [](const ::testing::TestParamInfo<WaveCase>& wave) { return std::string(wave.param.name); });

TEST(WaveWriter, RefusesStereoAdpcm)
{
    story::wave::Sound sound;
    sound.channels = 2;
    // One whole stereo frame, so the sound is not empty and the samples match the channel count.
    sound.samples = {0.0, 0.0};
    QTemporaryDir dir;
    QString error;
    EXPECT_FALSE(story::wave::write(sound, Encoding::ImaAdpcm, dir.filePath(QStringLiteral("s.wav")), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("mono")));
}

QImage readGif(const QString& path)
{
    QImageReader reader(path);
    // The tests write their pictures without a file extension, so the format has to come from the
    // content.
    reader.setDecideFormatFromContent(true);
    EXPECT_EQ(reader.format(), QByteArray("gif"));
    return reader.read();
}

TEST(GifWriter, FewColoursStayExact)
{
    QImage image(7, 5, QImage::Format_RGB32);
    image.fill(0xFFFF0080);
    image.setPixel(1, 1, qRgb(1, 2, 3));
    image.setPixel(6, 4, qRgb(255, 255, 255));
    // One step of red away from the key FF0080: a writer that merged near colours would turn this
    // pixel into the key.
    image.setPixel(3, 0, qRgb(254, 0, 128));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("few"));
    QString error;
    ASSERT_TRUE(story::gif::write(image, path, {0xFFFF0080}, &error)) << qPrintable(error);
    const QImage back = readGif(path);
    ASSERT_EQ(back.size(), image.size());
    // Only the colour is compared: the alpha is forced to opaque because the reader may give key
    // pixels back as transparent.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            EXPECT_EQ(back.pixel(x, y) | 0xFF000000, image.pixel(x, y)) << x << "," << y;
}

// Many colours are reduced, but the key stays exact and only key pixels get it.
TEST(GifWriter, ManyColoursKeepTheKeyExact)
{
    QImage image(256, 64, QImage::Format_RGB32);
    // Every seventh pixel along a row is the key, and the rest hold far more colours than the 256
    // a GIF palette has room for. None of them equals the key by chance: red 255 with green 0
    // needs y = 0, where blue is 0 and not 128.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, (x + y) % 7 == 0 ? 0xFFFF0080 : qRgb(x, y * 4, (x * y) & 0xFF));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("many"));
    QString error;
    ASSERT_TRUE(story::gif::write(image, path, {0xFFFF0080}, &error)) << qPrintable(error);
    const QImage back = readGif(path);
    ASSERT_EQ(back.size(), image.size());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool key = image.pixel(x, y) == 0xFFFF0080;
            // Checked both ways: a key pixel must stay the key, and no other pixel may be rounded
            // to it.
            ASSERT_EQ((back.pixel(x, y) | 0xFF000000) == 0xFFFF0080, key) << x << "," << y;
            if (!key) {
                const QRgb a = image.pixel(x, y), b = back.pixel(x, y);
                // The limit is on the sum over the three channels, an average of 32 for each.
                EXPECT_LE(std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)), 96);
            }
        }
    }
}

TEST(ScriptConverter, WritesCp932WithCrLf)
{
    QString error;
    // The first line ends in LF alone and the second in CR LF; both must come out as CR LF,
    // without a doubled CR.
    const QByteArray out = story::convertScript("8,0,,波〜ダッシュ‖と−\n3,1\r\n", QStringLiteral("f09.txt"), &error);
    EXPECT_TRUE(error.isEmpty()) << qPrintable(error);
    EXPECT_TRUE(out.endsWith("\r\n3,1\r\n"));
    // WAVE DASH, DOUBLE VERTICAL LINE and MINUS SIGN take Windows' forms.
    EXPECT_EQ(platform::decodeCp932(out), QStringLiteral("8,0,,波～ダッシュ∥と－\r\n3,1\r\n"));
}

TEST(ScriptConverter, NamesFileLineAndCharacterWithoutCp932Form)
{
    QString error;
    const QByteArray out = story::convertScript("8,0,,ok\n8,0,,花\xF0\x9F\x8C\xB8です\n", QStringLiteral("f03.txt"), &error);
    EXPECT_TRUE(out.isEmpty());
    EXPECT_TRUE(error.startsWith(QStringLiteral("f03.txt:2: column 7:"))) << qPrintable(error);
    EXPECT_TRUE(error.contains(QStringLiteral("U+1f338"))) << qPrintable(error);
}

TEST(ScriptConverter, RejectsBrokenUtf8AndStrayCarriageReturns)
{
    QString error;
    // The bytes FF and FE never occur in UTF-8.
    EXPECT_TRUE(story::convertScript("8,0,,\xFF\xFE\n", QStringLiteral("a.txt"), &error).isEmpty());
    EXPECT_TRUE(error.startsWith(QStringLiteral("a.txt:1:"))) << qPrintable(error);
    // A CR inside a line, not followed by LF, is refused with its own line number. The same error
    // string is used again, so this call has to replace the earlier message.
    EXPECT_TRUE(story::convertScript("3,1\n8,0,,a\rb\n", QStringLiteral("b.txt"), &error).isEmpty());
    EXPECT_TRUE(error.startsWith(QStringLiteral("b.txt:2:"))) << qPrintable(error);
}

} // namespace
