// The script line reader and its CP932 decoding: any bytes, as the bytes of
// a script file, read line by line.
//
// Checked for every input:
//  - the lines are the byte ranges between CR LF / lone CR terminators, each
//    decoded on its own (a lone LF stays in its line, a last line without a
//    terminator still counts, a terminator at the very end adds no line);
//  - no line holds a CR, and the line numbers count up from 1;
//  - decoding never loses a character silently: encoding a decoded line and
//    decoding it again gives the line back, with '?' for each U+FFFD;
//  - hasCp932Form agrees with that round trip.
#include "FuzzSupport.h"
#include "ScriptLines.h"

#include "platform/files/ScriptFile.h"
#include "platform/text/Cp932.h"

#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace {

QString describe(int number, const QString& text)
{
    return QStringLiteral("line %1: \"%2\" (%3 UTF-16 units)")
        .arg(QString::number(number), text, QString::number(text.size()));
}

void checkCodec(int number, const QString& line)
{
    QString expected = line;
    expected.replace(QChar(QChar::ReplacementCharacter), u'?');
    const QString again = platform::decodeCp932(platform::encodeCp932(line));
    FUZZ_CHECK(again == expected, describe(number, line) + QStringLiteral(" comes back as \"%1\"").arg(again));
    const bool whole = !line.contains(QChar(QChar::ReplacementCharacter));
    FUZZ_CHECK(platform::hasCp932Form(line) == whole, describe(number, line));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::useDefaultFlags(argc, argv, {"-rss_limit_mb=3072"});
    fuzz::initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes = fuzz::bytesOf(data, size);
    platform::ScriptFile file;
    file.openBytes(bytes.toByteArray(), QStringLiteral("dat/f00"));
    const QList<QByteArrayView> expected = fuzz::scriptLineBytes(bytes);
    int count = 0;
    while (!file.atEnd()) {
        const QString line = file.readLine();
        ++count;
        FUZZ_CHECK(file.lineNumber() == count, describe(count, line));
        FUZZ_CHECK(count <= expected.size(), QStringLiteral("more lines than terminators allow: %1").arg(count));
        FUZZ_CHECK(!line.contains(u'\r'), describe(count, line));
        const QString reference = platform::decodeCp932(expected[count - 1]);
        FUZZ_CHECK(line == reference, describe(count, line) + QStringLiteral(" should be \"%1\"").arg(reference));
        checkCodec(count, line);
    }
    FUZZ_CHECK(count == expected.size(), QStringLiteral("%1 lines read of %2").arg(count).arg(expected.size()));
    FUZZ_CHECK(file.readLine().isEmpty(), QStringLiteral("text after the end"));
    file.close();
    return 0;
}
