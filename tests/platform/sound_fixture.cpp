/*
 * Sets an environment variable for a scope and restores it afterwards, and reduces raw 16-bit
 * audio to a peak and a count of loud samples.
 */
#include "sound_fixture.h"

#include <QtGlobal>

#include <algorithm>
#include <cstdlib>

EnvGuard::EnvGuard(const char* name, const QByteArray& value)
    : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
{
    qputenv(name, value);
}

EnvGuard::~EnvGuard()
{
    // A variable that was unset before is removed again, not left set to an empty value.
    if (m_had)
        qputenv(m_name, m_old);
    else
        qunsetenv(m_name);
}

Loudness measure(const QByteArray& raw)
{
    Loudness result;
    const auto* samples = reinterpret_cast<const int16_t*>(raw.constData());
    const qsizetype count = raw.size() / 2;
    for (qsizetype i = 0; i < count; ++i) {
        const int magnitude = std::abs(int(samples[i]));
        result.peak = std::max(result.peak, magnitude / 32767.0);
        if (magnitude > 300)
            ++result.loudSamples;
    }
    return result;
}
