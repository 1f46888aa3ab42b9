#pragma once
// A real PulseAudio server with one null sink ("test"), started and stopped
// by a test in a folder of its own, for the tests of sound against a server
// that comes and goes.

#include "support/EnvGuard.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace support {

class PulseServer {
public:
    explicit PulseServer(const QString& dir) : m_dir(dir) {}
    ~PulseServer() { stop(); }

    // Whether pulseaudio and pactl are installed; when not, the tests skip.
    static bool installed();

    // The address a client is given in PULSE_SERVER.
    QString address() const { return QStringLiteral("unix:") + m_dir + QStringLiteral("/native"); }

    // Starts the server and waits until it answers; false when it does not.
    bool start();
    void stop();

    // The streams playing into the server now; -1 when it does not answer.
    int streams();

    // Records what the sink plays, as 16-bit mono samples at 44.1 kHz on
    // the process's output; nullptr when parec cannot start.
    std::unique_ptr<QProcess> record();

private:
    std::optional<QByteArray> pactl(const QStringList& arguments);

    QString m_dir;
    std::unique_ptr<QProcess> m_process;
};

// For its lifetime, SDL plays on `server` and on nothing else: the client
// starts no server of its own when that one is down. `configFile` is
// written with the client's settings.
class PulseClient {
public:
    PulseClient(const PulseServer& server, const QString& configFile);

private:
    static QByteArray writeConfig(const QString& file);

    EnvGuard m_driver;
    EnvGuard m_address;
    EnvGuard m_config;
};

} // namespace support
