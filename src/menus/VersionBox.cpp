/*
 * Joins the program's version numbers into one line of text and hands it, with a fixed title, to
 * the toolkit's message box.
 */
#include "menus/VersionBox.h"

#include "platform/toolkit/MessageBox.h"

namespace menus {

QString versionText(const platform::ProgramVersion& version)
{
    // No padding or separator before the revision, so the text cannot be split back: 1.1.12 and
    // 1.11.2 both end in "1.112".
    return QStringLiteral("アルネリア Ver.") + QString::number(version.major) + QLatin1Char('.') +
           QString::number(version.minor) + QString::number(version.revision);
}

QString versionBoxTitle() { return QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"); }

void ShowVersionBox(QWidget* parent)
{
    platform::MsgBox(versionText(platform::programVersion()), versionBoxTitle(), parent);
}

} // namespace menus
