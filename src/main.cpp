#include "platform/Fonts.h"
#include "platform/WindowScale.h"
#include "screens/Form0.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QScreen>

#include <cstdio>

namespace {

// The game window's designed height, which --scale auto fits to the screen.
constexpr int kGameWindowHeight = 521;

// Reads --scale and sets the scale of every window; false (after a message)
// when the option's value is not one the game takes.
bool applyScaleOption(const QApplication& app)
{
    QCommandLineParser parser;
    const QCommandLineOption scale(QStringLiteral("scale"),
                                   QStringLiteral("Window scale: a whole factor 1 to 4, or auto (the default)."),
                                   QStringLiteral("factor"), QStringLiteral("auto"));
    parser.addOption(scale);
    parser.addHelpOption();
    parser.process(app);
    const std::optional<double> factor = platform::parseScaleOption(parser.value(scale));
    if (!factor) {
        std::fprintf(stderr, "arnelia: --scale takes a whole factor 1 to 4 or auto, not \"%s\"\n",
                     qPrintable(parser.value(scale)));
        return false;
    }
    platform::setGlobalScale(*factor > 0 ? *factor
                                         : platform::autoScale(QGuiApplication::primaryScreen(), kGameWindowHeight));
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (!applyScaleOption(app))
        return 2;
    platform::installFontSubstitutes();

    // The title menu stays up for the whole run; its end item closes it, and
    // with it the program.
    Form0 title;
    title.exec();
    return 0;
}
