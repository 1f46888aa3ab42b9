/*
 * Turns a folder name given as raw bytes into a path that Qt can use. argumentBytes finds the
 * bytes behind an argument that is already decoded, and folderPathFromBytes tests whether they
 * survive decoding and encoding again. When they do not, it opens the folder and returns the
 * descriptor's path under /proc/self/fd, and diagnostics get the form made by readableName
 * instead.
 */
#include "platform/program/FolderBytes.h"

#include "diagnostics/Diagnostic.h"

#include <QFile>
#include <QStringDecoder>

#include <cstdlib>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

// How many bytes the UTF-8 sequence at `at` takes, or 0 when none starts
// there.
qsizetype utf8SequenceAt(const QByteArray& bytes, qsizetype at)
{
    const uchar lead = uchar(bytes[at]);
    const qsizetype length = lead < 0x80 ? 1 : lead >= 0xC2 && lead < 0xE0 ? 2 : lead >= 0xE0 && lead < 0xF0 ? 3
                             : lead >= 0xF0 && lead < 0xF5                 ? 4
                                                                           : 0;
    // A sequence cut off by the end of the array counts as none, which also keeps sliced() within
    // bounds.
    if (length == 0 || at + length > bytes.size())
        return 0;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8(QByteArrayView(bytes).sliced(at, length));
    // A genuine U+FFFD is refused too, so readableName shows it as \xef\xbf\xbd.
    return utf8.hasError() || decoded.contains(QChar::ReplacementCharacter) ? 0 : length;
}

} // namespace

QByteArray argumentBytes(int argc, char** argv, const QString& decoded)
{
    // Stops before argv[0], which names the program.
    for (int i = argc - 1; i >= 1; --i) {
        if (QString::fromLocal8Bit(argv[i]) == decoded)
            return QByteArray(argv[i]);
    }
    return QFile::encodeName(decoded);
}

QString readableName(const QByteArray& bytes)
{
    QString shown;
    for (qsizetype at = 0; at < bytes.size();) {
        if (const qsizetype length = utf8SequenceAt(bytes, at); length > 0) {
            shown += QString::fromUtf8(bytes.constData() + at, length);
            at += length;
        } else {
            shown += QStringLiteral("\\x") + QString::number(uchar(bytes[at]), 16).rightJustified(2, u'0');
            ++at;
        }
    }
    return shown;
}

QString folderPathFromBytes(const QByteArray& bytes)
{
    const QString text = QFile::decodeName(bytes);
    if (bytes.isEmpty() || QFile::encodeName(text) == bytes)
        return text;
    // The descriptor is left open on success, because the returned path leads to the folder only
    // while it is.
    const int fd = ::open(bytes.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return readableName(bytes);
    const QString reached = QStringLiteral("/proc/self/fd/%1").arg(fd);
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(bytes.constData(), nullptr), &std::free);
    diag::setFolderShownAs(reached, readableName(real ? QByteArray(real.get()) : bytes));
    return reached;
}

} // namespace platform
