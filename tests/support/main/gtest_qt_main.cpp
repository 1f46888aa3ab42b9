// GoogleTest entry point for test folders that need a running QApplication
// (widgets, timers, pictures). Tests run headless, with silent audio, and
// with a settings folder inside the build tree so that no user's settings
// are ever touched, whatever the environment of the run.
#include <QApplication>
#include <QByteArrayList>
#include <QDir>
#include <gtest/gtest.h>

namespace {

// The build's list of the tests' environment, "NAME=value|NAME=value". A
// value already set is kept (a developer may watch a test on a display), but
// the settings folder is always the tests' own, and so is the language: the
// tests compare the program's English texts whatever the machine's locale.
void setTestEnvironment(const QByteArray& list)
{
    for (const QByteArray& entry : list.split('|')) {
        const qsizetype equals = entry.indexOf('=');
        if (equals <= 0)
            continue;
        const QByteArray name = entry.left(equals);
        const QByteArray value = entry.mid(equals + 1);
        const bool ours = name == "XDG_CONFIG_HOME" || name == "LC_ALL" || name == "LANGUAGE";
        if (ours || qEnvironmentVariableIsEmpty(name.constData()))
            qputenv(name.constData(), value);
    }
    for (const char* folder : {"XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
        QDir().mkpath(qEnvironmentVariable(folder));
}

} // namespace

int main(int argc, char** argv)
{
    setTestEnvironment(ARNELIA_TEST_ENV);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
