/*
 * Converts UTF-8 script text to CP932 line by line in memory and stops at the first line that
 * cannot be converted. The file version reads the source, runs the same conversion and hands the
 * bytes on for writing only if no problem was reported, so a bad script leaves the target
 * untouched. One encoder serves all lines of a script and is reset before each of them.
 */
#include "ScriptConverter.h"

#include "WholeFile.h"

#include <QFile>
#include <QList>
#include <QStringDecoder>

#include <cerrno>
#include <iconv.h>

namespace story {
namespace {

// glibc's "CP932" is Windows' own table: it takes WAVE DASH and the other
// characters that Unicode input methods produce for CP932's ones, which
// Qt's encoder turns into FC FC.
class Cp932Encoder {
public:
    Cp932Encoder() : m_handle(iconv_open("CP932", "UTF-8")) {}
    ~Cp932Encoder()
    {
        if (ok())
            iconv_close(m_handle);
    }
    Cp932Encoder(const Cp932Encoder&) = delete;
    Cp932Encoder& operator=(const Cp932Encoder&) = delete;

    // iconv_open reports failure as -1 cast to the handle type, not as null. The destructor relies
    // on this test too, so a failed handle is never closed.
    bool ok() const { return m_handle != reinterpret_cast<iconv_t>(-1); }

    // Converts one line; on failure returns false and sets `failedAt` to
    // the byte offset of the character that has no CP932 form.
    bool convert(const QByteArray& line, QByteArray& out, qsizetype& failedAt)
    {
        iconv(m_handle, nullptr, nullptr, nullptr, nullptr);
        // No character takes more bytes in CP932 than in UTF-8, so twice the line's length plus 8
        // cannot run out, even for an empty line.
        QByteArray buffer(line.size() * 2 + 8, '\0');
        char* in = const_cast<char*>(line.constData());
        size_t inLeft = static_cast<size_t>(line.size());
        char* to = buffer.data();
        size_t toLeft = static_cast<size_t>(buffer.size());
        if (iconv(m_handle, &in, &inLeft, &to, &toLeft) == static_cast<size_t>(-1)) {
            // iconv leaves `in` at the first character it could not convert, so the distance from
            // the line's start is the offset. Nothing of the failed line has been appended to
            // `out`.
            failedAt = in - line.constData();
            return false;
        }
        out.append(buffer.constData(), buffer.size() - static_cast<qsizetype>(toLeft));
        return true;
    }

private:
    iconv_t m_handle;
};

QString where(const QString& name, int line) { return QStringLiteral("%1:%2").arg(name).arg(line); }

} // namespace

QByteArray convertScript(const QByteArray& utf8, const QString& name, QString* error)
{
    const auto fail = [&](const QString& message) {
        if (error)
            *error = message;
        return QByteArray();
    };
    Cp932Encoder encoder;
    if (!encoder.ok())
        return fail(QStringLiteral("%1: this system's iconv has no CP932 converter").arg(name));

    QByteArray text = utf8;
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    QList<QByteArray> lines = text.split('\n');
    // A final line end is not the start of one more, empty line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();

    QByteArray out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int number = static_cast<int>(i + 1);
        QByteArray line = lines[i];
        if (line.endsWith('\r'))
            line.chop(1);
        // Only one CR was chopped above, so a line ending in CR CR LF still holds one and is
        // refused here.
        if (line.contains('\r'))
            return fail(QStringLiteral("%1: a carriage return inside the line would split it in two")
                            .arg(where(name, number)));
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString decoded = decoder.decode(line);
        if (decoder.hasError() || decoded.contains(QChar::ReplacementCharacter))
            return fail(QStringLiteral("%1: the line is not UTF-8 text").arg(where(name, number)));
        qsizetype failedAt = 0;
        if (!encoder.convert(line, out, failedAt)) {
            // The column counts whole code points, not bytes: after two good characters of three
            // bytes each, `failedAt` is 6 and the column is 3. The code is padded to four hex
            // digits, so 0xe9 reads 00e9.
            const QString before = QString::fromUtf8(line.left(failedAt));
            const QList<uint> rest = QString::fromUtf8(line.mid(failedAt)).toUcs4();
            const uint codePoint = rest.isEmpty() ? 0 : rest.first();
            return fail(QStringLiteral("%1: column %2: \"%3\" (U+%4) has no CP932 form")
                            .arg(where(name, number))
                            .arg(before.toUcs4().size() + 1)
                            .arg(QString::fromUcs4(reinterpret_cast<const char32_t*>(&codePoint), 1))
                            .arg(codePoint, 4, 16, QLatin1Char('0')));
        }
        out.append("\r\n");
    }
    return out;
}

bool convertScriptFile(const QString& source, const QString& target, QString* error)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(source, in.errorString());
        return false;
    }
    // An empty script also converts to empty bytes, so the message, not the result, tells failure
    // from success.
    QString problem;
    const QByteArray converted = convertScript(in.readAll(), source, &problem);
    if (!problem.isEmpty()) {
        if (error)
            *error = problem;
        return false;
    }
    return writeWholeFile(target, converted, error);
}

} // namespace story
