/*
 * Runs pulseaudio as a child process and talks to it through the pactl and parec command-line
 * tools. The socket path in m_dir ties the parts together: start() has the server listen there,
 * and address() hands the same path to pactl, parec and PulseClient. A server counts as up once
 * pactl gets an answer, and streams() asks through the same helper. PulseClient points SDL in this
 * process at that socket through environment variables.
 */
#include "PulseServer.h"

#include "support/EndProcess.h"

#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

// libpulse keeps a few hundred bytes of each connection whose server was
// killed under it; that is the library's, not the game's, and the leak
// checker of sanitized builds is told so in every test that uses a server.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libpulse.so\n";
}

namespace support {

bool PulseServer::installed()
{
    for (const char* tool : {"pulseaudio", "pactl"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return false;
    }
    return true;
}

bool PulseServer::start()
{
    QDir().mkpath(m_dir + QStringLiteral("/runtime"));
    QDir().mkpath(m_dir + QStringLiteral("/home"));
    m_process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With its runtime folder and home inside m_dir, the server keeps clear of the files of a
    // sound server the user already runs.
    env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), m_dir + QStringLiteral("/runtime"));
    env.insert(QStringLiteral("HOME"), m_dir + QStringLiteral("/home"));
    m_process->setProcessEnvironment(env);
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process->setStandardOutputFile(QProcess::nullDevice());
    // "-n" skips the default start-up script, so the two "-L" modules are the ones asked for.
    // Staying in the foreground keeps the server a child that m_process can end, and an idle time
    // of -1 keeps it up while no client is connected.
    m_process->start(QStringLiteral("pulseaudio"),
                     {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                      QStringLiteral("--disallow-exit"), QStringLiteral("--use-pid-file=no"),
                      QStringLiteral("--log-level=error"), QStringLiteral("-L"),
                      QStringLiteral("module-null-sink sink_name=test"), QStringLiteral("-L"),
                      QStringLiteral("module-native-protocol-unix socket=%1/native auth-anonymous=1").arg(m_dir)});
    if (!m_process->waitForStarted(5000))
        return false;
    QElapsedTimer clock;
    clock.start();
    // A started process may not be listening yet, so the server is asked until it answers. One
    // pactl call can itself block for 5 s, so the wait can run past the 10 s.
    while (clock.elapsed() < 10000) {
        if (pactl({QStringLiteral("info")}).has_value())
            return true;
        QThread::msleep(20);
    }
    return false;
}

void PulseServer::stop()
{
    endProcess(m_process);
}

int PulseServer::streams()
{
    const auto out = pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")});
    // pactl prints one line per stream. Two lines split into three parts, the last one empty and
    // dropped, which gives 2; empty output gives 0.
    return out ? int(QString::fromLocal8Bit(*out).split(u'\n', Qt::SkipEmptyParts).size()) : -1;
}

std::unique_ptr<QProcess> PulseServer::record()
{
    auto parec = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PULSE_SERVER"), address());
    parec->setProcessEnvironment(env);
    parec->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // "test.monitor" is the source PulseAudio adds to the sink "test", carrying what is played
    // into it.
    parec->start(QStringLiteral("parec"),
                 {QStringLiteral("-d"), QStringLiteral("test.monitor"), QStringLiteral("--raw"),
                  QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"), QStringLiteral("--rate=44100"),
                  QStringLiteral("--latency-msec=5")});
    return parec->waitForStarted(5000) ? std::move(parec) : nullptr;
}

std::optional<QByteArray> PulseServer::pactl(const QStringList& arguments)
{
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PULSE_SERVER"), address());
    tool.setProcessEnvironment(env);
    tool.start(QStringLiteral("pactl"), arguments);
    if (!tool.waitForFinished(5000) || tool.exitCode() != 0)
        return std::nullopt;
    return tool.readAllStandardOutput();
}

// The settings file is written while m_config is being initialised, so it exists before
// PULSE_CLIENTCONFIG names it. Make the object before SDL opens its audio, which is when the
// variables are read.
PulseClient::PulseClient(const PulseServer& server, const QString& configFile)
    : m_driver("SDL_AUDIODRIVER", "pulseaudio"), m_address("PULSE_SERVER", server.address().toLocal8Bit()),
      m_config("PULSE_CLIENTCONFIG", writeConfig(configFile))
{
}

QByteArray PulseClient::writeConfig(const QString& file)
{
    QFile config(file);
    if (config.open(QIODevice::WriteOnly))
        config.write("autospawn = no\n");
    return QFile::encodeName(file);
}

} // namespace support
