/*
 * Takes the version numbers from the build's macros and formats them, with versionLine built on
 * versionText and that on programVersion.
 */
#include "platform/program/Version.h"

#include "platform/program/VersionInfo.h"

namespace platform {

ProgramVersion programVersion()
{
    return {ARNELIA_VERSION_MAJOR, ARNELIA_VERSION_MINOR, ARNELIA_VERSION_PATCH};
}

QString versionText()
{
    const ProgramVersion v = programVersion();
    return QStringLiteral("%1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision);
}

QString versionLine(const QString& program)
{
    return program + u' ' + versionText();
}

} // namespace platform
