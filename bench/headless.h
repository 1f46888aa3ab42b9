#pragma once
// What a benchmark of the game window runs on unless asked otherwise: Qt's
// offscreen platform and SDL's dummy audio, so that a timing measures the
// game rather than a display or a sound server.

#include <QtGlobal>

namespace benchsupport {

inline void headlessUnlessAsked()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
}

} // namespace benchsupport
