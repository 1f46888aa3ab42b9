#pragma once
// Resource limits that make the machine fail on purpose: a file size limit
// stands for a disk that fills up in the middle of a write (SIGXFSZ ignored,
// so the write fails with EFBIG rather than ending the process), a limit on
// open files for a file that cannot be opened even by root.

#include <QProcess>

#include <functional>
#include <optional>

#include <sys/resource.h>

namespace support {

// Lowers one limit of this process for the life of the guard.
class ResourceLimitGuard {
public:
    ResourceLimitGuard(int resource, rlim_t soft);
    ~ResourceLimitGuard();
    ResourceLimitGuard(const ResourceLimitGuard&) = delete;
    ResourceLimitGuard& operator=(const ResourceLimitGuard&) = delete;

    bool isValid() const { return m_valid; }

private:
    int m_resource;
    rlimit m_old{};
    bool m_valid = false;
    void (*m_oldHandler)(int) = nullptr;
};

// The lowest file descriptor not in use: with the open-file limit at it, the
// next open fails with EMFILE.
rlim_t lowestFreeDescriptor();

// Runs `body` in a forked child whose files may grow to `bytes` at most, and
// gives what it returned; nullopt when the child did not end by itself.
std::optional<bool> resultUnderFileSizeLimit(rlim_t bytes, const std::function<bool()>& body);

// Starts `program` under the same limit (set in the child before exec).
void startUnderFileSizeLimit(QProcess& process, const QString& program, const QStringList& arguments, rlim_t bytes);

} // namespace support
