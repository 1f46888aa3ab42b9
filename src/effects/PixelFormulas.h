#pragma once
// The byte formulas of HalfTintFigure, MonotoneFigure and BlendPictureMasked,
// working on blue, green, red byte runs in Pixel_bytes.

#include <cstdint>
#include <span>

namespace DrawEffect::detail {

struct Channels {
    int red;
    int green;
    int blue;
};

// blue <- (blue + eB) \ 2 and so on, on rows of whole pixels starting with
// blue at byte 0.
void halfTintBytes(std::span<uint8_t> bytes, Channels effect);

// The brightness 0.2 x blue + 0.5 x green + 0.3 x red, summed in that order
// in double and rounded half to even.
int monotoneLevel(int blue, int green, int red);

// Each channel becomes effect x brightness \ 255; on rows of whole pixels.
void monotoneBytes(std::span<uint8_t> bytes, Channels effect);
// The same without vector instructions, as it runs on every processor; the
// tests hold the vector kernel to it.
void monotoneBytesPortable(std::span<uint8_t> bytes, Channels effect);

// target[i] <- source[i] + (target[i] - source[i]) x level \ 256, the
// quotient truncated toward zero; level must lie in 0..256.
void mixBytes(std::span<uint8_t> target, std::span<const uint8_t> source, int level);
// The same without vector instructions, for the tests to compare with.
void mixBytesPortable(std::span<uint8_t> target, std::span<const uint8_t> source, int level);

} // namespace DrawEffect::detail
