#include "platform/files/ScriptFile.h"

#include "platform/files/DataPath.h"
#include "platform/text/Cp932.h"

#include <QFile>
#include <QFileInfo>

namespace platform {

bool ScriptFile::open(const QString& path)
{
    close();
    m_path = path;
    m_error.clear();
    const QString resolved = resolveExisting(path);
    if (QFileInfo(resolved).isDir()) {
        m_error = QStringLiteral("it is a folder, not a file");
        return false;
    }
    QFile file(resolved);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = file.errorString();
        return false;
    }
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        m_error = file.errorString();
        return false;
    }
    openBytes(std::move(data), path);
    return true;
}

void ScriptFile::openBytes(QByteArray data, const QString& path)
{
    close();
    m_path = path;
    m_error.clear();
    m_data = std::move(data);
    m_open = true;
}

bool ScriptFile::atEnd() const
{
    return !m_open || m_pos >= m_data.size();
}

QString ScriptFile::readLine()
{
    if (atEnd())
        return {};
    // CR never occurs inside a CP932 character (trail bytes start at 0x40),
    // so the bytes can be split before they are decoded.
    const qsizetype cr = m_data.indexOf('\r', m_pos);
    const qsizetype end = cr < 0 ? m_data.size() : cr;
    const QByteArrayView line(m_data.constData() + m_pos, end - m_pos);
    m_pos = end;
    if (cr >= 0) {
        ++m_pos;
        if (m_pos < m_data.size() && m_data.at(m_pos) == '\n')
            ++m_pos;
    }
    ++m_line;
    return decodeCp932(line);
}

void ScriptFile::close()
{
    m_data.clear();
    m_pos = 0;
    m_line = 0;
    m_open = false;
}

} // namespace platform
