#pragma once
// The version box: the program's name and version in a message box.

#include "platform/program/Version.h"

#include <QString>

class QWidget;

namespace menus {

// "アルネリア Ver." + major + "." + minor + revision, the numbers in plain
// decimal and the revision straight after the minor version: 1.0.1 gives
// "アルネリア Ver.1.01".
QString versionText(const platform::ProgramVersion& version);
// "ﾊﾞｰｼﾞｮﾝ情報"
QString versionBoxTitle();

// Shows the box for this program's version and waits until it is closed.
void ShowVersionBox(QWidget* parent);

} // namespace menus
