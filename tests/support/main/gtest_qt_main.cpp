// GoogleTest entry point for test folders that need a running QApplication
// (widgets, timers, pictures). Tests run headless, with silent audio, and
// with a settings folder inside the build tree so that no user's settings
// are ever touched, whatever the environment of the run.
#include <QApplication>
#include <QDir>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

void setDefault(const char* name, const QByteArray& value)
{
    if (qEnvironmentVariableIsEmpty(name))
        qputenv(name, value);
}

} // namespace

int main(int argc, char** argv)
{
    setDefault("QT_QPA_PLATFORM", "offscreen");
    setDefault("SDL_AUDIODRIVER", "dummy");
    const QByteArray home = ARNELIA_TEST_HOME;
    qputenv("XDG_CONFIG_HOME", home + "/config");
    setDefault("XDG_RUNTIME_DIR", home + "/runtime");
    QDir().mkpath(QString::fromLocal8Bit(home + "/config"));
    QDir().mkpath(QString::fromLocal8Bit(home + "/runtime"));

    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
