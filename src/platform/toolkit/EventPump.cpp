/*
 * Runs the calling thread's pending Qt events, whose handlers may change the caller's state before
 * it returns.
 */
#include "platform/toolkit/EventPump.h"

#include <QCoreApplication>

namespace platform {

void pumpEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace platform
