/*
 * Lowers soft resource limits, either in this process through a guard or in a child alone. Both
 * child routes, the forked body and the started program, go through limitFileSize(), so the
 * parent's own limit stays as it was.
 */
#include "support/ResourceLimit.h"

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

namespace support {
namespace {

// Async-signal-safe, for the child between fork and exec.
void limitFileSize(rlim_t bytes)
{
    // An ignored signal stays ignored across exec, as does the limit, so a started program gets
    // the failed write as well.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

} // namespace

ResourceLimitGuard::ResourceLimitGuard(int resource, rlim_t soft) : m_resource(resource)
{
    if (getrlimit(resource, &m_old) != 0)
        return;
    if (resource == RLIMIT_FSIZE)
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = m_old;
    lowered.rlim_cur = soft;
    m_valid = setrlimit(resource, &lowered) == 0;
}

// The limit goes back before the signal handler, so no write can meet the low limit with SIGXFSZ
// active again.
ResourceLimitGuard::~ResourceLimitGuard()
{
    if (m_valid)
        setrlimit(m_resource, &m_old);
    if (m_resource == RLIMIT_FSIZE)
        std::signal(SIGXFSZ, m_oldHandler);
}

rlim_t lowestFreeDescriptor()
{
    // dup() returns the lowest free number. If that is 4, a limit of 4 allows descriptors 0 to 3,
    // all taken.
    const int probe = dup(STDIN_FILENO);
    if (probe < 0)
        return 0;
    close(probe);
    return rlim_t(probe);
}

std::optional<bool> resultUnderFileSizeLimit(rlim_t bytes, const std::function<bool()>& body)
{
    // The body works on a copy of this process's memory: what it changes there is lost, and just
    // its bool comes back, as exit status 0 or 1.
    const pid_t child = fork();
    if (child < 0)
        return std::nullopt;
    if (child == 0) {
        limitFileSize(bytes);
        // _exit: the child must not run the test program's exit handlers.
        _exit(body() ? 0 : 1);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return std::nullopt;
    return WEXITSTATUS(status) == 0;
}

void startUnderFileSizeLimit(QProcess& process, const QString& program, const QStringList& arguments, rlim_t bytes)
{
    process.setChildProcessModifier([bytes] { limitFileSize(bytes); });
    process.start(program, arguments);
}

} // namespace support
