#pragma once
// Work that may hang or take all memory when the product is wrong, run in a
// forked child with a time limit and a limit on its address space above
// what it holds when it starts (RLIMIT_AS), so that a failing test fails in
// seconds and cannot take the machine.

#include <cstdint>
#include <functional>
#include <string>

namespace support {

struct ChildOutcome {
    bool exited = false; // ended by itself (else killed: out of time, a signal)
    int status = -1;     // its exit status when it exited
    std::string what() const;
};

// Runs `work` in a child, which exits with what it returns. `extraBytes` is
// the address space it may take beyond what it has at the start (0: no
// limit); `seconds` how long it may run.
ChildOutcome runInChild(const std::function<int()>& work, int64_t extraBytes, int seconds = 20);

// False under AddressSanitizer, whose shadow memory no address-space limit
// leaves room for; the limits are then not set.
bool addressSpaceCanBeLimited();

} // namespace support
