#pragma once
// Helpers shared by the sound tests: the environment SDL reads at each
// device opening, and what the disk driver wrote.

#include <QByteArray>

#include <cstdint>

// Sets an environment variable for the life of the guard.
class EnvGuard {
public:
    EnvGuard(const char* name, const QByteArray& value);
    ~EnvGuard();
    EnvGuard(const EnvGuard&) = delete;
    EnvGuard& operator=(const EnvGuard&) = delete;

private:
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

// The largest magnitude among the 16-bit samples the disk driver wrote, as a
// share of full scale, and how many samples are not silent.
struct Loudness {
    double peak = 0;
    int64_t loudSamples = 0;
};

Loudness measure(const QByteArray& raw);
