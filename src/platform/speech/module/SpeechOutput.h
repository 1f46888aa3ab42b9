#pragma once
// What the game asks of the loadable speech module: a connection to the
// speech server (speech-dispatcher) that says texts in Japanese one after
// another, stops them, and holds them while a synchronous sound plays. The
// module holds libspeechd, so nothing of it is loaded before the first text
// is spoken. Only this header is shared between the two; the module reports
// nothing itself and returns its problems as values.

#include <QString>

namespace speechdevice {

class SpeechOutput {
public:
    virtual ~SpeechOutput() = default;

    // Connects to the speech server (the one SPEECHD_ADDRESS names, else the
    // user's own, started if need be) and asks for its Japanese voice;
    // false, with `why`, when there is none to reach.
    virtual bool open(QString* why) = 0;
    // Says `text` once what was said before has been said; false, with
    // `why`, when the server did not take it (it went away).
    virtual bool say(const QString& text, QString* why) = 0;
    // Stops what is being said and drops everything waiting.
    virtual void cancel() = 0;
    // Holding: what is being said or waits stops and is kept, and so is what
    // is said meanwhile; release says all of it again, each text from its
    // start, in order.
    virtual void hold() = 0;
    virtual void release() = 0;
};

// The module's one exported function: a new, unconnected output owned by the
// caller.
using CreateSpeechOutput = SpeechOutput* (*)();
inline constexpr char kCreateSpeechOutputName[] = "arneliaCreateSpeechOutput";

} // namespace speechdevice
