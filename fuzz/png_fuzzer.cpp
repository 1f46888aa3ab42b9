// The PNG decoder on bytes: libpng's reader and the game's completion of a
// file cut short, as a PNG file in memory. Inputs that the game would not
// take for a PNG are rejected.
//
// libpng refuses a chunk whose checksum is wrong, which almost every
// mutation makes it; so each chunk's checksum is made right before the
// bytes are decoded, and the mutations reach the chunks' contents. A finding
// reproduces through this target; the file that the game chokes on is the
// finding with its checksums made right. libpng itself is the system's
// library and not instrumented: what is traced is the game's own walk over
// the chunks.
//
// Checked: the promises of every decoder (DecoderChecks.h).
#include "DecoderChecks.h"
#include "FuzzSupport.h"

#include <QByteArrayView>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

uint32_t crc32(QByteArrayView bytes)
{
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    uint32_t c = 0xFFFFFFFFu;
    for (const char byte : bytes)
        c = table[(c ^ uint8_t(byte)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

uint32_t bigEndian32(const std::vector<char>& data, size_t at)
{
    const auto* p = reinterpret_cast<const uint8_t*>(data.data()) + at;
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

// Every whole chunk after the signature, its checksum made right.
void makeChecksums(std::vector<char>& data)
{
    size_t at = 8;
    while (at + 12 <= data.size()) {
        const size_t length = bigEndian32(data, at);
        if (length > data.size() - at - 12)
            break;
        const uint32_t crc = crc32(QByteArrayView(data.data() + at + 4, qsizetype(4 + length)));
        for (size_t i = 0; i < 4; ++i)
            data[at + 8 + length + i] = char((crc >> (24 - 8 * i)) & 0xFF);
        at += 12 + length;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The largest picture the game holds is 128 MiB of pixels, made opaque
    // in a copy: one allocation beyond a quarter more, or a process beyond
    // those copies and the sanitizer's quarantine, is a finding.
    fuzz::useDefaultFlags(argc, argv, {"-malloc_limit_mb=160", "-rss_limit_mb=1024", fuzz::kShareByTime});
    fuzz::initializeDecoding();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A copy of exactly the input's size, so that a read past its end is
    // still caught.
    std::vector<char> copy(data, data + size);
    makeChecksums(copy);
    return fuzz::decodeChecked(fuzz::rawBytes(reinterpret_cast<const uint8_t*>(copy.data()), copy.size()),
                               pictures::DataKind::Png)
               ? 0
               : -1;
}
