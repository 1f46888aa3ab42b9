#include "menus/Form0.h"
#include "platform/files/DataPath.h"
#include "platform/program/Allocator.h"
#include "platform/program/CommandLine.h"
#include "platform/program/StartupTimings.h"
#include "platform/program/StoryFolder.h"
#include "platform/sound/Sound.h"
#include "platform/speech/Speech.h"
#include "platform/speech/SpokenFocus.h"
#include "platform/toolkit/Fonts.h"
#include "platform/toolkit/WindowScale.h"
#include "scenario/Form1.h"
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
// game says which story, progress file and sound module it chose once the
// title menu is up, and ends with status 0.
void exitAtTitleForTests(Form0& title)
{
    if (qEnvironmentVariableIsEmpty("ARNELIA_EXIT_AT_TITLE"))
        return;
    QTimer::singleShot(0, &title, [&title] {
        const QString module = platform::soundModuleFile();
        print(stdout, QStringLiteral("title menu shown\nstory: %1\nprogress: %2\nsound module: %3\n")
                          .arg(platform::programFolder(), SettingsStore::filePath(),
                               module.isEmpty() ? QStringLiteral("none") : module));
        title.done(0);
    });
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
    const platform::StoryChoice story = chooseStory(*command.options, argv[0]);
    if (!story.error.isEmpty()) {
        print(stderr, QStringLiteral("arnelia: %1\n").arg(story.error));
        return 2;
    }
    platform::useStory(story, QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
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
    const int scale = command.options->scale;
    platform::setGlobalScale(scale > 0 ? scale
                                       : platform::autoScale(QGuiApplication::primaryScreen(), Form1::kClientSize.height()));

    // Self-voicing: on when asked for here or kept from an earlier run (V
    // switches it and keeps the choice; --speak is for this run only).
    // Nothing of it is loaded until it first speaks.
    platform::setSelfVoicing(command.options->speak || Module1::readNumber(settings::kSelfVoicing) == 1);
    platform::installSelfVoicingControls(
        [](bool on) { Module1::writeNumber(settings::kSelfVoicing, on ? int16_t(1) : int16_t(0)); });

    // The title menu stays up for the whole run; its end item closes it, and
    // with it the program.
    Form0 title;
    timings.mark(QStringLiteral("title menu made"));
    timings.markAtFirstPaint(&title, QStringLiteral("title menu painted"));
    exitAtTitleForTests(title);
    title.exec();
    return 0;
}
