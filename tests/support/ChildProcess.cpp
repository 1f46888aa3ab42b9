/*
 * Forks, runs a callable in the child under a time limit and an optional address-space limit, and
 * turns the wait status into a ChildOutcome. The child leaves through _exit and never returns into
 * the test; the parent blocks until it is gone.
 */
#include "support/ChildProcess.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define ARNELIA_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ARNELIA_TEST_ASAN 1
#endif
#endif

namespace support {
namespace {

// The address space the process has mapped, from /proc/self/statm (pages).
int64_t mappedBytes()
{
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm)
        return 0;
    long long pages = 0;
    if (std::fscanf(statm, "%lld", &pages) != 1)
        pages = 0;
    std::fclose(statm);
    return int64_t(pages) * sysconf(_SC_PAGESIZE);
}

} // namespace

bool addressSpaceCanBeLimited()
{
#ifdef ARNELIA_TEST_ASAN
    return false;
#else
    return true;
#endif
}

std::string ChildOutcome::what() const
{
    if (exited)
        return "exited with status " + std::to_string(status);
    return "was killed (out of time or memory, or by a signal)";
}

ChildOutcome runInChild(const std::function<int()>& work, int64_t extraBytes, int seconds)
{
    // Flushed first, or text still buffered in the parent would be copied into the child and
    // written twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        alarm(unsigned(seconds));
        if (extraBytes > 0 && addressSpaceCanBeLimited()) {
            // The limit counts all mapped address space, so what the child inherited is added to
            // the extra.
            const rlim_t most = rlim_t(mappedBytes() + extraBytes);
            const rlimit limit{most, most};
            setrlimit(RLIMIT_AS, &limit);
        }
        int status = 1;
        try {
            status = work();
        } catch (...) {
            status = 3; // std::bad_alloc, as a failed allocation ends
        }
        std::fflush(nullptr);
        // Skips the exit handlers and static destructors inherited from the parent, which is why
        // the flush above is done by hand.
        _exit(status);
    }
    ChildOutcome outcome;
    int raw = 0;
    if (child < 0 || waitpid(child, &raw, 0) != child)
        return outcome;
    outcome.exited = WIFEXITED(raw);
    outcome.status = outcome.exited ? WEXITSTATUS(raw) : -1;
    return outcome;
}

} // namespace support
