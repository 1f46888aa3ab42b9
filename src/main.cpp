#include "platform/CommandLine.h"
#include "platform/Fonts.h"
#include "screens/Form0.h"

#include <QApplication>

#include <cstdio>

namespace {

void print(std::FILE* stream, const QString& text)
{
    if (!text.isEmpty()) {
        std::fputs(text.toLocal8Bit().constData(), stream);
        std::fflush(stream);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The command line is answered before Qt connects to a display, so that
    // --help, --version and mistakes work from any terminal.
    const platform::CommandLineOutcome command = platform::parseGameCommandLine(platform::argumentList(argc, argv));
    print(stdout, command.out);
    print(stderr, command.err);
    if (!command.options)
        return command.exitStatus;

    QApplication app(argc, argv);
    platform::installFontSubstitutes();

    // The title menu stays up for the whole run; its end item closes it, and
    // with it the program.
    Form0 title;
    title.exec();
    return 0;
}
