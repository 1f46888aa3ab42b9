// The yardstick for start-up: the least a Qt 6 Widgets program pays to map a
// window the size of the title menu with one line of Japanese text in it.
// The side-by-side benchmark starts it beside the game and ONScripter.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("アルネリア"));
    label.setAlignment(Qt::AlignCenter);
    label.resize(300, 300);
    label.show();
    return app.exec();
}
