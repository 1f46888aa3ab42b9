#include "edges_fixture.h"

#include "effects/DrawEffect.h"
#include "platform/DataPath.h"
#include "platform/Sound.h"
#include "screens/Form2.h"
#include "screens/Form3.h"
#include "state/GameState.h"
#include "state/SettingsStore.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPushButton>

#include <cmath>

// Qt answers an allocation it cannot get by leaving the container empty (a
// settings case asks it for 128 GB). Under AddressSanitizer such a request
// must also return null rather than end the tests. Unused elsewhere.
extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=1";
}

namespace edges_test {

// Presses OK of a name or settings dialog from the event loop as it shows.
class DialogAnswerer : public QObject {
public:
    DialogAnswerer() { qApp->installEventFilter(this); }
    ~DialogAnswerer() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        if (auto* name = qobject_cast<Form3*>(watched))
            QMetaObject::invokeMethod(name->Command2, &QPushButton::click, Qt::QueuedConnection);
        else if (auto* settings = qobject_cast<Form2*>(watched))
            QMetaObject::invokeMethod(settings->Command1, &QPushButton::click, Qt::QueuedConnection);
        return false;
    }
};

namespace {

void putLe(QByteArray& out, uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

QByteArray bmpHeaders(int width, int height, int bits, int compression, int imageBytes, int colours)
{
    const int paletteBytes = colours * 4;
    QByteArray h("BM");
    putLe(h, uint32_t(14 + 40 + paletteBytes + imageBytes), 4);
    putLe(h, 0, 4);
    putLe(h, uint32_t(14 + 40 + paletteBytes), 4);
    putLe(h, 40, 4);
    putLe(h, uint32_t(width), 4);
    putLe(h, uint32_t(height), 4);
    putLe(h, 1, 2);
    putLe(h, uint32_t(bits), 2);
    putLe(h, uint32_t(compression), 4);
    putLe(h, uint32_t(imageBytes), 4);
    putLe(h, 2835, 4);
    putLe(h, 2835, 4);
    putLe(h, uint32_t(colours), 4);
    putLe(h, 0, 4);
    return h;
}

} // namespace

EdgesTest::EdgesTest() = default;
EdgesTest::~EdgesTest() = default;

void EdgesTest::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    for (const char* folder : {"app/dat", "app/img", "app/snd", "config"})
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QString::fromLatin1(folder)));
    platform::setProgramFolder(programFolder());
    SettingsStore::setFilePath(m_dir.filePath(QStringLiteral("config/arnelia.ini")));
    Module1::state = GameState{};
    Module1::ResetNewGame();
    Module1::state.Message_speed = 3;
    // As the title menu sets them when the game starts.
    DrawEffect::Mask_color = gdi::RGB(255, 0, 128);
    DrawEffect::Plain_mask = -1;
    m_clock = std::make_unique<ManualClock>();
    m_dialogs = std::make_unique<DialogAnswerer>();
    Form1::setMessageBoxHook([this](const QString&, const QString&, QWidget*) { ++m_boxes; });
}

void EdgesTest::TearDown()
{
    m_form.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Form1::setMessageBoxHook({});
    m_dialogs.reset();
    m_clock.reset();
    platform::shutdownSound();
    SettingsStore::setFilePath({});
    platform::setProgramFolder({});
}

QString EdgesTest::programFolder() const
{
    return m_dir.filePath(QStringLiteral("app"));
}

QString EdgesTest::writeFile(const QString& relative, const QByteArray& bytes)
{
    const QString path = programFolder() + u'/' + relative;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    EXPECT_EQ(file.write(bytes), bytes.size());
    return path;
}

Form1& EdgesTest::startChapter(int16_t chapter)
{
    Module1::state.Chapter_no = chapter;
    m_form = std::make_unique<Form1>();
    m_form->show();
    QCoreApplication::processEvents();
    advance(100);
    return *m_form;
}

std::string warningsOf(const std::function<void()>& work)
{
    testing::internal::CaptureStderr();
    work();
    return testing::internal::GetCapturedStderr();
}

QByteArray bmp24(int width, int height, uint32_t rgb)
{
    const int rowBytes = (width * 3 + 3) & ~3;
    QByteArray bytes = bmpHeaders(width, height, 24, 0, rowBytes * height, 0);
    QByteArray row;
    for (int x = 0; x < width; ++x)
        putLe(row, rgb, 3);
    row.resize(rowBytes, '\0');
    for (int y = 0; y < height; ++y)
        bytes += row;
    return bytes;
}

QByteArray bmpRle8Plain(int width, int height, uint32_t rgb)
{
    QByteArray data;
    for (int y = 0; y < height; ++y) {
        for (int left = width; left > 0; left -= 255) {
            data += static_cast<char>(std::min(left, 255));
            data += '\0';
        }
        data += QByteArray("\0\0", 2); // end of line
    }
    data += QByteArray("\0\1", 2); // end of picture
    QByteArray bytes = bmpHeaders(width, height, 8, 1, int(data.size()), 1);
    putLe(bytes, rgb, 4);
    return bytes + data;
}

QByteArray pngMono(int width, int height)
{
    QImage image(width, height, QImage::Format_Mono);
    image.fill(1);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
    return bytes;
}

QByteArray waveWithHeader(double seconds, int64_t claimedDataBytes, int64_t claimedRiffBytes, int rate,
                          int channels, int bits)
{
    const int frameBytes = channels * bits / 8;
    const int frames = static_cast<int>(std::lround(seconds * rate));
    QByteArray samples;
    for (int i = 0; i < frames; ++i) {
        const double value = 0.3 * std::sin(2.0 * M_PI * 440.0 * i / rate);
        for (int c = 0; c < channels; ++c) {
            if (bits == 8)
                putLe(samples, uint8_t(128 + std::lround(value * 127.0)), 1);
            else
                putLe(samples, uint16_t(int16_t(std::lround(value * 32767.0))), 2);
        }
    }
    const int64_t dataBytes = claimedDataBytes < 0 ? samples.size() : claimedDataBytes;
    const int64_t riffBytes = claimedRiffBytes < 0 ? 36 + samples.size() : claimedRiffBytes;
    QByteArray wave("RIFF");
    putLe(wave, uint64_t(riffBytes), 4);
    wave += "WAVEfmt ";
    putLe(wave, 16, 4);
    putLe(wave, 1, 2);
    putLe(wave, uint32_t(channels), 2);
    putLe(wave, uint32_t(rate), 4);
    putLe(wave, uint32_t(rate * frameBytes), 4);
    putLe(wave, uint32_t(frameBytes), 2);
    putLe(wave, uint32_t(bits), 2);
    wave += "data";
    putLe(wave, uint64_t(dataBytes), 4);
    return wave + samples;
}

} // namespace edges_test
