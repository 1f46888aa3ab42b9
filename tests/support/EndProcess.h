#pragma once
// Ends a server a test started: asked to end, killed if it will not within
// five seconds, and let go of. Nothing happens when there is none.

#include <QProcess>

#include <memory>

namespace support {

inline void endProcess(std::unique_ptr<QProcess>& process)
{
    if (!process)
        return;
    process->terminate();
    if (!process->waitForFinished(5000))
        process->kill();
    process->waitForFinished(2000);
    process.reset();
}

} // namespace support
