#include "diagnostics/Diagnostic.h"
#include "effects/DrawEffect.h"
#include "menus/Form0.h"
#include "platform/files/DataPath.h"
#include "platform/pad/PadMappings.h"
#include "platform/pad/Pads.h"
#include "platform/program/Allocator.h"
#include "platform/program/CommandLine.h"
#include "platform/program/FolderBytes.h"
#include "platform/program/StartupTimings.h"
#include "platform/program/StoryFolder.h"
#include "platform/sound/Sound.h"
#include "platform/speech/Speech.h"
#include "platform/speech/SpokenFocus.h"
#include "platform/toolkit/Fonts.h"
#include "platform/toolkit/WindowScale.h"
#include "scenario/Controller.h"
#include "scenario/Form1.h"
#include "scenario/ScriptWatch.h"
#include "script/Names.h"
#include "state/GameState.h"
#include "state/SettingsStore.h"
#include "state/SettingsTable.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>

#ifndef ARNELIA_DATA_FROM_BINDIR
#define ARNELIA_DATA_FROM_BINDIR "../share/arnelia"
#endif

namespace {

void print(std::FILE* stream, const QString& text)
{
    if (!text.isEmpty()) {
        std::fputs(text.toLocal8Bit().constData(), stream);
        std::fflush(stream);
    }
}

// The executable's folder before QApplication exists. /proc/self/exe has
// symlinks resolved, so a link in ~/bin to an installed game still finds the
// installed data next to the real program.
QString executableFolder(const char* argv0)
{
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    if (self.exists())
        return QFileInfo(self.canonicalFilePath()).absolutePath();
    return QFileInfo(QString::fromLocal8Bit(argv0)).absolutePath();
}

platform::StoryChoice chooseStory(const platform::GameOptions& options, const char* argv0)
{
    const platform::StorySearch search{executableFolder(argv0), QStringLiteral(ARNELIA_DATA_FROM_BINDIR),
                                       qEnvironmentVariable("XDG_DATA_DIRS")};
    return platform::chooseStory(options.storyFolder, search);
}

// A hook for the install tests only: with ARNELIA_EXIT_AT_TITLE set, the
// game says which story and progress file it chose once the title menu is
// up, loads the sound, controller and speech modules it carries (saying
// whether each loads), and ends with status 0. A value other than 1
// names a sound of the story's snd folder, which it then plays as a line
// "1,NAME" would, saying whether it played and on what.
void exitAtTitleForTests(Form0& title)
{
    const QString hook = qEnvironmentVariable("ARNELIA_EXIT_AT_TITLE");
    if (hook.isEmpty())
        return;
    QTimer::singleShot(0, &title, [&title, hook] {
        print(stdout, QStringLiteral("title menu shown\nstory: %1\nprogress: %2\nsound module: %3\n"
                                     "controller module: %4\nspeech module: %5\n")
                          .arg(diag::textForTerminal(platform::programFolder()), SettingsStore::filePath(),
                               platform::soundModuleStatus(), platform::Pads::moduleStatus(),
                               platform::speechModuleStatus()));
        if (hook != QLatin1String("1")) {
            const QString relative = script::soundName(hook).path();
            const bool played = !platform::dataPath(relative).isEmpty()
                                && platform::sndPlaySoundA(platform::soundPathBytes(relative), platform::SND_SYNC);
            const QString how = !played                       ? QStringLiteral("not played")
                                : platform::soundDeviceOpen() ? QStringLiteral("played on the audio device")
                                                              : QStringLiteral("played silently");
            print(stdout, QStringLiteral("sound %1: %2\n").arg(diag::textForTerminal(hook), how));
        }
        title.done(0);
    });
}

// An author's start: the game window straight at a chapter (and line), as a
// replay whose stores are kept in memory, so that nothing of the player's
// progress, read messages or reading place changes. The program ends with
// the window.
int playFromChapter(int16_t chapter, int line)
{
    SettingsStore::setKeptInMemory(true);
    // What the title menu does when it loads, and the chapter select when a
    // chapter's button is pressed.
    DrawEffect::Plain_mask = -1;
    DrawEffect::Mask_color = DrawEffect::kKeyColour;
    Module1::LoadSettings();
    Module1::state.Chapter_no = chapter;
    Module1::state.Replay_mode = 1;
    Form1 game;
    game.controller().setStartLine(line);
    game.exec();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    platform::fixAllocatorThresholds();
    platform::StartupTimings timings = platform::StartupTimings::fromEnvironment();
    timings.markBeforeMain();
    // The command line and the story folder are settled before Qt connects
    // to a display: --help, --version and mistakes work from any terminal,
    // and a folder without a story is refused before any window opens.
    const platform::CommandLineOutcome command = platform::parseGameCommandLine(platform::argumentList(argc, argv));
    print(stdout, command.out);
    print(stderr, command.err);
    if (!command.options)
        return command.exitStatus;
    platform::GameOptions options = *command.options;
    // The folder by its own bytes: its name need not be text.
    if (!options.storyFolder.isEmpty())
        options.storyFolder = platform::folderPathFromBytes(platform::argumentBytes(argc, argv, options.storyFolder));
    const platform::StoryChoice story = chooseStory(options, argv[0]);
    if (!story.error.isEmpty()) {
        print(stderr, QStringLiteral("arnelia: %1\n").arg(diag::textForTerminal(story.error)));
        return 2;
    }
    platform::useStory(story, QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    if (options.line > 0) {
        const QString problem = scenario::startLineProblem(*options.chapter, options.line);
        if (!problem.isEmpty()) {
            print(stderr, QStringLiteral("arnelia: --line %1: %2\n").arg(options.line).arg(diag::textForTerminal(problem)));
            return 2;
        }
    }
    timings.mark(QStringLiteral("command line and story"));

    QApplication app(argc, argv);
    // The window class and Wayland app id the desktop entry names, whatever
    // the executable is called or linked as.
    QApplication::setApplicationName(QStringLiteral("arnelia"));
    QApplication::setDesktopFileName(QStringLiteral("arnelia"));
    timings.mark(QStringLiteral("application"));
    platform::installFontSubstitutes();
    timings.mark(QStringLiteral("fonts"));
    // Auto needs the screen, known only once Qt has connected to it.
    const int scale = options.scale;
    platform::setGlobalScale(scale > 0 ? scale
                                       : platform::autoScale(QGuiApplication::primaryScreen(), Form1::kClientSize.height()));

    // Self-voicing: on when asked for here or kept from an earlier run (V
    // switches it and keeps the choice; --speak is for this run only).
    // Nothing of it is loaded until it first speaks.
    platform::setSelfVoicing(options.speak || Module1::readNumber(settings::kSelfVoicing) == 1);
    platform::installSelfVoicingControls(
        [](bool on) { Module1::writeNumber(settings::kSelfVoicing, on ? int16_t(1) : int16_t(0)); });

    scenario::setWatchingScripts(options.watch);
    if (options.chapter)
        return playFromChapter(*options.chapter, options.line);

    // The title menu stays up for the whole run; its end item closes it, and
    // with it the program.
    Form0 title;
    timings.mark(QStringLiteral("title menu made"));
    timings.markAtFirstPaint(&title, QStringLiteral("title menu painted"));
    exitAtTitleForTests(title);
    // The controllers' module loads once the title menu shows, never before.
    platform::Pads pads;
    QObject::connect(&pads, &platform::Pads::started,
                     [&timings] { timings.mark(QStringLiteral("controllers started")); });
    pads.startAfterFirstPaint(&title, QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                                          + QStringLiteral("/arnelia/") + QLatin1String(platform::kMappingFileName));
    title.exec();
    return 0;
}
