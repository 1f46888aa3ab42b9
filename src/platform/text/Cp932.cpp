#include "platform/text/Cp932.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <string>

// Both directions go through glibc's "CP932" converter. Qt's "windows-932"
// (ICU's table) decodes the double-byte range the same way, but it swaps the
// control bytes 0x1A, 0x1C and 0x7F, turns bad bytes into 0x1A instead of
// U+FFFD, drops a lead byte at the end without a trace, and cannot encode
// U+301C, U+2016 or U+2212, which Japanese input methods produce for CP932's
// wave dash, double bar and minus. glibc maps all of these as Windows does.

namespace platform {
namespace {

constexpr char kEncodingName[] = "CP932";
constexpr char kWideName[] = "WCHAR_T";

// One converter per direction and thread, opened at first use.
class Converter {
public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~Converter()
    {
        if (valid())
            iconv_close(m_cd);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool valid() const { return m_cd != reinterpret_cast<iconv_t>(-1); }
    iconv_t handle() const { return m_cd; }
    void reset() const { iconv(m_cd, nullptr, nullptr, nullptr, nullptr); }

private:
    iconv_t m_cd;
};

const Converter& decoder()
{
    thread_local const Converter converter(kWideName, kEncodingName);
    return converter;
}

const Converter& encoder()
{
    thread_local const Converter converter(kEncodingName, kWideName);
    return converter;
}

bool isLeadByte(unsigned char b)
{
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// How many bytes a sequence that glibc refused takes. A lead byte swallows a
// non-ASCII byte after it (one unmapped character gives one U+FFFD), but an
// ASCII byte after it is read again on its own, so a broken lead byte before
// a line's text never eats its first letter.
qsizetype badSequenceLength(const char* p, qsizetype left)
{
    const auto first = static_cast<unsigned char>(p[0]);
    if (left >= 2 && isLeadByte(first) && static_cast<unsigned char>(p[1]) >= 0x80)
        return 2;
    return 1;
}

void appendWide(QString& out, const wchar_t* begin, const wchar_t* end)
{
    out += QString::fromWCharArray(begin, end - begin);
}

} // namespace

QString decodeCp932(QByteArrayView bytes)
{
    QString out;
    if (bytes.isEmpty())
        return out;
    // Most command lines are ASCII, which CP932 leaves as it is.
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return QString::fromLatin1(bytes.data(), bytes.size());
    const Converter& cd = decoder();
    if (!cd.valid()) {
        // Without the converter (a system without glibc's gconv modules) the
        // ASCII part still reads; everything else is marked as unreadable.
        for (char c : bytes)
            out += static_cast<unsigned char>(c) < 0x80 ? QChar(c) : QChar(QChar::ReplacementCharacter);
        return out;
    }
    cd.reset();
    out.reserve(bytes.size());
    std::wstring buffer(static_cast<size_t>(bytes.size()) + 4, L'\0');
    auto* in = const_cast<char*>(bytes.data());
    size_t inLeft = static_cast<size_t>(bytes.size());
    while (inLeft > 0) {
        auto* outStart = reinterpret_cast<char*>(buffer.data());
        char* outPtr = outStart;
        size_t outLeft = buffer.size() * sizeof(wchar_t);
        const size_t result = iconv(cd.handle(), &in, &inLeft, &outPtr, &outLeft);
        appendWide(out, buffer.data(), reinterpret_cast<wchar_t*>(outPtr));
        if (result != static_cast<size_t>(-1))
            break;
        if (errno == E2BIG)
            continue;
        // EILSEQ (a byte without meaning) or EINVAL (a lead byte at the end).
        const qsizetype skip = badSequenceLength(in, static_cast<qsizetype>(inLeft));
        out += QChar(QChar::ReplacementCharacter);
        in += skip;
        inLeft -= static_cast<size_t>(skip);
        cd.reset();
    }
    return out;
}

QByteArray encodeCp932(QStringView text)
{
    QByteArray out;
    if (text.isEmpty())
        return out;
    std::wstring wide = text.toString().toStdWString();
    const Converter& cd = encoder();
    if (!cd.valid()) {
        for (wchar_t c : wide)
            out += c < 0x80 ? static_cast<char>(c) : '?';
        return out;
    }
    cd.reset();
    out.reserve(text.size() * 2);
    char buffer[256];
    auto* in = reinterpret_cast<char*>(wide.data());
    size_t inLeft = wide.size() * sizeof(wchar_t);
    while (inLeft > 0) {
        char* outPtr = buffer;
        size_t outLeft = sizeof buffer;
        const size_t result = iconv(cd.handle(), &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer, outPtr - buffer);
        if (result != static_cast<size_t>(-1))
            break;
        if (errno == E2BIG)
            continue;
        // A character without a CP932 form, or half a surrogate pair.
        out += '?';
        in += sizeof(wchar_t);
        inLeft -= sizeof(wchar_t);
        cd.reset();
    }
    return out;
}

bool hasCp932Form(QStringView text)
{
    return decodeCp932(encodeCp932(text)) == text;
}

} // namespace platform
