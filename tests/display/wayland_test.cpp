// The dialogs under a real Wayland compositor: weston, headless, started by
// the test. The program runs this same executable as a Wayland client that
// opens each dialog from the window that opens it in the game, and reads on
// the wire (WAYLAND_DEBUG) that each toplevel names its opener as its parent,
// which is what lets a compositor keep it over its opener.
#include "support/EveryWindow.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr const char* kClientSwitch = "ARNELIA_WAYLAND_CLIENT";
const QString kSocket = QStringLiteral("arnelia-display-test");

// The client's half, run in the process the test below starts.
void opensEachDialogFromItsOpener()
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland"));
    // Each window opened from its opener, titled by its name so that the
    // wire log tells them apart.
    QMap<QString, QDialog*> shown;
    std::vector<std::unique_ptr<QDialog>> windows;
    for (const support::ProgramWindow& window : support::everyWindow()) {
        windows.push_back(window.make(shown.value(window.opener)));
        QDialog* dialog = windows.back().get();
        dialog->setWindowTitle(window.name);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog)) << window.name.toStdString();
        shown.insert(window.name, dialog);
    }
    // The game window closes as the player closes it; each window goes
    // before the one that opened it.
    windows[1]->close();
    while (!windows.empty())
        windows.pop_back();
}

class WaylandClient : public ::testing::Test {
    void TestBody() override { opensEachDialogFromItsOpener(); }
};

// Registered in that process only: in every other run it is no test at all,
// rather than one that shows as skipped.
[[maybe_unused]] const bool kClientRegistered = [] {
    const char* client = std::getenv(kClientSwitch);
    if (!client || !*client)
        return false;
    ::testing::RegisterTest("WaylandClient", "OpensEachDialogFromItsOpener", nullptr, nullptr, __FILE__, __LINE__,
                            []() -> ::testing::Test* { return new WaylandClient; });
    return true;
}();

// Toplevel ids by title and each one's parent, from the client's wire log.
QMap<QString, QString> parentsByTitle(const QString& wire)
{
    static const QRegularExpression parent(QStringLiteral(R"re(-> xdg_toplevel@(\d+)\.set_parent\(xdg_toplevel@(\d+)\))re"));
    static const QRegularExpression title(QStringLiteral(R"re(-> xdg_toplevel@(\d+)\.set_title\("([^"]*)"\))re"));
    QMap<QString, QString> titles;
    for (const auto& m : title.globalMatch(wire))
        titles[m.captured(1)] = m.captured(2);
    QMap<QString, QString> parents;
    for (const auto& m : parent.globalMatch(wire))
        parents[titles.value(m.captured(1))] = titles.value(m.captured(2));
    return parents;
}

// The client's standard error without the wire log: what it said itself,
// and any sanitizer report, for a failure's message.
std::string withoutWire(const QString& err)
{
    static const QRegularExpression wireLine(QStringLiteral(R"re(^\[\s*\d+\.\d+\])re"));
    QStringList kept;
    for (const QString& line : err.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (!wireLine.match(line).hasMatch())
            kept << line;
    return kept.join(QLatin1Char('\n')).toStdString();
}

// Options for a sanitizer, after those the caller already gave (a later
// value of the same option wins).
QString withOptions(const QString& given, const QString& ours)
{
    return given.isEmpty() ? ours : given + QLatin1Char(':') + ours;
}

bool waitForSocket(const QString& path)
{
    // weston starts in well under a second; ten are a bound, not a pace.
    for (int i = 0; i < 200 && !QFileInfo::exists(path); ++i)
        QThread::msleep(50);
    return QFileInfo::exists(path);
}

TEST(WaylandDialogs, EveryDialogNamesItsOpenerAsItsParentUnderWeston)
{
    if (!qEnvironmentVariableIsEmpty(kClientSwitch))
        GTEST_SKIP() << "this is the client";
    const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
    if (weston.isEmpty())
        GTEST_SKIP() << "weston is not installed (Debian package weston)";
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));

    QProcess compositor;
    compositor.setProcessEnvironment(env);
    compositor.setProcessChannelMode(QProcess::MergedChannels);
    compositor.start(weston, {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--use-pixman"),
                              QStringLiteral("--socket=") + kSocket, QStringLiteral("--idle-time=0")});
    ASSERT_TRUE(compositor.waitForStarted());
    ASSERT_TRUE(waitForSocket(runtime.filePath(kSocket))) << compositor.readAll().toStdString();

    QProcess client;
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), kSocket);
    env.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
    // A headless weston has no seat, and Qt's Wayland input context then
    // fails on the name box's cursor; a desktop always has one.
    env.insert(QStringLiteral("QT_IM_MODULE"), QStringLiteral("none"));
    env.insert(QString::fromLatin1(kClientSwitch), QStringLiteral("1"));
    // In a sanitized build the client checks for leaks at exit, and Qt's
    // Wayland plugin and Mesa leave a few allocations of their own there; the
    // file names each one and why. Its lines name Qt's functions, which only
    // whole stacks reach. Our own leaks are still reported and fail the run.
    env.insert(QStringLiteral("LSAN_OPTIONS"),
               withOptions(env.value(QStringLiteral("LSAN_OPTIONS")),
                           QStringLiteral("suppressions=\"" ARNELIA_WAYLAND_LSAN_SUPPRESSIONS "\":fast_unwind_on_malloc=0")));
    client.setProcessEnvironment(env);
    client.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=WaylandClient.*")});
    const bool finished = client.waitForFinished(60000);
    const QString out = QString::fromUtf8(client.readAllStandardOutput());
    const QString wire = QString::fromUtf8(client.readAllStandardError());
    compositor.terminate();
    if (!compositor.waitForFinished(5000))
        compositor.kill();

    const std::string report = out.toStdString() + withoutWire(wire);
    ASSERT_TRUE(finished) << report;
    // A crash, or a sanitizer's abort, ends the client by a signal, which
    // QProcess gives as its exit code.
    ASSERT_EQ(client.exitStatus(), QProcess::NormalExit) << "signal " << client.exitCode() << '\n' << report;
    EXPECT_EQ(client.exitCode(), 0) << report;
    EXPECT_TRUE(out.contains(QStringLiteral("[  PASSED  ] 1 test"))) << out.toStdString();
    const QMap<QString, QString> parents = parentsByTitle(wire);
    for (const support::ProgramWindow& window : support::everyWindow()) {
        if (!window.opener.isEmpty())
            EXPECT_EQ(parents.value(window.name), window.opener) << window.name.toStdString();
    }
}

} // namespace
