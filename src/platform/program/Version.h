#pragma once
// The program's version, from the build (major 1, minor 0, revision 1).

#include <QString>

namespace platform {

struct ProgramVersion {
    int major;
    int minor;
    int revision;
};
ProgramVersion programVersion();

// "1.0.1", and "arnelia 1.0.1" for versionLine("arnelia").
QString versionText();
QString versionLine(const QString& program);

} // namespace platform
