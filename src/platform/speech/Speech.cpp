/*
 * Speaks texts through an output object that the speech module creates, held by a single Speaker
 * to which the public functions for speaking forward. The first non-blank text spoken while
 * speaking is on loads the module, opens the connection and registers the listener for synchronous
 * sounds; later texts reuse that output. If loading, opening or saying fails, the output is
 * dropped, one warning is given and the Speaker stays silent until shutdown() clears the failure.
 */
#include "platform/speech/Speech.h"

#include "diagnostics/Diagnostic.h"
#include "platform/language/Language.h"
#include "platform/sound/Sound.h"
#include "platform/speech/SpeechModule.h"
#include "platform/speech/module/SpeechOutput.h"

#include <QCoreApplication>

#include <memory>

namespace platform {
namespace {

void warn(const QString& what)
{
    diag::report(diag::Diagnostic{diag::Kind::Speech, what});
}

// The module's own reasons are English texts marked there for lupdate; a
// text of libspeechd's, which no catalogue holds, stays as it came.
QString moduleWords(const QString& why)
{
    return platform::translate("speech", why.toUtf8().constData());
}

std::unique_ptr<speechdevice::SpeechOutput> loadOutput(QString* why)
{
    if (const auto create = speechModule().entry<speechdevice::CreateSpeechOutput>())
        return std::unique_ptr<speechdevice::SpeechOutput>(create());
    *why = speechModule().load().error;
    return nullptr;
}

// The connection, made at the first text, and whether speech failed.
class Speaker {
public:
    bool on() const { return m_on; }
    // Changes the flag alone: an open connection stays open, and switching off and on again does
    // not clear m_failed.
    void setOn(bool on) { m_on = on; }

    void speak(const QString& text, Utterance how);
    void stop();
    void shutdown();

private:
    bool ensureOutput();
    void fail(const QString& what);

    std::unique_ptr<speechdevice::SpeechOutput> m_output;
    bool m_on = false;
    bool m_failed = false; // warned once; silent until shut down
};

Speaker& speaker()
{
    static Speaker instance;
    return instance;
}

void Speaker::fail(const QString& what)
{
    m_failed = true;
    m_output.reset();
    warn(platform::translate("speech", "%1; the game goes on without speaking").arg(what));
}

bool Speaker::ensureOutput()
{
    if (m_output)
        return true;
    if (m_failed)
        return false;
    QString why;
    m_output = loadOutput(&why);
    if (!m_output) {
        fail(platform::translate("speech", "the speech module could not be loaded (%1)").arg(why));
        return false;
    }
    // The output is stored before it is opened, but fail() resets it when opening fails, so a
    // non-null m_output on entry means an opened one.
    if (!m_output->open(&why)) {
        fail(platform::translate("speech", "no speech server could be reached (%1)").arg(moduleWords(why)));
        return false;
    }
    // A synchronous sound holds speech from its first sample to its end.
    setSyncSoundListener([](SyncSound sound) {
        Speaker& self = speaker();
        // The listener stays registered after fail() has dropped the output, so a sound may still
        // call it with nothing to hold.
        if (!self.m_output)
            return;
        if (sound == SyncSound::Started)
            self.m_output->hold();
        else
            self.m_output->release();
    });
    // The connection's thread must end before the application's objects do.
    static bool shutdownAtExit = false;
    // The flag outlives shutdown(), so connecting again does not add the routine twice.
    if (!shutdownAtExit && QCoreApplication::instance()) {
        shutdownAtExit = true;
        qAddPostRoutine([] { speaker().shutdown(); });
    }
    return true;
}

void Speaker::speak(const QString& text, Utterance how)
{
    // ensureOutput() comes last, so a blank text or a switched-off Speaker loads nothing.
    if (!m_on || text.trimmed().isEmpty() || !ensureOutput())
        return;
    if (how == Utterance::Interrupting)
        m_output->cancel();
    QString why;
    if (!m_output->say(text, &why))
        fail(platform::translate("speech", "the speech server went away (%1)").arg(moduleWords(why)));
}

void Speaker::stop()
{
    // Never connects: before the first text, or after a failure, there is nothing to cancel.
    if (m_output)
        m_output->cancel();
}

void Speaker::shutdown()
{
    setSyncSoundListener({});
    m_output.reset();
    m_failed = false;
}

} // namespace

bool selfVoicing()
{
    return speaker().on();
}

void setSelfVoicing(bool on)
{
    speaker().setOn(on);
}

void speak(const QString& text, Utterance how)
{
    speaker().speak(text, how);
}

void stopSpeaking()
{
    speaker().stop();
}

QString speechModuleStatus()
{
    return speechModule().status();
}

bool speechLoaded()
{
    return speechModule().isLoaded();
}

void shutdownSpeech()
{
    speaker().shutdown();
}

} // namespace platform
