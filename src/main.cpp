#include "platform/Allocator.h"
#include "platform/Fonts.h"
#include "platform/StartupTimings.h"
#include "screens/Form0.h"

#include <QApplication>

int main(int argc, char** argv)
{
    platform::fixAllocatorThresholds();
    platform::StartupTimings timings = platform::StartupTimings::fromEnvironment();
    timings.markBeforeMain();
    QApplication app(argc, argv);
    timings.mark(QStringLiteral("application"));
    platform::installFontSubstitutes();
    timings.mark(QStringLiteral("fonts"));

    // The title menu stays up for the whole run; its end item closes it, and
    // with it the program.
    Form0 title;
    timings.mark(QStringLiteral("title menu made"));
    timings.markAtFirstPaint(&title, QStringLiteral("title menu painted"));
    title.exec();
    return 0;
}
