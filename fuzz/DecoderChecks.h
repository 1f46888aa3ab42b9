#pragma once
// What the decoder targets share: the promises every picture decoder keeps
// whatever bytes it is given, the one call each target makes, and the
// comparison of two decoded images that the differential targets report.

#include "platform/pictures/DecodedPicture.h"
#include "platform/pictures/PictureFormats.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace fuzz {

// Sets the flags of a picture decoder target, unless given: the largest
// picture the game holds is 128 MiB of pixels, so one allocation a quarter
// beyond that is a finding; so is a process beyond 2 GiB, twice what the
// copies that decoding makes, the sanitizer's quarantine and its caches
// were seen to keep in ten minutes (up to 900 MiB). Then as
// initializeDecoding().
void initializePictureTarget(int* argc, char*** argv);

// Bytes and little-endian numbers of a file, read as 0 past its end.
uint8_t byteOf(const QByteArray& bytes, qsizetype at);
uint16_t le16(const QByteArray& bytes, qsizetype at);
uint32_t le32(const QByteArray& bytes, qsizetype at);

// The input as bytes that are not copied, so that a read one byte past its
// end is one past the fuzzer's own buffer, which AddressSanitizer catches.
QByteArray rawBytes(const uint8_t* data, size_t size);

// The game's row for the format of that name ("BMP", "ICO", "GIF", "JPEG",
// "PNG").
const pictures::PictureFormat& formatNamed(const char* name);

// Decodes `bytes` as the game does when they are of the format `format`
// names, checks every promise of DecodedPicture.h on the result and returns
// it; gives nothing and decodes nothing (the target then rejects the input)
// when the game would take them for another format.
std::optional<diag::Checked<pictures::DecodedPicture>> decodeChecked(const QByteArray& bytes, const char* format);

// Whether a file cut short is told from a whole one by the game's own check
// (`cutShort`) only ever learns more from more bytes: a file that it finds
// whole stays whole with `tail` after it.
void checkWholeStaysWhole(const QByteArray& bytes, bool (*cutShort)(const QByteArray&), QByteArrayView tail,
                          const char* format);

// The first pixel at which two images of the same size differ, or an empty
// text when they are alike; `a` and `b` name them in the text.
QString firstDifference(const QImage& a, const char* aName, const QImage& b, const char* bName);

// Stops with both images and the input named when they differ.
void checkSamePixels(const QImage& ours, const QImage& reference, const char* referenceName, const QString& what);

} // namespace fuzz
