// Marks messages read over and over, saving each time, until it is killed:
// the other half of the test that kills the game while it writes the file of
// read messages. Its first argument is the settings file the marks go beside.
#include "state/ReadMessages.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: read_writer SETTINGS_FILE\n");
        return 2;
    }
    const QString settings = QString::fromLocal8Bit(argv[1]);
    state::ReadMessages read(state::ReadMessages::fileForSettings(settings));
    for (int i = 0;; ++i) {
        read.markRead(int16_t(i % 6), QStringLiteral("8,1,＠,message %1").arg(i));
        read.save();
        if (i == 0) {
            // One mark is in the file: from now on it is always there.
            std::printf("ready\n");
            std::fflush(stdout);
        }
    }
}
