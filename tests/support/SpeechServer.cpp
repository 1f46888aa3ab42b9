/*
 * Runs speech-dispatcher with a module that writes each text to a file instead of speaking it.
 * start() writes the configuration, launches the server, waits for its socket and then points the
 * platform's speech code at it through SPEECHD_ADDRESS. The module's shell command appends lines
 * to spoken.txt, and events() parses them back; spoken() and waitForSpoken() build on that. The
 * line format is therefore shared by writeConfiguration() and events() and has to change in both.
 */
#include "SpeechServer.h"

#include "platform/speech/Speech.h"
#include "support/EndProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <ctime>

namespace support {
namespace {

constexpr char kGenericModule[] = "/usr/lib/speech-dispatcher-modules/sd_generic";

void writeText(const QString& path, const QString& text)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(text.toUtf8());
}

} // namespace

SpeechServer::SpeechServer(const QString& dir, int speakingMs) : m_dir(dir), m_speakingMs(speakingMs) {}

SpeechServer::~SpeechServer()
{
    stop();
}

bool SpeechServer::installed()
{
    return !QStandardPaths::findExecutable(QStringLiteral("speech-dispatcher")).isEmpty()
           && QFileInfo::exists(QLatin1String(kGenericModule));
}

// Replaces the ellipsis with three dots, and the full-width question mark, exclamation mark and
// space with their ASCII forms. The parameter is taken by value because replace() edits in place.
QString SpeechServer::asHandedOn(QString text)
{
    return text.replace(QChar(0x2026), QStringLiteral("..."))
        .replace(QChar(0xFF1F), u'?')
        .replace(QChar(0xFF01), u'!')
        .replace(QChar(0x3000), u' ');
}

// Uses the wall clock because the module's command stamps its lines with `date`, so these times
// can be compared with Event::atMs. A monotonic clock has another origin.
double SpeechServer::nowMs()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

// The module's command notes "<seconds.nanoseconds> say <text>", waits, and
// notes "<…> done"; the server kills it when the text is cut off. Text is
// given to it as UTF-8 only with a language line for "ja" (else each
// Japanese character arrives as "?"); with no sound server on the machine
// the module starts only with ALSA's null device as its audio output.
void SpeechServer::writeConfiguration() const
{
    QDir().mkpath(m_dir + QStringLiteral("/conf/modules"));
    const QString capture = m_dir + QStringLiteral("/spoken.txt");
    writeText(m_dir + QStringLiteral("/conf/speechd.conf"),
              QStringLiteral("AudioOutputMethod \"alsa\"\n"
                             "AudioALSADevice \"null\"\n"
                             "AddModule \"capture\" \"sd_generic\" \"capture.conf\"\n"
                             "DefaultModule capture\n"
                             "DefaultLanguage \"ja\"\n"));
    // With m_speakingMs at 1500 the command sleeps 1.5 s before it notes the end. At 0 this part
    // is empty, so no "done" line is written and no event is marked finished.
    const QString wait = m_speakingMs > 0
                             ? QStringLiteral("; sleep %1; printf '%s done\\\\n' $(date +%s.%N) >> %2")
                                   .arg(m_speakingMs / 1000.0)
                                   .arg(capture)
                             : QString();
    // The two-argument arg() fills both places in one pass, so the inserted path is not itself
    // searched for place markers.
    writeText(m_dir + QStringLiteral("/conf/modules/capture.conf"),
              QStringLiteral("GenericExecuteSynth \"printf '%s say %s\\\\n' $(date +%s.%N) '$DATA' >> %1%2\"\n"
                             "GenericLanguage \"ja\" \"ja\" \"utf-8\"\n"
                             "GenericLanguage \"en\" \"en\" \"utf-8\"\n"
                             "AddVoice \"ja\" \"MALE1\" \"ja\"\n"
                             "AddVoice \"en\" \"MALE1\" \"en\"\n")
                  .arg(capture, wait));
}

bool SpeechServer::start()
{
    writeConfiguration();
    const QString socket = m_dir + QStringLiteral("/speechd.sock");
    m_process = std::make_unique<QProcess>();
    // It talks much on standard error; what it said is kept beside its files.
    m_process->setStandardOutputFile(QProcess::nullDevice());
    m_process->setStandardErrorFile(m_dir + QStringLiteral("/server.log"));
    // "-s" keeps the server in the foreground as a child of m_process, and a timeout of 0 stops it
    // from leaving when no client is connected.
    m_process->start(QStringLiteral("speech-dispatcher"),
                     {QStringLiteral("-s"), QStringLiteral("-t"), QStringLiteral("0"), QStringLiteral("-C"),
                      m_dir + QStringLiteral("/conf"), QStringLiteral("-c"), QStringLiteral("unix_socket"),
                      QStringLiteral("-S"), socket, QStringLiteral("-L"), m_dir,
                      // Its pid file is its own: by default it is shared by
                      // every server of the user, and a second one refuses to start.
                      QStringLiteral("-P"), m_dir + QStringLiteral("/speechd.pid")});
    if (!m_process->waitForStarted(5000))
        return false;
    QElapsedTimer clock;
    clock.start();
    // The socket file is the sign that the server is ready. The loop also ends after 10 s, hence
    // the second look at the file below.
    while (!QFileInfo::exists(socket) && clock.elapsed() < 10000)
        QThread::msleep(10);
    if (!QFileInfo::exists(socket))
        return false;
    // The address has to be set before speech connects again, since the client library reads it
    // when it opens a connection. An early return above leaves both the address and self-voicing
    // untouched.
    m_address = std::make_unique<EnvGuard>("SPEECHD_ADDRESS", QStringLiteral("unix_socket:%1").arg(socket).toLocal8Bit());
    platform::shutdownSpeech();
    platform::setSelfVoicing(true);
    return true;
}

void SpeechServer::stop()
{
    // Speech is shut down while the server still runs, and the address is given up last.
    platform::setSelfVoicing(false);
    platform::shutdownSpeech();
    stopServerOnly();
    m_address.reset();
}

// Leaves the address and self-voicing in place, so the speech code still points at a server that
// is gone.
void SpeechServer::stopServerOnly()
{
    endProcess(m_process);
}

// Reads the whole file anew on each call; a file that does not exist yet gives an empty list. The
// line "12.5 say ok" becomes atMs 12500 with text "ok". A spoken "done" is not taken for an end
// mark, because its rest is "say done".
std::vector<SpeechServer::Event> SpeechServer::events() const
{
    QFile file(m_dir + QStringLiteral("/spoken.txt"));
    std::vector<Event> events;
    if (!file.open(QIODevice::ReadOnly))
        return events;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype space = line.indexOf(u' ');
        Event event;
        event.atMs = line.left(space).toDouble() * 1000.0;
        const QString rest = line.mid(space + 1);
        event.finished = rest == QStringLiteral("done");
        if (!event.finished)
            event.text = rest.mid(4); // after "say "
        events.push_back(event);
    }
    return events;
}

QStringList SpeechServer::spoken() const
{
    QStringList texts;
    for (const Event& event : events()) {
        if (!event.finished)
            texts << event.text;
    }
    return texts;
}

// `count` is the total of texts in the file, not of those added since the call, so earlier ones
// count too. Events are processed between looks so that timers and queued work of this thread go
// on during the wait.
bool SpeechServer::waitForSpoken(int count, int timeoutMs) const
{
    QElapsedTimer clock;
    clock.start();
    while (spoken().size() < count) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents();
        QThread::msleep(2);
    }
    return true;
}

} // namespace support
