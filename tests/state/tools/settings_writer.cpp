// Writes the settings over and over until it is killed: the other half of the
// test that kills the game while it saves.
#include "state/GameState.h"
#include "state/SettingsStore.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: settings_writer FILE\n");
        return 2;
    }
    SettingsStore::setFilePath(QString::fromLocal8Bit(argv[1]));
    for (int i = 0;; ++i) {
        if (i == 1) {
            // One whole round is saved: from now on every key is in the file.
            std::printf("ready\n");
            std::fflush(stdout);
        }
        Module1::state.Chara_nm = QStringLiteral("ロウェン%1").arg(i);
        Module1::state.Chara_nm2 = QStringLiteral("リッカ%1").arg(i);
        Module1::state.Message_speed = int16_t(i % 4);
        Module1::state.Message_type = int16_t(i % 2);
        Module1::state.Message_timer = int16_t(1 + i % 10);
        Module1::state.Sound_use = int16_t(i % 2);
        Module1::WriteProgress(int16_t(i % 6));
        Module1::StoreSettings();
    }
}
