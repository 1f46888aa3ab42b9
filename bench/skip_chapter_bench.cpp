// Skipping a whole chapter that was read, in the real game window on the
// real clock: chapter 1 of the bundled story (the dat, img and snd the build
// wrote beside this program), every message of it marked read, replayed
// from the chapter select with skipping held from its first message to the
// chapter's end. Prints one line: the seconds it took, and the messages.
#include "platform/files/DataPath.h"
#include "platform/files/ScriptFile.h"
#include "platform/toolkit/Fonts.h"
#include "scenario/Controller.h"
#include "scenario/Form1.h"
#include "scenario/Interpreter.h"
#include "script/Command.h"
#include "script/Names.h"
#include "state/GameState.h"
#include "state/ReadMessages.h"
#include "state/SettingsStore.h"

#include "headless.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv)
{
    benchsupport::headlessUnlessAsked();
    QApplication app(argc, argv);
    platform::installFontSubstitutes();
    platform::setProgramFolder(QCoreApplication::applicationDirPath());
    QTemporaryDir settings;
    SettingsStore::setFilePath(settings.filePath(QStringLiteral("arnelia.ini")));

    constexpr int16_t kChapter = 1;
    platform::ScriptFile script;
    if (!script.open(platform::dataPath(script::chapterName(kChapter).path()))) {
        std::fprintf(stderr, "skip_chapter_bench: no bundled story beside the program\n");
        return 1;
    }
    int messages = 0;
    {
        state::ReadMessages read(state::ReadMessages::fileForSettings(SettingsStore::filePath()));
        while (!script.atEnd()) {
            const QString line = script.readLine();
            const script::ParsedLine parsed = script::parseLine(line);
            if (parsed.kind == script::LineKind::Command && std::holds_alternative<script::Message>(parsed.command.value)) {
                read.markRead(kChapter, line);
                ++messages;
            }
        }
    }
    // As the chapter select starts it: stored options, a replay below the
    // stored progress, so that the window closes at the chapter's end.
    SettingsStore::WriteValue(QStringLiteral("Chapter_no"), QStringLiteral("5"));
    Module1::LoadSettings();
    Module1::state.Chapter_no = kChapter;
    Module1::state.Replay_mode = 1;

    // Timed from the window's showing, its 100 ms before the script opens
    // included; held before the chapter opens, as a player holds Ctrl
    // through it.
    Form1 game;
    QElapsedTimer clock;
    clock.start();
    game.show();
    game.controller().skipPressed();
    while (!game.isUnloaded())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    std::printf("skip_chapter_bench: chapter %d, %d messages read, skipped in %.2f s (aim 5 s)\n", kChapter, messages,
                seconds);
    return 0;
}
