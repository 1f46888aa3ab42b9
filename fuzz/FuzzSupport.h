#pragma once
// What every fuzz target needs: a QApplication on the offscreen platform,
// silent audio, a scratch folder of its own (in memory when /dev/shm is
// there) and a way to stop with a clear message when an invariant breaks.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace fuzz {

// Call from LLVMFuzzerInitialize. Sets the environment before Qt starts,
// points the settings store into the scratch folder and makes the
// application object, which lives until the process ends.
void initialize();

// A folder that lives as long as the process; removed at exit.
QString scratchFolder();

// Writes the bytes to `name` inside the scratch folder and returns its path.
QString writeScratchFile(const QString& name, QByteArrayView bytes);

QByteArrayView bytesOf(const uint8_t* data, size_t size);

// Prints what broke and aborts, so that libFuzzer keeps the input.
[[noreturn]] void fail(const char* what, const QString& detail = {});

} // namespace fuzz

#define FUZZ_CHECK(condition, detail)                                                                      \
    do {                                                                                                   \
        if (!(condition))                                                                                  \
            ::fuzz::fail(#condition, (detail));                                                            \
    } while (false)
