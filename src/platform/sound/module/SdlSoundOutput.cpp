// The sound module: decoding through sound/decode and playing on SDL2's audio
// device, loaded by the game at its first sound (see platform/sound/Sound.cpp).
// One sound plays at a time; its samples stay at the file's own rate and are
// converted for the device as they are played, so a sound costs its decoded
// size and no more (a long one, read from its file, a block of it).

#include "platform/sound/module/SoundOutput.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <vector>

namespace {

constexpr int kDeviceRate = 44100;
constexpr Uint8 kDeviceChannels = 2;
// About 23 ms at 44.1 kHz: short enough that a sound starts at once.
constexpr Uint16 kDeviceFrames = 1024;
// Frames handed to the converter at a time.
constexpr int64_t kFeedFrames = 4096;

struct StreamDeleter {
    void operator()(SDL_AudioStream* stream) const { SDL_FreeAudioStream(stream); }
};
using StreamPtr = std::unique_ptr<SDL_AudioStream, StreamDeleter>;

class SdlSoundOutput final : public sounddevice::SoundOutput {
public:
    ~SdlSoundOutput() override { close(); }

    diag::Checked<sound::LoadedSound> load(const storyfile::StoryPath& file) override
    {
        return sound::loadSoundToPlay(file);
    }
    bool open(QString* why) override;
    void close() override;
    bool isOpen() const override { return m_device != 0; }
    bool lost() const override { return m_device != 0 && SDL_GetAudioDeviceStatus(m_device) == SDL_AUDIO_STOPPED; }
    void start(std::unique_ptr<sound::SoundReader> sound) override;
    void stop() override { start(nullptr); }
    bool playing() const override { return m_playing.load(); }

private:
    static void fillCallback(void* self, Uint8* out, int length)
    {
        static_cast<SdlSoundOutput*>(self)->fill(out, length);
    }
    void fill(Uint8* out, int length);
    bool feed();

    SDL_AudioDeviceID m_device = 0;
    // Touched by the audio thread under the device's lock.
    std::unique_ptr<sound::SoundReader> m_sound;
    StreamPtr m_stream;
    bool m_flushed = false;
    // The frames read for the converter, made once so that the audio thread
    // allocates nothing.
    std::vector<int16_t> m_feed = std::vector<int16_t>(size_t(kFeedFrames) * 2);
    std::atomic<bool> m_playing{false};
};

bool SdlSoundOutput::open(QString* why)
{
    if (m_device != 0)
        return true;
    // SDL would otherwise take over Ctrl+C and the terminate signal.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        *why = QString::fromUtf8(SDL_GetError());
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = kDeviceRate;
    want.format = AUDIO_S16SYS;
    want.channels = kDeviceChannels;
    want.samples = kDeviceFrames;
    want.callback = &SdlSoundOutput::fillCallback;
    want.userdata = this;
    // No changes allowed: SDL converts to whatever the hardware takes, so
    // the converter below always targets the same format.
    SDL_AudioSpec have{};
    m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (m_device == 0) {
        *why = QString::fromUtf8(SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(m_device, 0);
    return true;
}

void SdlSoundOutput::close()
{
    if (m_device != 0) {
        SDL_CloseAudioDevice(m_device);
        m_device = 0;
        // Also ends the connection to the sound server, which otherwise keeps
        // a thread of its own awake.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    m_stream.reset();
    m_sound.reset();
    m_playing = false;
}

void SdlSoundOutput::start(std::unique_ptr<sound::SoundReader> sound)
{
    StreamPtr stream;
    if (sound && m_device != 0)
        stream.reset(SDL_NewAudioStream(AUDIO_S16SYS, Uint8(sound->channels()), sound->rate(), AUDIO_S16SYS,
                                        kDeviceChannels, kDeviceRate));
    if (!stream)
        sound.reset();
    if (m_device != 0)
        SDL_LockAudioDevice(m_device);
    // The old sound and converter leave here and are freed below, outside
    // the lock, so the audio thread never waits for a large free.
    m_sound.swap(sound);
    m_stream.swap(stream);
    m_flushed = false;
    m_playing = m_sound != nullptr;
    if (m_device != 0)
        SDL_UnlockAudioDevice(m_device);
}

// Hands the converter the next frames; false when there were none left.
bool SdlSoundOutput::feed()
{
    const int64_t count = m_flushed ? 0 : m_sound->read(m_feed.data(), kFeedFrames);
    if (count > 0) {
        SDL_AudioStreamPut(m_stream.get(), m_feed.data(), int(count * m_sound->channels() * int64_t(sizeof(int16_t))));
        return true;
    }
    if (!m_flushed) {
        // Lets the converter give out the frames it holds back for filtering.
        // SDL 2 gives them out only when something waits in its staging
        // buffer, which a large put skips; one silent frame put there makes
        // sure of it (otherwise the last 23 ms of every resampled sound are
        // lost).
        const int16_t silence[2] = {0, 0};
        SDL_AudioStreamPut(m_stream.get(), silence, int(m_sound->channels() * sizeof(int16_t)));
        SDL_AudioStreamFlush(m_stream.get());
        m_flushed = true;
        return true;
    }
    return false;
}

void SdlSoundOutput::fill(Uint8* out, int length)
{
    SDL_memset(out, 0, size_t(length));
    if (!m_stream || !m_playing)
        return;
    int done = 0;
    while (done < length) {
        const int got = SDL_AudioStreamGet(m_stream.get(), out + done, length - done);
        if (got < 0)
            break;
        done += got;
        if (done < length && !feed()) {
            m_playing = false;
            break;
        }
    }
}

} // namespace

extern "C" __attribute__((visibility("default"))) sounddevice::SoundOutput* arneliaCreateSoundOutput()
{
    return new SdlSoundOutput;
}
