#include "platform/files/ModuleFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

namespace platform {

QString findModuleFile(const QString& fileName)
{
    // Before QApplication exists (in tests of the layers below it) the
    // program's own path stands in for its folder.
    const QString here = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                      : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    const QStringList candidates = {here + u'/' + fileName,
                                    here + QStringLiteral("/" ARNELIA_MODULES_FROM_BINDIR "/") + fileName};
    for (const QString& candidate : candidates) {
        if (QFileInfo::exists(candidate))
            return QFileInfo(candidate).canonicalFilePath();
    }
    return {};
}

} // namespace platform
