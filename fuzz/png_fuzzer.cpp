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

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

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
        const auto* chunk = reinterpret_cast<const Bytef*>(data.data() + at + 4);
        const uint32_t crc = uint32_t(crc32(crc32(0, nullptr, 0), chunk, uInt(4 + length)));
        for (size_t i = 0; i < 4; ++i)
            data[at + 8 + length + i] = char((crc >> (24 - 8 * i)) & 0xFF);
        at += 12 + length;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::initializePictureTarget(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A copy of exactly the input's size, so that a read past its end is
    // still caught.
    std::vector<char> copy(data, data + size);
    makeChecksums(copy);
    return fuzz::decodeChecked(fuzz::rawBytes(reinterpret_cast<const uint8_t*>(copy.data()), copy.size()),
                               "PNG")
               ? 0
               : -1;
}
