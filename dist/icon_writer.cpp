// Writes the game's crest as a PNG for the desktop's icon theme:
// icon_writer icon PIXELS FILE.png. The same painting as the window icon.
#include "platform/AppIcon.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    // Painting needs no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool number = false;
    const int pixels = args.size() == 4 && args[1] == QLatin1String("icon") ? args[2].toInt(&number) : 0;
    if (!number || pixels < 1 || pixels > 1024) {
        std::fprintf(stderr, "usage: icon_writer icon PIXELS FILE.png\n");
        return 2;
    }
    if (!platform::paintCrest(pixels).save(args[3], "PNG")) {
        std::fprintf(stderr, "icon_writer: cannot write %s\n", qPrintable(args[3]));
        return 1;
    }
    return 0;
}
