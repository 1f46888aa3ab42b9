#pragma once
// Writing the little-endian integers of the file formats the fixtures build
// (RIFF waves, BMP, GIF and icon headers), byte by byte.

#include <QByteArray>

#include <cstdint>

namespace support {

// Appends the low `bytes` bytes of `value`, lowest first. A negative value
// is written in two's complement, as the formats' signed fields want it.
inline void putLe(QByteArray& out, int64_t value, int bytes)
{
    const auto bits = static_cast<uint64_t>(value);
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((bits >> (8 * i)) & 0xFF);
}

} // namespace support
