#include "platform/DataPath.h"
#include "platform/Picture.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QStringList>

#include <cstdio>

namespace platform {
namespace {

void warnUnreadable(const QString& path, const QString& context, const QString& reason)
{
    if (context.isEmpty()) {
        std::fprintf(stderr, "arnelia: warning: picture %s not shown: %s\n", qPrintable(path), qPrintable(reason));
    } else {
        std::fprintf(stderr, "arnelia: warning: picture %s (%s) not shown: %s\n", qPrintable(path),
                     qPrintable(context), qPrintable(reason));
    }
}

// Collects what the image plugins print while one picture is read (libpng
// says "Read Error" on a line of its own), so that a broken file gives one
// warning that carries their words, and a good file with a quirk none.
class PluginMessages {
public:
    PluginMessages() : m_previous(qInstallMessageHandler(&collect)) { s_active = this; }
    ~PluginMessages()
    {
        qInstallMessageHandler(m_previous);
        s_active = nullptr;
    }
    PluginMessages(const PluginMessages&) = delete;
    PluginMessages& operator=(const PluginMessages&) = delete;

    QString joined() const { return m_messages.join(QStringLiteral("; ")); }

private:
    static void collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (!s_active)
            return;
        if (type == QtCriticalMsg || type == QtFatalMsg) {
            if (s_active->m_previous)
                s_active->m_previous(type, context, message);
            return;
        }
        s_active->m_messages << message.trimmed();
    }

    static inline PluginMessages* s_active = nullptr;
    QtMessageHandler m_previous;
    QStringList m_messages;
};

QString decodeFailure(const QByteArray& format, const QImageReader& reader, const QString& pluginWords)
{
    if (format.isEmpty())
        return QStringLiteral("not a picture format that can be read");
    QString reason = QStringLiteral("%1 data cannot be decoded (%2")
                         .arg(QString::fromLatin1(format).toUpper(), reader.errorString());
    if (!pluginWords.isEmpty())
        reason += QStringLiteral("; ") + pluginWords;
    return reason + u')';
}

} // namespace

Picture LoadPicture(const QString& path, const QString& context)
{
    const QString resolved = resolveExisting(path);
    const QFileInfo info(resolved);
    if (!info.exists()) {
        warnUnreadable(path, context, QStringLiteral("the file does not exist"));
        return {};
    }
    if (info.isDir()) {
        warnUnreadable(path, context, QStringLiteral("it is a folder, not a file"));
        return {};
    }

    QImageReader reader(resolved);
    reader.setDecideFormatFromContent(true);
    // The reader forgets the format once it has read, so ask first.
    const QByteArray format = reader.format();
    QImage image;
    QString pluginWords;
    {
        const PluginMessages messages;
        image = reader.read();
        pluginWords = messages.joined();
    }
    if (image.isNull()) {
        warnUnreadable(path, context, decodeFailure(format, reader, pluginWords));
        return {};
    }
    if (format == "ico" || format == "cur")
        return Picture::fromIcon(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    return Picture::fromImage(image);
}

} // namespace platform
