#include "platform/sound/Sound.h"

#include "diagnostics/Diagnostic.h"
#include "platform/files/DataPath.h"
#include "platform/language/Language.h"
#include "platform/sound/SoundModule.h"
#include "platform/sound/module/SoundOutput.h"
#include "platform/text/Cp932.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <thread>

namespace platform {
namespace {

constexpr int kBeepRate = 22050;
constexpr double kBeepSeconds = 0.2;
// A sync wait gives up this long after the sound should have ended, so a
// stalled device cannot hang the game.
constexpr int kSyncGraceMs = 2000;
constexpr int kPollMs = 2;
// Between two pumps of a synchronous wait: quick enough for a click or the
// close box, and a sound ends at most this late.
constexpr int kPumpMs = 10;
constexpr int kDefaultRestDelayMs = 1500;

// The default sound: a soft 880 Hz beep with a short fade at both ends.
std::shared_ptr<const sound::Pcm> makeBeep()
{
    auto beep = std::make_shared<sound::Pcm>();
    beep->rate = kBeepRate;
    beep->channels = 1;
    const int frames = static_cast<int>(kBeepRate * kBeepSeconds);
    const int fade = kBeepRate / 100;
    beep->samples.reserve(size_t(frames));
    for (int i = 0; i < frames; ++i) {
        const double envelope = std::min({1.0, double(i) / fade, double(frames - 1 - i) / fade});
        const double value = 0.25 * envelope * std::sin(2.0 * M_PI * 880.0 * i / kBeepRate);
        beep->samples.push_back(static_cast<int16_t>(std::lround(value * 32767.0)));
    }
    return beep;
}

// Which file a sound path names. The game passes the program folder + "\snd\"
// + the script's text; the part after the program folder goes through
// dataPath, which keeps a script from naming files outside the folder.
QString resolveSoundPath(const QString& path)
{
    QString folder = programFolder();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    const QString withSlash = QString(path).replace(u'\\', u'/');
    if (withSlash.startsWith(folder) || withSlash == folder.chopped(1))
        return dataPath(path.mid(qMin(path.size(), folder.size() - 1)));
    return resolveExisting(path);
}

std::unique_ptr<sounddevice::SoundOutput> loadOutput(QString* why)
{
    if (const auto create = soundModule().entry<sounddevice::CreateSoundOutput>())
        return std::unique_ptr<sounddevice::SoundOutput>(create());
    *why = soundModule().load().error;
    return nullptr;
}

// The device plays in real time whatever clock the rest of the game is
// given, so waiting for a sound and resting the device go by the real clock.
int64_t realNowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void realSleepMs(int64_t ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void warn(diag::Kind kind, const QString& what)
{
    diag::report(diag::Diagnostic{kind, what});
}

// The sound playing and the device it plays on.
class SoundPlayer {
public:
    ~SoundPlayer() { shutdown(); }

    bool play(const QString& name, unsigned flags, const SoundWaitPump& pump);
    bool playing() const;
    bool deviceOpen() const { return m_output && m_output->isOpen(); }
    void shutdown();

    void setSyncListener(std::function<void(SyncSound)> listener) { m_syncListener = std::move(listener); }

    int restDelayMs() const { return m_restDelayMs; }
    void setRestDelayMs(int ms) { m_restDelayMs = std::max(0, ms); }

private:
    bool ensureOutput();
    bool ensureDevice();
    std::unique_ptr<sound::SoundReader> soundFor(const QString& name, const QString& resolved, bool* own);
    void waitUntilEnded(int64_t soundMs, const SoundWaitPump& pump);
    void stopWaitedSound();
    void scheduleRest();
    void rest();
    void warnLost();

    std::unique_ptr<sounddevice::SoundOutput> m_output;
    bool m_moduleMissing = false;
    bool m_soundLost = false; // warned that sound is lost, not yet that it is back
    // The last sound decoded whole, kept until the device rests in case it
    // plays again (a long one is read from its file again).
    QString m_recentPath;
    std::shared_ptr<const sound::Pcm> m_recent;
    std::shared_ptr<const sound::Pcm> m_beep = makeBeep();
    int64_t m_endsAt = 0;           // when the current sound ends, by realNowMs
    bool m_onDevice = false;        // the current sound went to the device
    std::unique_ptr<QTimer> m_rest; // closes the device once it has been quiet
    int m_restDelayMs = kDefaultRestDelayMs;
    std::function<void(SyncSound)> m_syncListener;
};

SoundPlayer& player()
{
    static SoundPlayer instance;
    return instance;
}

bool SoundPlayer::ensureOutput()
{
    if (m_output)
        return true;
    if (m_moduleMissing)
        return false;
    QString why;
    m_output = loadOutput(&why);
    if (m_output)
        return true;
    m_moduleMissing = true;
    warn(diag::Kind::SoundDevice,
         platform::translate("sound", "the sound module could not be loaded (%1); sounds play silently").arg(why));
    return false;
}

void SoundPlayer::warnLost()
{
    if (!m_soundLost)
        warn(diag::Kind::SoundDevice,
             platform::translate("sound", "the sound device went away; sounds play silently until it can be opened again"));
    m_soundLost = true;
}

// Opens the device, or opens it again when it went away; warns once when
// sound is lost and once when it comes back.
bool SoundPlayer::ensureDevice()
{
    if (!ensureOutput())
        return false;
    if (m_output->isOpen() && !m_output->lost())
        return true;
    if (m_output->isOpen()) {
        m_output->close();
        warnLost();
    }
    QString why;
    if (m_output->open(&why)) {
        if (m_soundLost)
            warn(diag::Kind::SoundDevice, platform::translate("sound", "the sound device is open again; sounds play aloud"));
        m_soundLost = false;
        return true;
    }
    if (!m_soundLost)
        warn(diag::Kind::SoundDevice,
             platform::translate("sound", "no sound device could be opened (%1); sounds play silently until one can be").arg(why));
    m_soundLost = true;
    return false;
}

std::unique_ptr<sound::SoundReader> SoundPlayer::soundFor(const QString& name, const QString& resolved, bool* own)
{
    *own = true;
    if (m_recent && !resolved.isEmpty() && resolved == m_recentPath)
        return std::make_unique<sound::PcmReader>(m_recent);
    // The previous sound goes before the next is read, so two never share
    // the memory.
    m_recent.reset();
    m_recentPath.clear();
    auto fail = [&](diag::Kind kind, const QString& reason) {
        warn(kind, platform::translate("sound", "sound %1 not played: %2; playing the default sound").arg(name, reason));
        *own = false;
        return std::make_unique<sound::PcmReader>(m_beep);
    };
    if (resolved.isEmpty())
        return fail(diag::Kind::NameRefused, platform::translate("sound", "the name leaves the program folder"));
    if (!ensureOutput())
        return fail(diag::Kind::SoundUndecodable, platform::translate("sound", "the sound module is missing"));
    diag::Checked<sound::LoadedSound> loaded = m_output->load(storyPathOf(resolved));
    if (!loaded.clean())
        return fail(loaded.problems.front().kind, loaded.problems.front().what);
    if (loaded.value.stream)
        return std::move(loaded.value.stream);
    m_recent = std::move(loaded.value.whole);
    m_recentPath = resolved;
    return std::make_unique<sound::PcmReader>(m_recent);
}

// Waits for a synchronous sound to end. With a pump the window's events are
// handled meanwhile, as between the characters of a message: it repaints,
// and its close box works even during a sound of many minutes. A pump that
// reports the window closed ends the wait and the sound with it. Without a
// pump nothing is handled, and the wait is polled more finely.
void SoundPlayer::waitUntilEnded(int64_t soundMs, const SoundWaitPump& pump)
{
    const int64_t giveUp = realNowMs() + soundMs + kSyncGraceMs;
    for (;;) {
        const int64_t now = realNowMs();
        // Without a device, or when it went away mid-sound, the clock keeps
        // the sound's time.
        const bool ended = m_onDevice && !m_output->lost() ? !m_output->playing() || now >= giveUp : now >= m_endsAt;
        if (ended)
            break;
        if (pump && !pump()) {
            stopWaitedSound();
            return;
        }
        realSleepMs(pump ? std::clamp<int64_t>(m_endsAt - now, kPollMs, kPumpMs) : kPollMs);
    }
    // The server may go while the sound plays, before the device has told
    // the last play: say so now rather than at the next rest.
    if (m_onDevice && m_output->lost())
        warnLost();
}

// The window that waited has closed: its sound goes with it, rather than
// playing on, perhaps for many minutes, over the screen the player is back
// at.
void SoundPlayer::stopWaitedSound()
{
    if (m_output)
        m_output->stop();
    m_endsAt = realNowMs();
}

bool SoundPlayer::play(const QString& name, unsigned flags, const SoundWaitPump& pump)
{
    const QString resolved = resolveSoundPath(name);
    // A new sound cuts the one playing short, whichever way it was started,
    // and the module lets go of it before the next one is read.
    if (m_output)
        m_output->stop();
    bool own = false;
    std::unique_ptr<sound::SoundReader> sound = soundFor(name, resolved, &own);
    const int64_t soundMs = sound->durationMs();
    const bool waits = (flags & SND_ASYNC) == 0;
    // Told before the first sample, so that speech is quiet when it sounds.
    if (waits && m_syncListener)
        m_syncListener(SyncSound::Started);
    m_onDevice = ensureDevice();
    if (m_onDevice)
        m_output->start(std::move(sound));
    m_endsAt = realNowMs() + soundMs;
    if (waits) {
        waitUntilEnded(soundMs, pump);
        if (m_syncListener)
            m_syncListener(SyncSound::Ended);
    }
    scheduleRest();
    return own;
}

bool SoundPlayer::playing() const
{
    if (m_onDevice && m_output && m_output->isOpen() && !m_output->lost())
        return m_output->playing();
    return realNowMs() < m_endsAt;
}

// The device closes once nothing has played for the rest delay: an open
// stream keeps the game and the sound server waking many times a second.
// It closes only after the sound has been handed over whole and the delay
// has passed, so no tail is cut, and opening it again starts on silence, so
// there is no click.
void SoundPlayer::scheduleRest()
{
    if (!QCoreApplication::instance())
        return;
    if (!m_rest) {
        m_rest = std::make_unique<QTimer>();
        m_rest->setSingleShot(true);
        QObject::connect(m_rest.get(), &QTimer::timeout, [this] { rest(); });
        // The timer must not outlive the application's event loop.
        qAddPostRoutine([] { player().shutdown(); });
    }
    const int64_t untilEnd = std::max<int64_t>(0, m_endsAt - realNowMs());
    m_rest->start(int(std::min<int64_t>(untilEnd + m_restDelayMs, 1 << 30)));
}

void SoundPlayer::rest()
{
    if (playing()) {
        scheduleRest();
        return;
    }
    // A server that went away while the last sound played is said now, not
    // at the next sound, so that its return is said too.
    if (m_output && m_output->isOpen() && m_output->lost())
        warnLost();
    if (m_output)
        m_output->close();
    m_recent.reset();
    m_recentPath.clear();
}

void SoundPlayer::shutdown()
{
    if (m_rest)
        m_rest->stop();
    if (m_output)
        m_output->close();
    m_recent.reset();
    m_recentPath.clear();
    m_endsAt = 0;
    m_onDevice = false;
    m_soundLost = false;
    m_moduleMissing = false;
}

} // namespace

bool sndPlaySoundA(const QByteArray& path, unsigned flags, const SoundWaitPump& pump)
{
    // Only the script's part of the path is CP932: the folder's own bytes
    // are taken as they stand.
    const QByteArray folder = QFile::encodeName(programFolder());
    const bool inFolder = path.size() > folder.size() && path.startsWith(folder) &&
                          (path[folder.size()] == '\\' || path[folder.size()] == '/');
    const QString text = inFolder ? programFolder() + decodeCp932(QByteArrayView(path).sliced(folder.size()))
                                  : decodeCp932(path);
    return player().play(text, flags, pump);
}

QByteArray soundPathBytes(const QString& relative)
{
    return QFile::encodeName(programFolder()) + encodeCp932(relative);
}

bool soundPlaying()
{
    return player().playing();
}

bool soundDeviceOpen()
{
    return player().deviceOpen();
}

void setSyncSoundListener(std::function<void(SyncSound)> listener)
{
    player().setSyncListener(std::move(listener));
}

int soundRestDelayMs()
{
    return player().restDelayMs();
}

void setSoundRestDelayMs(int ms)
{
    player().setRestDelayMs(ms);
}

QString soundModuleStatus()
{
    return soundModule().status();
}

void shutdownSound()
{
    player().shutdown();
}

} // namespace platform
