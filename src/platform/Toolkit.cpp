/*
 * Stateless wrappers over Qt's event loop and message box, plus the program's version constants.
 */
#include "platform/Toolkit.h"

#include "platform/VersionInfo.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace platform {

void pumpEvents()
{
    // Handlers run inside this call, so a caller can be re-entered.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void MsgBox(const QString& text, const QString& title, QWidget* parent)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    // Runs a nested event loop, so timers and paints continue meanwhile.
    box.exec();
}

ProgramVersion programVersion()
{
    return {ARNELIA_VERSION_MAJOR, ARNELIA_VERSION_MINOR, ARNELIA_VERSION_PATCH};
}

} // namespace platform
