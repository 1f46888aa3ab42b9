// The story's sounds. Short ones the script waits for (a bell, a door, a
// knock, footsteps in snow, thunder, a heartbeat, a music-box chime) stay
// under two seconds, since the game window does not repaint meanwhile;
// long ones play under the text (wind, rain, a fire, morning birds).
#include "Sounds.h"

#include "Synth.h"
#include "Wave.h"

#include <QDir>

#include <functional>

namespace story {
namespace {

using namespace synth;
using wave::Encoding;

// The rate for sounds that don't set their own; the door and the knock use 11025, the chime 44100.
constexpr int kRate = 22050;

// `rate` must be the one the samples were computed at, or the sound plays at the wrong pitch and
// length.
wave::Sound mono(Buffer samples, int rate = kRate)
{
    wave::Sound sound;
    sound.rate = rate;
    sound.channels = 1;
    sound.samples = std::move(samples);
    return sound;
}

// A struck bronze bell: a few inharmonic partials, the low ones ringing on.
wave::Sound bell()
{
    Rng rng(301);
    const double base = 330;
    // Each row is a frequency ratio to `base`, a strength and a decay per second. The first
    // partial sounds at 165 Hz and keeps about 12% of its strength after 1.8 seconds; the last, at
    // 1386 Hz, is down to 0.03% after one second.
    const double partials[][3] = {{0.5, 0.5, 1.2}, {1.0, 0.8, 2.2}, {1.19, 0.5, 2.8}, {1.5, 0.35, 3.4},
                                  {2.0, 0.6, 3.0}, {2.52, 0.25, 5.0}, {3.0, 0.2, 6.0}, {4.2, 0.12, 8.0}};
    Buffer out = silence(1.8, kRate);
    LowPass strikeTone(3000, kRate);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        double v = 0;
        for (const auto& p : partials)
            v += p[1] * std::exp(-t * p[2]) * std::sin(2 * M_PI * base * p[0] * t);
        // The clapper's blow is filtered noise that falls to 5% within 50 ms, leaving the partials
        // to ring alone.
        v += strikeTone(white(rng)) * std::exp(-t * 60) * 0.8;
        out[i] = v;
    }
    fade(out, 0.002, 0.3, kRate);
    normalize(out, 0.8);
    return mono(out);
}

// A wooden door: its hinge creaks open, then it shuts with a thud.
wave::Sound door()
{
    Rng rng(302);
    const int rate = 11025;
    Buffer out = silence(1.2, rate);
    // The creak: a train of stick-slip clicks, each ringing the wood.
    double t = 0.05;
    while (t < 0.75) {
        Buffer click(static_cast<size_t>(0.012 * rate));
        // The pitch climbs to about 1400 Hz near 0.22 s, then sinks to about 400 Hz near 0.67 s.
        const double pitch = 900 + 500 * std::sin(t * 7);
        for (size_t i = 0; i < click.size(); ++i)
            click[i] = std::sin(2 * M_PI * pitch * double(i) / rate) * std::exp(-double(i) / rate * 400);
        // The sine swells from near nothing to its peak at 0.375 s and back to zero at 0.75 s,
        // where the loop ends; the random part makes the clicks uneven.
        mixInto(out, click, t, rate, 0.4 * std::sin(M_PI * t / 0.75) + rng.uniform(0, 0.1));
        // The divisor is the click rate and stays between 40 and 200 per second, so each step is 5
        // to 25 ms long. It must stay above zero, or `t` would stop advancing and the loop might
        // not end.
        t += 1.0 / (120 + 60 * std::sin(t * 5) + rng.uniform(-20, 20));
    }
    // The thud of the door in its frame.
    LowPass body(300, rate);
    Buffer thud(static_cast<size_t>(0.35 * rate));
    for (size_t i = 0; i < thud.size(); ++i) {
        const double s = double(i) / rate;
        thud[i] = (std::sin(2 * M_PI * 70 * s) + body(white(rng)) * 2) * std::exp(-s * 14);
    }
    // The thud starts after the last click and ends at 1.17 s, just inside the 1.2 s buffer. Move
    // or lengthen it only together with that buffer.
    mixInto(out, thud, 0.82, rate, 1.2);
    normalize(out, 0.85);
    return mono(out, rate);
}

// Three knocks on a wooden door.
wave::Sound knock()
{
    Rng rng(303);
    const int rate = 11025;
    Buffer out = silence(0.8, rate);
    for (double at : {0.05, 0.27, 0.47}) {
        // A new filter for each knock, so no knock starts with what the one before left in it.
        LowPass wood(900, rate);
        Buffer hit(static_cast<size_t>(0.12 * rate));
        for (size_t i = 0; i < hit.size(); ++i) {
            const double s = double(i) / rate;
            hit[i] = (std::sin(2 * M_PI * 180 * s) * 0.8 + wood(white(rng)) * 3) * std::exp(-s * 40);
        }
        // Only the third knock, at 0.47 s, passes the test and gets full strength.
        mixInto(out, hit, at, rate, at > 0.4 ? 1.0 : 0.85);
    }
    normalize(out, 0.85);
    return mono(out, rate);
}

// Four steps in crisp snow: each a crunch of many tiny grains.
wave::Sound footsteps()
{
    Rng rng(304);
    Buffer out = silence(1.9, kRate);
    BandPass crunch(2200, 0.8, kRate);
    for (int step = 0; step < 4; ++step) {
        // The last step begins at 1.45 s at the latest and its crunch lasts 0.22 s, so it ends
        // well inside the 1.9 s buffer.
        const double at = 0.08 + step * 0.45 + rng.uniform(-0.02, 0.02);
        Buffer grains = silence(0.22, kRate);
        for (size_t i = 0; i < grains.size(); ++i) {
            const double s = double(i) / kRate;
            const double envelope = std::sin(M_PI * std::min(1.0, s / 0.22)) * (s < 0.03 ? s / 0.03 : 1);
            // About three samples in four are zero, which leaves separate grains instead of steady
            // noise.
            grains[i] = (rng.chance(0.25) ? white(rng) : 0) * envelope;
        }
        // The filter runs after the gaps are cut, so each grain rings on into the silence behind
        // it.
        for (double& v : grains)
            v = crunch(v);
        mixInto(out, grains, at, kRate, step % 2 ? 0.9 : 1.0);
        LowPass thump(120, kRate);
        Buffer low(static_cast<size_t>(0.1 * kRate));
        for (size_t i = 0; i < low.size(); ++i)
            low[i] = thump(white(rng)) * std::exp(-double(i) / kRate * 30);
        mixInto(out, low, at, kRate, 3.0);
    }
    normalize(out, 0.8);
    return mono(out);
}

// Wind on the mountain: noise through a resonance that wanders, in gusts.
wave::Sound wind()
{
    Rng rng(305);
    Buffer out = silence(14, kRate);
    BandPass howl(500, 6, kRate);
    BandPass hiss(1400, 0.7, kRate);
    LowPass rumble(150, kRate);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        // The product of the two sines lies between -1 and 1, so the gust stays between 0.1 and
        // 1.0 and the wind never dies away fully.
        const double gust = 0.55 + 0.45 * std::sin(t * 0.9) * std::sin(t * 0.37 + 1.0);
        // Retuned every 64 samples, about 2.9 ms. The centre stays between 40 and 800 Hz, so it
        // cannot reach zero; keep that in mind when changing the swings.
        if (i % 64 == 0)
            howl.tune(420 + 260 * std::sin(t * 0.6) + 120 * std::sin(t * 1.7), 6);
        const double n = white(rng);
        // One noise sample feeds all three filters. The hiss is scaled by the gust twice, so at
        // half gust it drops to a quarter while the howl drops to half; the rumble ignores the
        // gusts and holds the sound together between them.
        out[i] = gust * (howl(n) * 1.6 + hiss(n) * 0.25 * gust) + rumble(n) * 0.9;
    }
    fade(out, 1.5, 2.0, kRate);
    normalize(out, 0.7);
    return mono(out);
}

// Rain on roofs and puddles: a soft hiss and countless drops.
wave::Sound rain()
{
    Rng rng(306);
    Buffer out = silence(14, kRate);
    LowPass soft(2500, kRate);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = soft(white(rng)) * 0.35;
    for (int d = 0; d < 5000; ++d) {
        const double at = rng.uniform(0, 14), pitch = rng.uniform(1800, 5200);
        Buffer drop(static_cast<size_t>(0.012 * kRate));
        for (size_t i = 0; i < drop.size(); ++i) {
            const double s = double(i) / kRate;
            // The phase grows as pitch * (s - 20 s²), so the heard frequency is pitch * (1 - 40
            // s): a 2000 Hz drop ends near 1040 Hz after its 12 ms.
            drop[i] = std::sin(2 * M_PI * pitch * (1 - s * 20) * s) * std::exp(-s * 350);
        }
        mixInto(out, drop, at, kRate, rng.uniform(0.05, 0.3));
    }
    fade(out, 1.5, 2.0, kRate);
    normalize(out, 0.6);
    return mono(out);
}

// Thunder nearby: a crack, then a long low rumble.
wave::Sound thunder()
{
    Rng rng(307);
    Buffer out = silence(2.0, kRate);
    LowPass deep(90, kRate), mid(400, kRate);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        // The 4 ms rise from zero softens the onset, which is why the fade below needs no fade-in.
        const double crack = white(rng) * std::exp(-t * 25) * (t < 0.004 ? t / 0.004 : 1);
        const double roll = (deep(white(rng)) * 6 + mid(white(rng)) * 1.5) *
            std::exp(-t * 1.6) * (0.7 + 0.3 * std::sin(t * 17) * std::sin(t * 5));
        // The rumble takes 50 ms to reach full level, so the crack is heard first.
        out[i] = crack * 0.6 + roll * std::min(1.0, t / 0.05);
    }
    fade(out, 0, 0.4, kRate);
    normalize(out, 0.9);
    return mono(out);
}

// Two heartbeats, each a "lub" and a softer "dub".
wave::Sound heartbeat()
{
    Buffer out = silence(1.7, kRate);
    const auto thump = [](double pitch, double length) {
        Buffer b(static_cast<size_t>(length * kRate));
        double phase = 0;
        for (size_t i = 0; i < b.size(); ++i) {
            const double s = double(i) / kRate;
            // The pitch falls during the beat, from 60 to 42 Hz over 0.12 s, so the phase is
            // summed sample by sample. Multiplying the current pitch by the time instead would
            // make it fall twice as fast.
            phase += 2 * M_PI * pitch * (1.0 - s * 2.5) / kRate;
            b[i] = std::sin(phase) * std::sin(M_PI * s / length);
        }
        return b;
    };
    // Beats 0.8 s apart make 75 a minute. The last "dub" starts at 1.17 s and ends at 1.26 s.
    for (double at : {0.1, 0.9}) {
        mixInto(out, thump(60, 0.12), at, kRate, 1.0);
        mixInto(out, thump(75, 0.09), at + 0.27, kRate, 0.6);
    }
    normalize(out, 0.9);
    return mono(out);
}

// A small music box playing the flower's four notes.
wave::Sound chime()
{
    const int rate = 44100;
    wave::Sound sound;
    sound.rate = rate;
    sound.channels = 2;
    const size_t frames = static_cast<size_t>(2.0 * rate);
    Buffer left(frames, 0.0), right(frames, 0.0);
    // Each row is a start in seconds, a frequency in Hz and a place from -1 (left) to 1 (right).
    // The last note ends at 1.94 s, inside the two seconds.
    const double notes[][3] = {{0.00, 880.0, -0.5}, {0.28, 1108.7, 0.2}, {0.56, 1318.5, -0.2}, {0.84, 1760.0, 0.5}};
    for (const auto& n : notes) {
        Buffer tone(static_cast<size_t>(1.1 * rate));
        for (size_t i = 0; i < tone.size(); ++i) {
            const double s = double(i) / rate;
            // The overtones lie slightly off whole multiples, for a metallic ring. Their own
            // decays multiply with the common one, so they fade at 9.2 and 15.2 per second against
            // 3.2 for the note itself.
            tone[i] = (std::sin(2 * M_PI * n[1] * s) + 0.3 * std::sin(2 * M_PI * n[1] * 3.01 * s) * std::exp(-s * 6) +
                       0.15 * std::sin(2 * M_PI * n[1] * 5.4 * s) * std::exp(-s * 12)) *
                std::exp(-s * 3.2) * std::min(1.0, s / 0.002);
        }
        // The two gains add up to 1: a place of -0.5 gives 0.75 on the left and 0.25 on the right.
        mixInto(left, tone, n[0], rate, 0.5 * (1 - n[2]));
        mixInto(right, tone, n[0], rate, 0.5 * (1 + n[2]));
    }
    fade(left, 0, 0.25, rate);
    fade(right, 0, 0.25, rate);
    // Samples are interleaved, left before right. One fixed gain for both sides keeps the balance
    // between them.
    for (size_t i = 0; i < frames; ++i) {
        sound.samples.push_back(left[i] * 0.6);
        sound.samples.push_back(right[i] * 0.6);
    }
    return sound;
}

// A fire in the hearth: a low roar and sharp crackles.
wave::Sound fire()
{
    Rng rng(308);
    Buffer out = silence(12, kRate);
    LowPass roar(200, kRate);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = roar(white(rng)) * 1.5;
    for (int c = 0; c < 700; ++c) {
        const double at = rng.uniform(0, 12);
        // A pop is 44 to 220 samples long, so the division by its size below is never by zero. The
        // decay is tied to that size, so short and long pops alike end near 2%.
        Buffer pop(static_cast<size_t>(rng.uniform(0.002, 0.01) * kRate));
        for (size_t i = 0; i < pop.size(); ++i)
            pop[i] = white(rng) * std::exp(-double(i) / double(pop.size()) * 4);
        mixInto(out, pop, at, kRate, rng.chance(0.1) ? 0.9 : rng.uniform(0.1, 0.4));
    }
    fade(out, 1.0, 1.5, kRate);
    normalize(out, 0.75);
    return mono(out);
}

// Morning birds in the spring fields, on both sides.
wave::Sound birds()
{
    Rng rng(309);
    wave::Sound sound;
    sound.rate = kRate;
    sound.channels = 2;
    Buffer left = silence(9, kRate), right = silence(9, kRate);
    LowPass breeze(600, kRate);
    for (size_t i = 0; i < left.size(); ++i) {
        // The same breeze goes to both sides and so sits in the middle, while the birds are spread
        // around it.
        const double b = breeze(white(rng)) * 0.05;
        left[i] = b;
        right[i] = b;
    }
    for (int phrase = 0; phrase < 18; ++phrase) {
        // Even a phrase of six chirps begun at 8.0 s ends by 8.57 s, before the 9 s are over. Here
        // `pan` runs from 0 (left) to 1 (right), unlike the chime's places.
        const double at = rng.uniform(0.3, 8.0), pan = rng.uniform(0, 1);
        const double base = rng.uniform(2600, 4200);
        const int chirps = rng.range(2, 6);
        for (int c = 0; c < chirps; ++c) {
            Buffer chirp(static_cast<size_t>(0.07 * kRate));
            double phase = 0;
            for (size_t i = 0; i < chirp.size(); ++i) {
                const double s = double(i) / kRate;
                // The pitch rises by 35% over the chirp with a 5% trill on top, so a 3000 Hz chirp
                // ends near 4050 Hz. It changes all the time, hence the summed phase.
                phase += 2 * M_PI * base * (1.0 + 0.35 * s / 0.07 + 0.05 * std::sin(s * 400)) / kRate;
                chirp[i] = std::sin(phase) * std::sin(M_PI * s / 0.07);
            }
            mixInto(left, chirp, at + c * 0.1, kRate, 0.3 * (1 - pan));
            mixInto(right, chirp, at + c * 0.1, kRate, 0.3 * pan);
        }
    }
    fade(left, 0.8, 1.2, kRate);
    fade(right, 0.8, 1.2, kRate);
    for (size_t i = 0; i < left.size(); ++i) {
        sound.samples.push_back(left[i]);
        sound.samples.push_back(right[i]);
    }
    return sound;
}

// Ties a file name to its encoding and the function that makes the sound, so a new sound needs
// just one more row in the table below.
struct SoundShape {
    const char* name;
    Encoding encoding;
    std::function<wave::Sound()> make;
};

} // namespace

// Each noisy sound seeds its own generator, so writing a few by name gives the same samples as
// writing them all.
bool writeSounds(const QString& folder, const QStringList& only, QString* error)
{
    const SoundShape all[] = {
        {"bell.wav", Encoding::Pcm16, bell},         {"door.wav", Encoding::Pcm8, door},
        {"knock.wav", Encoding::Pcm8, knock},        {"steps.wav", Encoding::ImaAdpcm, footsteps},
        {"wind.wav", Encoding::ImaAdpcm, wind},      {"rain.wav", Encoding::ImaAdpcm, rain},
        {"thunder.wav", Encoding::Pcm16, thunder},   {"heart.wav", Encoding::Pcm16, heartbeat},
        {"chime.wav", Encoding::Pcm16, chime},       {"fire.wav", Encoding::Pcm8, fire},
        {"birds.wav", Encoding::Pcm16, birds},
    };
    const QDir dir(folder);
    for (const SoundShape& shape : all) {
        const QString name = QString::fromLatin1(shape.name);
        // Names are compared with their ".wav" ending, and an empty list selects every sound.
        if (!only.isEmpty() && !only.contains(name))
            continue;
        if (!wave::write(shape.make(), shape.encoding, dir.filePath(name), error))
            return false;
    }
    return true;
}

} // namespace story
