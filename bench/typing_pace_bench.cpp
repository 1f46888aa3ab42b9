// The typed pace on the real clock in a real window: a 35-character line at
// speed 1 should take its 35 pauses of 100 ms and hardly more. What is timed
// is the game's message window and scene surfaces in a bare window of the
// game window's size, not the game window: its controller, timers and script
// are not there. Run by bench/game_figures.sh under Xvfb; prints one line
// with the figures.
#include "platform/toolkit/EventPump.h"
#include "platform/toolkit/Fonts.h"
#include "platform/toolkit/PictureSurface.h"
#include "stage/MessageWindow.h"
#include "stage/SceneLayers.h"
#include "state/GameState.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::installFontSubstitutes();

    QWidget form;
    form.setFixedSize(605, 521);
    stage::SceneLayers scene(&form);
    stage::MessageWindow message(&form, scene.main);
    form.show();
    platform::pumpEvents();

    Module1::state.Message_speed = 1;
    const QString line = QStringLiteral("雪の朝、峠の道はまだ白く静かで、遠くで鐘が鳴っていた。村の屋根に光がさす。");
    const QString text = QStringLiteral("1,ロウェン,") + line.left(35);
    const stage::Pump pump = [] {
        platform::pumpEvents();
        return true;
    };

    std::vector<double> overshoots;
    for (int run = 0; run < 3; ++run) {
        message.clearForRun();
        QElapsedTimer clock;
        clock.start();
        message.ShowMessage(text, pump);
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        overshoots.push_back((ms - 3500.0) / 3500.0 * 100.0);
        std::printf("run %d: 35 characters at speed 1 in %.1f ms\n", run + 1, ms);
    }
    std::sort(overshoots.begin(), overshoots.end());
    std::printf("typed pace of the message window alone: median %.2f %% over the 3500 ms of pauses (aim: at most "
                "2 %%)\n",
                overshoots[1]);
    return overshoots[1] <= 2.0 ? 0 : 1;
}
