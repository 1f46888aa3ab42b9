// What game controllers cost while a message waits: the real game window
// waiting at a message, the game's pads started (the controller module and
// SDL), and N of SDL's virtual pads plugged in and left untouched (a real
// pad cannot be made on a machine without /dev/uinput). Prints the CPU the
// process used over the run, as a share of one core.
//
// Usage: pad_idle_bench [PADS] [SECONDS]   (default 1 pad, 10 seconds)
#include "platform/files/DataPath.h"
#include "platform/pad/Pads.h"
#include "platform/toolkit/ClickLabel.h"
#include "platform/toolkit/Fonts.h"
#include "scenario/Form1.h"
#include "stage/MessageWindow.h"
#include "state/GameState.h"
#include "state/SettingsStore.h"
#include "support/VirtualPad.h"

#include "headless.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

namespace {

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

} // namespace

int main(int argc, char** argv)
{
    benchsupport::headlessUnlessAsked();
    const int padCount = argc > 1 ? std::atoi(argv[1]) : 1;
    const int seconds = argc > 2 ? std::atoi(argv[2]) : 10;
    QApplication app(argc, argv);
    platform::installFontSubstitutes();

    // A story of one waiting message.
    QTemporaryDir folder;
    QDir(folder.path()).mkpath(QStringLiteral("dat"));
    QFile script(folder.filePath(QStringLiteral("dat/f00")));
    if (!script.open(QIODevice::WriteOnly) || script.write("3,-1\r\n8,1,Rowen,waiting for the player\r\n") <= 0)
        return 1;
    script.close();
    platform::setProgramFolder(folder.path());
    SettingsStore::setFilePath(folder.filePath(QStringLiteral("arnelia.ini")));
    Module1::ResetNewGame();
    Module1::state.Message_speed = 3;

    Form1 game;
    game.show();
    QElapsedTimer waited;
    waited.start();
    while (game.messageWindow().lbl_Next->isHidden() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);

    support::VirtualPads virtualPads;
    if (!virtualPads.started())
        return 1;
    for (int i = 0; i < padCount; ++i)
        virtualPads.plugIn();
    platform::Pads& pads = virtualPads.pads();

    // Measured once the pads have lain untouched long enough to rest.
    QTimer::singleShot(platform::Pads::kInUseMs + 1000, &app, [&] {
        const double before = cpuSeconds();
        QElapsedTimer clock;
        clock.start();
        QTimer::singleShot(seconds * 1000, &app, [&, before, clock] {
            const double used = cpuSeconds() - before;
            const double elapsed = double(clock.elapsed()) / 1000.0;
            std::printf("%d pad(s) plugged in, untouched, a message waiting: %.3f %% of a core over %.1f s "
                        "(%.1f ms CPU); polling %s\n",
                        pads.padCount(), used * 100.0 / elapsed, elapsed, used * 1000.0,
                        pads.isPolling() ? "on" : "off");
            app.quit();
        });
    });
    app.exec();
    return 0;
}
