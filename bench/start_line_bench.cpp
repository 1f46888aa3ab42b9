// An author's start at a late line of a long script, in the real game
// window on the real clock: chapter 1 of the bundled story repeated to 5 MB
// (its pictures and sounds beside it), started at its last message, typed at
// the fastest speed. Prints the milliseconds from the window's showing to
// that message on screen.
#include "platform/files/DataPath.h"
#include "platform/toolkit/ClickLabel.h"
#include "platform/toolkit/Fonts.h"
#include "scenario/Controller.h"
#include "scenario/Form1.h"
#include "stage/MessageWindow.h"
#include "state/GameState.h"
#include "state/SettingsStore.h"

#include "headless.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr qint64 kScriptBytes = 5 * 1024 * 1024;

bool copyFolder(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    for (const QString& name : QDir(from).entryList(QDir::Files))
        if (!QFile::copy(from + u'/' + name, to + u'/' + name))
            return false;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    benchsupport::headlessUnlessAsked();
    QApplication app(argc, argv);
    platform::installFontSubstitutes();
    const QString bundled = QCoreApplication::applicationDirPath();
    QFile chapter(bundled + QStringLiteral("/dat/f01"));
    QTemporaryDir story;
    if (!chapter.open(QIODevice::ReadOnly) || !copyFolder(bundled + QStringLiteral("/img"), story.filePath(QStringLiteral("img")))
        || !copyFolder(bundled + QStringLiteral("/snd"), story.filePath(QStringLiteral("snd")))) {
        std::fprintf(stderr, "start_line_bench: no bundled story beside the program\n");
        return 1;
    }
    const QByteArray once = chapter.readAll();
    QByteArray script;
    while (script.size() < kScriptBytes)
        script += once;
    QDir(story.path()).mkpath(QStringLiteral("dat"));
    QFile out(story.filePath(QStringLiteral("dat/f01")));
    if (!out.open(QIODevice::WriteOnly) || out.write(script) != script.size() || !out.flush())
        return 1;
    out.close();
    const QList<QByteArray> lines = script.split('\n');
    int last = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].startsWith("8,"))
            last = int(i + 1);
    }

    platform::setProgramFolder(story.path());
    QTemporaryDir settings;
    SettingsStore::setFilePath(settings.filePath(QStringLiteral("arnelia.ini")));
    SettingsStore::setKeptInMemory(true);
    Module1::LoadSettings();
    // The fastest speed: the time is the lines' rebuilding, not the typing.
    Module1::state.Message_speed = 3;
    Module1::state.Chapter_no = 1;
    Module1::state.Replay_mode = 1;
    Form1 game;
    game.controller().setStartLine(last);
    QElapsedTimer clock;
    clock.start();
    game.show();
    while (game.messageWindow().lbl_Next->isHidden() && !game.isUnloaded())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const qint64 ms = clock.elapsed();
    std::printf("start_line_bench: %lld bytes, %lld lines, started at line %d: %lld ms to the message, of which "
                "100 ms the window's own wait before its script (aim 200 ms)\n",
                static_cast<long long>(script.size()), static_cast<long long>(lines.size()), last,
                static_cast<long long>(ms));
    return 0;
}
