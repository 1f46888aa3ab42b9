#include "support/PythonTools.h"

#include <QProcess>

namespace support {

QString pythonWithPillow()
{
    static const QString found = [] {
        for (const char* candidate : {"/usr/bin/python3", "python3"}) {
            QProcess probe;
            probe.start(QString::fromLatin1(candidate), {QStringLiteral("-c"), QStringLiteral("import PIL")});
            if (probe.waitForFinished(20000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0)
                return QString::fromLatin1(candidate);
        }
        return QString();
    }();
    return found;
}

bool runPythonScript(const QString& script, const QStringList& arguments)
{
    const QString interpreter = pythonWithPillow();
    if (interpreter.isEmpty())
        return false;
    QProcess maker;
    maker.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    maker.start(interpreter, QStringList{script} + arguments);
    return maker.waitForFinished(60000) && maker.exitStatus() == QProcess::NormalExit && maker.exitCode() == 0;
}

} // namespace support
