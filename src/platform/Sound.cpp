#include "platform/Sound.h"

#include "platform/DataPath.h"
#include "platform/raster/Cp932.h"

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdio>
#include <memory>

namespace platform {
namespace {

constexpr int kChannel = 0;
constexpr int kDeviceRate = 44100;
constexpr int kDeviceChannels = 2;
constexpr int kDeviceChunk = 1024;
// Old games shipped sounds of a few seconds; anything this large is not one.
constexpr qint64 kLargestSoundFile = 64 * 1024 * 1024;
constexpr int kBeepRate = 22050;
constexpr double kBeepSeconds = 0.2;
// A sync wait gives up this long after the sound should have ended, so a
// stalled device cannot hang the game.
constexpr int kSyncGraceMs = 2000;

struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

void putLe(QByteArray& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// The default sound: a soft 880 Hz beep with a short fade at both ends, as a
// 16-bit mono WAV in memory, so that the mixer converts it like any file.
QByteArray makeBeepWave()
{
    const int frames = static_cast<int>(kBeepRate * kBeepSeconds);
    const int fade = kBeepRate / 100;
    QByteArray samples;
    for (int i = 0; i < frames; ++i) {
        const double envelope = std::min({1.0, double(i) / fade, double(frames - 1 - i) / fade});
        const double value = 0.25 * envelope * std::sin(2.0 * M_PI * 880.0 * i / kBeepRate);
        putLe(samples, static_cast<uint16_t>(static_cast<int16_t>(std::lround(value * 32767.0))), 2);
    }
    QByteArray wave("RIFF");
    putLe(wave, static_cast<uint32_t>(36 + samples.size()), 4);
    wave += "WAVEfmt ";
    putLe(wave, 16, 4);
    putLe(wave, 1, 2); // PCM
    putLe(wave, 1, 2); // mono
    putLe(wave, kBeepRate, 4);
    putLe(wave, kBeepRate * 2, 4);
    putLe(wave, 2, 2);
    putLe(wave, 16, 2);
    wave += "data";
    putLe(wave, static_cast<uint32_t>(samples.size()), 4);
    return wave + samples;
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

// The audio device and the sound playing on it. Opened at the first sound.
class SoundPlayer {
public:
    ~SoundPlayer() { shutdown(); }

    bool play(const QString& name, unsigned flags);
    void shutdown();
    bool playing() const { return m_state == State::Open && Mix_Playing(kChannel) != 0; }

private:
    enum class State { Closed, Open, Silent };

    void openDevice();
    bool tryOpen();
    ChunkPtr loadFile(const QString& name, const QString& resolved);
    Mix_Chunk* beep();
    int64_t durationFrames(const Mix_Chunk* chunk) const;
    int durationMs(const Mix_Chunk* chunk) const;
    void waitUntilEnded(int durationMs) const;
    bool playWithoutDevice(const QString& resolved, unsigned flags);

    State m_state = State::Closed;
    ChunkPtr m_current;
    ChunkPtr m_beep;
};

SoundPlayer& player()
{
    static SoundPlayer instance;
    return instance;
}

bool SoundPlayer::tryOpen()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudio(kDeviceRate, AUDIO_S16SYS, kDeviceChannels, kDeviceChunk) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

void SoundPlayer::openDevice()
{
    // SDL would otherwise take over Ctrl+C and the terminate signal.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (tryOpen()) {
        m_state = State::Open;
        return;
    }
    std::fprintf(stderr, "arnelia: warning: no sound device could be opened (%s); sounds play silently\n",
                 SDL_GetError());
    // A machine without a sound card: SDL's silent driver keeps the timing
    // of synchronous sounds. The override beats SDL_AUDIODRIVER too.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool silentOpen = tryOpen();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (silentOpen) {
        m_state = State::Open;
        return;
    }
    std::fprintf(stderr, "arnelia: warning: SDL's silent audio driver failed too (%s); "
                         "sounds are timed by the clock alone\n",
                 SDL_GetError());
    m_state = State::Silent;
}

void SoundPlayer::shutdown()
{
    if (m_state == State::Open) {
        Mix_HaltChannel(-1);
        m_current.reset();
        m_beep.reset();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    m_current.reset();
    m_beep.reset();
    m_state = State::Closed;
}

ChunkPtr SoundPlayer::loadFile(const QString& name, const QString& resolved)
{
    auto warn = [&name](const QString& reason) {
        std::fprintf(stderr, "arnelia: warning: sound %s not played: %s; playing the default sound\n",
                     qPrintable(name), qPrintable(reason));
    };
    if (resolved.isEmpty()) {
        warn(QStringLiteral("the name leaves the program folder"));
        return nullptr;
    }
    const QFileInfo info(resolved);
    if (!info.exists() || info.isDir()) {
        warn(info.isDir() ? QStringLiteral("it is a folder, not a file") : QStringLiteral("the file does not exist"));
        return nullptr;
    }
    if (info.size() > kLargestSoundFile) {
        warn(QStringLiteral("the file is too large for a sound"));
        return nullptr;
    }
    QFile file(resolved);
    if (!file.open(QIODevice::ReadOnly)) {
        warn(file.errorString());
        return nullptr;
    }
    const QByteArray data = file.readAll();
    ChunkPtr chunk(Mix_LoadWAV_RW(SDL_RWFromConstMem(data.constData(), static_cast<int>(data.size())), 1));
    if (!chunk) {
        warn(QStringLiteral("not a wave file that can be decoded (%1)").arg(QString::fromUtf8(Mix_GetError())));
        return nullptr;
    }
    // A header that promises samples the file does not hold (or a rate that
    // converts them to nothing) decodes to less than one frame, which the
    // mixer refuses to start; the default sound stands in, as for any file
    // that cannot be played.
    if (durationFrames(chunk.get()) == 0) {
        warn(QStringLiteral("it holds no whole sample frame"));
        return nullptr;
    }
    return chunk;
}

Mix_Chunk* SoundPlayer::beep()
{
    if (!m_beep) {
        static const QByteArray wave = makeBeepWave();
        m_beep.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(wave.constData(), static_cast<int>(wave.size())), 1));
    }
    return m_beep.get();
}

int64_t SoundPlayer::durationFrames(const Mix_Chunk* chunk) const
{
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    if (!chunk || Mix_QuerySpec(&rate, &format, &channels) == 0 || channels <= 0)
        return 0;
    const int64_t frameBytes = int64_t(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    return frameBytes > 0 ? int64_t(chunk->alen) / frameBytes : 0;
}

int SoundPlayer::durationMs(const Mix_Chunk* chunk) const
{
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    if (!chunk || Mix_QuerySpec(&rate, &format, &channels) == 0 || rate <= 0 || channels <= 0)
        return 0;
    const int64_t frameBytes = int64_t(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    return frameBytes > 0 ? static_cast<int>(int64_t(chunk->alen) * 1000 / (frameBytes * rate)) : 0;
}

void SoundPlayer::waitUntilEnded(int soundMs) const
{
    // No events are handled meanwhile: the game stands still while a
    // synchronous sound plays.
    const Uint64 giveUp = SDL_GetTicks64() + Uint64(soundMs) + kSyncGraceMs;
    while (Mix_Playing(kChannel) != 0 && SDL_GetTicks64() < giveUp)
        SDL_Delay(2);
}

// Without any device (not even the silent one) a synchronous sound still
// takes as long as it would have played.
bool SoundPlayer::playWithoutDevice(const QString& resolved, unsigned flags)
{
    SDL_AudioSpec wave{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    const QByteArray fileName = QFile::encodeName(resolved);
    const bool decoded = !resolved.isEmpty() && SDL_LoadWAV(fileName.constData(), &wave, &buffer, &length);
    int ms = static_cast<int>(kBeepSeconds * 1000);
    if (decoded) {
        const int frameBytes = SDL_AUDIO_BITSIZE(wave.format) / 8 * wave.channels;
        if (frameBytes > 0 && wave.freq > 0)
            ms = static_cast<int>(int64_t(length) * 1000 / (int64_t(frameBytes) * wave.freq));
        SDL_FreeWAV(buffer);
    }
    if ((flags & SND_ASYNC) == 0)
        SDL_Delay(static_cast<Uint32>(ms));
    return decoded;
}

bool SoundPlayer::play(const QString& name, unsigned flags)
{
    if (m_state == State::Closed)
        openDevice();
    const QString resolved = resolveSoundPath(name);
    if (m_state == State::Silent)
        return playWithoutDevice(resolved, flags);

    // A new sound cuts the one playing short, whichever way it was started.
    Mix_HaltChannel(-1);
    m_current = loadFile(name, resolved);
    const bool ownSound = m_current != nullptr;
    Mix_Chunk* chunk = ownSound ? m_current.get() : beep();
    if (!chunk || Mix_PlayChannel(kChannel, chunk, 0) < 0) {
        std::fprintf(stderr, "arnelia: warning: sound %s could not be started (%s)\n", qPrintable(name),
                     Mix_GetError());
        return false;
    }
    if ((flags & SND_ASYNC) == 0)
        waitUntilEnded(durationMs(chunk));
    return ownSound;
}

} // namespace

bool sndPlaySoundA(const QByteArray& path, unsigned flags)
{
    return player().play(decodeCp932(path), flags);
}

bool canDecodeWave(const QString& path, QString* why)
{
    auto fail = [why](const QString& reason) {
        if (why)
            *why = reason;
        return false;
    };
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return fail(QStringLiteral("the file does not exist"));
    if (info.isDir())
        return fail(QStringLiteral("it is a folder, not a file"));
    if (info.size() > kLargestSoundFile)
        return fail(QStringLiteral("the file is too large for a sound"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    const QByteArray data = file.readAll();
    // Said in words of our own for the common case, before SDL's, which
    // change between its versions.
    if (data.size() < 12 || !data.startsWith("RIFF") || data.mid(8, 4) != "WAVE")
        return fail(QStringLiteral("it is not a RIFF WAVE file"));
    // The mixer hands a RIFF WAVE file to this same decoder before it
    // converts the samples for the device, so what decodes here plays there.
    SDL_AudioSpec wave{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(data.constData(), static_cast<int>(data.size())), 1, &wave, &buffer,
                        &length))
        return fail(QString::fromUtf8(SDL_GetError()));
    const Uint32 frameBytes = Uint32(SDL_AUDIO_BITSIZE(wave.format) / 8) * wave.channels;
    SDL_FreeWAV(buffer);
    if (frameBytes == 0 || length < frameBytes)
        return fail(QStringLiteral("it holds no whole sample frame"));
    if (why)
        why->clear();
    return true;
}

bool soundPlaying()
{
    return player().playing();
}

void shutdownSound()
{
    player().shutdown();
}

} // namespace platform
