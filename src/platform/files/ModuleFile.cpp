#include "platform/files/ModuleFile.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace platform {

QStringList moduleCandidates(const QString& fileName)
{
    // Before QApplication exists the program's own file says where it is.
    const QString here = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                      : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    return {here + u'/' + fileName, here + QStringLiteral("/" ARNELIA_MODULES_FROM_BINDIR "/") + fileName};
}

QString findModule(const QString& fileName)
{
    for (const QString& candidate : moduleCandidates(fileName)) {
        if (QFileInfo::exists(candidate))
            return QFileInfo(candidate).canonicalFilePath();
    }
    return {};
}

} // namespace platform
