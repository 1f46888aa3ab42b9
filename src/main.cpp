#include "platform/Fonts.h"
#include "screens/Form0.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::installFontSubstitutes();

    // The title menu stays up for the whole run; its end item closes it, and
    // with it the program.
    Form0 title;
    title.exec();
    return 0;
}
