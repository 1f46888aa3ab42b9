#pragma once
// What every fuzz target needs: a QApplication on the offscreen platform,
// silent audio, a scratch folder of its own (in memory when /dev/shm is
// there) and a way to stop with a clear message when an invariant breaks.

#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace fuzz {

// libFuzzer's flag that gives each input a share of the mutations in
// inverse proportion to its running time. A picture near the game's limit
// takes a second to decode under the sanitizers, and without this the
// decoder targets spend most of their time on the few such inputs they
// keep (169 inputs a second against 2,831 for the BMP target, measured).
inline constexpr char kShareByTime[] = "-entropic_scale_per_exec_time=1";

// The flags a target runs with unless its command line says otherwise (its
// memory limits, say). libFuzzer calls LLVMFuzzerInitialize before it reads
// its flags, and of a flag given twice the later wins: these go first, so
// that one given by hand, by tools/fuzz.sh or by the test still counts.
void useDefaultFlags(int* argc, char*** argv, std::initializer_list<const char*> flags);

// Call from LLVMFuzzerInitialize. Sets the environment before Qt starts,
// points the settings store into the scratch folder and makes the
// application object, which lives until the process ends.
void initialize();

// The same for a target that runs a decoder on bytes alone: no application
// object, no scratch folder, no settings; only the channel for reports.
void initializeDecoding();

// A folder that lives as long as the process; removed at exit.
QString scratchFolder();

// Writes the bytes to `name` inside the scratch folder and returns its path.
QString writeScratchFile(const QString& name, QByteArrayView bytes);

QByteArrayView bytesOf(const uint8_t* data, size_t size);

// Writes `image` as a PNG file beside libFuzzer's findings (its
// -artifact_prefix), named difference-<name>.png, for a finding that is a
// picture: both outputs of a differential check are kept that way.
void saveFinding(const QString& name, const QImage& image);

// Prints what broke and aborts, so that libFuzzer keeps the input.
[[noreturn]] void fail(const char* what, const QString& detail = {});

} // namespace fuzz

#define FUZZ_CHECK(condition, detail)                                                                      \
    do {                                                                                                   \
        if (!(condition))                                                                                  \
            ::fuzz::fail(#condition, (detail));                                                            \
    } while (false)
