// A PNG chunk that claims more bytes than the file holds: libpng takes a
// chunk's length on trust and allocates all of it before it reads on and
// finds the end of the file, so 120 bytes could ask for half a gigabyte (or
// two). The decoder gives the verdict it gives with memory to spare when
// that much could not be had: it never lets libpng ask.
#include "platform/pictures/DecodedPicture.h"
#include "support/LittleEndian.h"
#include "support/PictureFiles.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cstdio>
#include <cstdlib>

#include <sys/resource.h>

namespace {

QByteArray bigEndian(uint32_t value)
{
    QByteArray out;
    for (int shift = 24; shift >= 0; shift -= 8)
        out += char((value >> shift) & 0xFF);
    return out;
}

// A 5 x 4 PNG with a text chunk after its header that claims `length`
// bytes: the rest of the file lies inside it.
QByteArray pngWithChunkClaiming(uint32_t length)
{
    QByteArray file = support::encodePicture(support::solidImage(QSize(5, 4), qRgb(10, 20, 30)), "PNG");
    constexpr qsizetype kAfterHeader = 8 + 25;
    file.insert(kAfterHeader, bigEndian(length) + QByteArray("tEXtComment"));
    return file;
}

QString verdictOf(const QByteArray& file)
{
    const diag::Checked<pictures::DecodedPicture> decoded = pictures::decodePictureData(file);
    QString verdict = decoded.value.isNull() ? QStringLiteral("refused") : QStringLiteral("shown");
    for (const diag::Diagnostic& problem : decoded.problems)
        verdict += QStringLiteral(": ") + problem.what;
    return verdict;
}

// The address space this process uses now, in bytes.
rlim_t addressSpaceInUse()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    return rlim_t(statm.readAll().split(' ').value(0).toULongLong()) * rlim_t(getpagesize());
}

// Run in a child process: decodes `file` with 256 MiB of address space to
// spare and exits 0 when the verdict is `expected`.
[[noreturn]] void decodeWithLittleMemory(const QByteArray& file, const QString& expected)
{
    const rlim_t limit = addressSpaceInUse() + (rlim_t(256) << 20);
    const rlimit cap{limit, limit};
    if (setrlimit(RLIMIT_AS, &cap) != 0)
        std::exit(2);
    const QString limited = verdictOf(file);
    if (limited != expected) {
        std::fprintf(stderr, "with memory short: %s\n", qPrintable(limited));
        std::exit(1);
    }
    std::exit(0);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

TEST(PngChunks, AChunkLongerThanTheFileIsNeverAllocated)
{
    if (kAddressSanitizer)
        GTEST_SKIP() << "the sanitizer's shadow memory needs more address space than the limit leaves";
    for (const uint32_t length : {uint32_t(512) << 20, uint32_t(0x7FFFFFF0)}) {
        SCOPED_TRACE(length);
        const QByteArray file = pngWithChunkClaiming(length);
        const QString unlimited = verdictOf(file);
        EXPECT_TRUE(unlimited.startsWith(QStringLiteral("refused: PNG data cannot be decoded"))) << unlimited.toStdString();
        // In a child whose address space has 256 MiB to spare: a decoder
        // that asked for the chunk would be refused it and say so.
        EXPECT_EXIT(decodeWithLittleMemory(file, unlimited), ::testing::ExitedWithCode(0), "");
    }
}

} // namespace
