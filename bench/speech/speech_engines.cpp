// One measurement of one way to reach speech-dispatcher, in a fresh
// process: libspeechd's C client, or Qt TextToSpeech with its speechd
// engine. It prints, tab-separated: the engine, the milliseconds from the
// start of the connection until a text can be said, the milliseconds from
// saying a text until the speech server's output module has it (its command
// appends the text to CAPTURE_FILE), and the shared libraries the process
// has mapped once connected.
//
// Usage: speech_engines libspeechd|qt CAPTURE_FILE
// SPEECHD_ADDRESS names the server (bench/speech/compare.sh starts one).

#include <libspeechd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QTextToSpeech>
#include <QThread>

#include <cstdio>

namespace {

constexpr int kGiveUpMs = 10000;
const QString kText = QStringLiteral("冷たい雨が、三日も降り続いていた。");

int sharedLibraries()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return -1;
    QSet<QByteArray> files;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const int slash = line.indexOf('/');
        if (slash >= 0 && line.contains(".so"))
            files.insert(line.mid(slash));
    }
    return int(files.size());
}

// Waits until the capture file holds the text; the time it took, or -1.
double waitForCapture(const QString& file, const QElapsedTimer& since)
{
    while (since.elapsed() < kGiveUpMs) {
        QFile capture(file);
        if (capture.open(QIODevice::ReadOnly) && QString::fromUtf8(capture.readAll()).contains(kText))
            return since.nsecsElapsed() / 1e6;
        QCoreApplication::processEvents();
        QThread::usleep(200);
    }
    return -1;
}

int runLibspeechd(const QString& capture)
{
    QElapsedTimer connecting;
    connecting.start();
    SPDConnection* connection = spd_open("speech_engines", "main", "bench", SPD_MODE_THREADED);
    if (!connection) {
        std::fprintf(stderr, "speech_engines: libspeechd could not connect\n");
        return 1;
    }
    spd_set_language(connection, "ja");
    const double connectMs = connecting.nsecsElapsed() / 1e6;
    QElapsedTimer saying;
    saying.start();
    spd_say(connection, SPD_MESSAGE, kText.toUtf8().constData());
    const double firstMs = waitForCapture(capture, saying);
    std::printf("libspeechd\t%.2f\t%.2f\t%d\n", connectMs, firstMs, sharedLibraries());
    spd_close(connection);
    return firstMs < 0;
}

int runQt(const QString& capture)
{
    QElapsedTimer connecting;
    connecting.start();
    QTextToSpeech speech(QStringLiteral("speechd"));
    while (speech.state() != QTextToSpeech::Ready && connecting.elapsed() < kGiveUpMs) {
        if (speech.state() == QTextToSpeech::Error) {
            std::fprintf(stderr, "speech_engines: the speechd engine failed\n");
            return 1;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    speech.setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
    const double connectMs = connecting.nsecsElapsed() / 1e6;
    QElapsedTimer saying;
    saying.start();
    speech.say(kText);
    const double firstMs = waitForCapture(capture, saying);
    std::printf("qt\t%.2f\t%.2f\t%d\n", connectMs, firstMs, sharedLibraries());
    return firstMs < 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: speech_engines libspeechd|qt CAPTURE_FILE\n");
        return 2;
    }
    const QString capture = QString::fromLocal8Bit(argv[2]);
    return qstrcmp(argv[1], "qt") == 0 ? runQt(capture) : runLibspeechd(capture);
}
