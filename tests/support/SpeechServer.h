#pragma once
// A real speech-dispatcher of the test's own, in a folder of its own, whose
// one output module is a command that appends each text it is given to a
// file, with the time it came, instead of sounding it: the test reads
// exactly what would have been spoken, and when. While it lives, the
// game's speech goes to it (SPEECHD_ADDRESS) and self-voicing is on; after,
// the game's connection is closed and self-voicing off again.

#include "support/EnvGuard.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace support {

class SpeechServer {
public:
    // Each text "takes" `speakingMs` to say: the module's command waits that
    // long after noting the text, then notes that it finished, unless the
    // server stopped it first (cancelled, cut off).
    explicit SpeechServer(const QString& dir, int speakingMs = 0);
    ~SpeechServer();
    SpeechServer(const SpeechServer&) = delete;
    SpeechServer& operator=(const SpeechServer&) = delete;

    // Whether speech-dispatcher and its generic module are installed; when
    // not, the tests skip.
    static bool installed();

    // Starts the server and waits until its socket answers; false when not.
    bool start();
    void stop();
    // Ends the server and leaves the game's connection to it as it is (a
    // server that goes away under a running game).
    void stopServerOnly();

    struct Event {
        double atMs = 0;    // CLOCK_REALTIME, in milliseconds
        bool finished = false; // the end of the text before (else: a text begins)
        QString text;       // for a beginning
    };
    std::vector<Event> events() const;
    // The texts begun, in order.
    QStringList spoken() const;
    // Waits (on the real clock, pumping events) until `count` texts have
    // begun; false after `timeoutMs`.
    bool waitForSpoken(int count, int timeoutMs = 5000) const;

    // `text` as the server hands it to its module: it spells an ellipsis
    // with full stops, the full-width ? and ! as ASCII, the ideographic
    // space as a space.
    static QString asHandedOn(QString text);

    // Now, on the clock the events are stamped with.
    static double nowMs();

private:
    void writeConfiguration() const;

    QString m_dir;
    int m_speakingMs;
    std::unique_ptr<QProcess> m_process;
    std::unique_ptr<EnvGuard> m_address;
};

} // namespace support
