// A chapter script run through the game window: the input is a script file,
// read by the script reader, and every line goes through Form1's
// RunScriptLine on the real scene and message window (offscreen platform),
// with the story's own pictures in the program folder.
//
// Nothing waits: time is a manual clock that never moves (pauses and the
// automatic advance are armed, never due), the fastest display speed types
// a message in one go, and each name dialog is answered with OK from the
// event loop as soon as it shows. Sounds are on and take the game's whole
// way (the sound module found beside the fuzzer, the story's files decoded,
// the default sound for the rest) to SDL's disk driver, which writes them
// into /dev/null as fast as it can: a sound that the game waits for ends as
// soon as it is handed over, and the device closes as soon as it is quiet.
//
// Checked: a line returns 1 only for a pause or a waiting message, a waiting
// message shows the next mark, and the roster stays inside its 21 entries.
#include "FuzzSupport.h"

#include "dialogs/Form2.h"
#include "dialogs/Form3.h"
#include "effects/DrawEffect.h"
#include "platform/files/DataPath.h"
#include "platform/files/ScriptFile.h"
#include "platform/sound/Sound.h"
#include "platform/toolkit/ClickLabel.h"
#include "scenario/Controller.h"
#include "scenario/Form1.h"
#include "stage/MessageWindow.h"
#include "state/GameState.h"
#include "support/ManualClock.h"

#include <QApplication>
#include <QEvent>
#include <QPushButton>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

// Presses OK of every name or settings dialog as soon as it shows, through
// the event queue, so that its modal loop ends at its first turn.
class DialogCloser : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        if (auto* name = qobject_cast<Form3*>(watched))
            QMetaObject::invokeMethod(name->Command2, &QPushButton::click, Qt::QueuedConnection);
        else if (auto* settings = qobject_cast<Form2*>(watched))
            QMetaObject::invokeMethod(settings->Command1, &QPushButton::click, Qt::QueuedConnection);
        return false;
    }
};

void resetState()
{
    Module1::state = GameState{};
    Module1::ResetNewGame();
    Module1::state.Chapter_no = 1;
    Module1::state.Message_speed = 3;
    Module1::state.Message_type = 1;
    Module1::state.Sound_use = 1;
}

// Fonts, the balloon and the pictures of the story are loaded by the first
// window; done here, those one-time loads are not taken for a leak of the
// first input.
void warmUp()
{
    resetState();
    auto form = std::make_unique<Form1>();
    form->controller().setMessageBox([](const QString&, const QString&, QWidget*) {});
    form->show();
    QCoreApplication::processEvents();
    for (const char* line : {"3,1", "B,1,2", "5,1", "8,1,a,b", "1,knock.wav", "D", "A"})
        form->RunScriptLine(QString::fromLatin1(line));
    form.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void checkLine(const Form1& form, const QString& line, int16_t result)
{
    FUZZ_CHECK(result == 0 || result == 1, line);
    const QChar command = line.isEmpty() ? QChar() : line.front();
    if (result == 1)
        FUZZ_CHECK(command == u'0' || command == u'8', QStringLiteral("line \"%1\" stopped reading").arg(line));
    if (command == u'8' && line.size() >= 2)
        FUZZ_CHECK(result == 1 && form.keyPreview(), QStringLiteral("line \"%1\" did not wait").arg(line));
    const int16_t top = Module1::state.Roster_top;
    FUZZ_CHECK(top >= -1 && top <= 20, QStringLiteral("Roster_top %1 after \"%2\"").arg(QString::number(top), line));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::useDefaultFlags(argc, argv, {"-rss_limit_mb=3072", fuzz::kShareByTime});
    fuzz::initialize();
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", "/dev/null");
    qputenv("SDL_DISKAUDIODELAY", "0");
    platform::setSoundRestDelayMs(0);
    platform::setProgramFolder(QStringLiteral(ARNELIA_FUZZ_DATA_DIR));
    // The picture-effect state as the title menu sets it when the game starts.
    DrawEffect::Mask_color = DrawEffect::kKeyColour;
    DrawEffect::Plain_mask = -1;
    static ManualClock clock;
    static DialogCloser closer;
    qApp->installEventFilter(&closer);
    warmUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    platform::ScriptFile file;
    file.openBytes(fuzz::bytesOf(data, size).toByteArray(), QStringLiteral("dat/f01"));

    resetState();
    auto form = std::make_unique<Form1>();
    form->controller().setMessageBox([](const QString&, const QString&, QWidget*) {});
    form->show();
    QCoreApplication::processEvents();
    while (!file.atEnd()) {
        const QString line = file.readLine();
        const int16_t result = form->RunScriptLine(line);
        checkLine(*form, line, result);
    }
    form.reset();
    // Widgets a dialog left for deleteLater go now, not in the next input.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return 0;
}
