/*
 * Finds a Python interpreter that can import Pillow and runs scripts with it. ScriptMadeFiles
 * looks for the interpreter first and then runs its script once, in the constructor, so both flags
 * are settled from then on.
 */
#include "support/PythonTools.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace support {

QString pythonWithPillow()
{
    // The search runs once per process, and a failed one is remembered too, so later calls cost
    // nothing.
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
    // A timeout, a crash and a non-zero status each give false. After a timeout, QProcess kills
    // the script as `maker` goes out of scope.
    return maker.waitForFinished(60000) && maker.exitStatus() == QProcess::NormalExit && maker.exitCode() == 0;
}

ScriptMadeFiles::ScriptMadeFiles(const char* sourceFile, const QString& script)
    : m_pythonFound(!pythonWithPillow().isEmpty())
{
    if (m_pythonFound && m_dir.isValid())
        m_made = runPythonScript(QFileInfo(QString::fromLocal8Bit(sourceFile)).dir().filePath(script), {m_dir.path()});
}

} // namespace support
