#pragma once
// What a player can do wrong, done in tests: input posted to a window the way
// the window system delivers it (to the window, which finds the widget under
// the pointer or with the focus), the window system's close, and a probe
// that counts the passes of the event loop so that a test can act at the
// k-th one. Plus a program folder with tiny CP932 chapters and pictures, a
// settings file of its own and a manual clock.

#include "support/DialogAnswerer.h"
#include "support/ManualClock.h"
#include "support/StoryFolder.h"
#include "support/TempSettings.h"

#include <QEvent>
#include <QImage>
#include <QColor>
#include <QMap>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

class QWidget;
class Form1;

// Failure messages show texts as text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace faults {

// Calls `onPass` once in every pass of the event loop, numbered from 1: the
// toolkit's own loop, a modal window's loop and each of the game's pumps
// alike. It keeps one event of its own posted; Qt holds an event posted
// during a pass for the next pass, so each pass delivers exactly one. The
// call may itself pump (a click that runs the script): the passes made
// inside it are counted and reported too, nested.
class PassProbe : public QObject {
public:
    explicit PassProbe(std::function<void(int pass)> onPass);
    ~PassProbe() override;
    PassProbe(const PassProbe&) = delete;
    PassProbe& operator=(const PassProbe&) = delete;

    int passes() const { return m_passes; }
    // No further calls; the loop may block again.
    void stop() { m_stopped = true; }

protected:
    bool event(QEvent* event) override;

private:
    static QEvent::Type eventType();

    std::function<void(int)> m_onPass;
    int m_passes = 0;
    bool m_stopped = false;
};

enum class ClickKind { Single, Double };

// A left click (or a double click: press, release, double-click, release)
// posted to the window of `target` at the centre of `target`: it reaches the
// widget that is under that point when the events are delivered, as the
// player's would, and is turned away while a modal window blocks the window.
void postClick(QWidget* target, ClickKind kind = ClickKind::Single);
// The same at a point of the window's client area.
void postClickAt(QWidget* window, QPoint at, ClickKind kind = ClickKind::Single);
// A key press and release posted to the window: they reach its focus widget.
void postKey(QWidget* window, Qt::Key key, const QString& text = {});
// The same, delivered at once.
void sendKey(QWidget* window, Qt::Key key, const QString& text = {});
// What the window system does for the close box or Alt+F4: a close event to
// the window. Returns whether the window closed.
bool closeByWindowSystem(QWidget* window);

// The keys, letters and Escape a player might press while text types.
struct KeyPress {
    Qt::Key key;
    const char* text;
};
inline constexpr KeyPress kPlayerKeys[] = {
    {Qt::Key_Space, " "}, {Qt::Key_Return, "\r"}, {Qt::Key_Enter, "\r"}, {Qt::Key_Escape, "\x1b"},
    {Qt::Key_A, "a"},     {Qt::Key_Z, "z"},       {Qt::Key_Backspace, "\b"},
};

// Counts the windows that show, by class name ("Form2", "QMessageBox").
class ShowCounter : public QObject {
public:
    ShowCounter();
    ~ShowCounter() override;
    ShowCounter(const ShowCounter&) = delete;
    ShowCounter& operator=(const ShowCounter&) = delete;

    int count(const char* className) const { return m_shown.value(QString::fromLatin1(className)); }
    int total() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMap<QString, int> m_shown;
};

using support::leaveWindow;

// Every key of section "setting" in the settings file, as a fresh reader of
// the file sees them.
using Stored = QMap<QString, QString>;
std::string describe(const Stored& stored);

// The top-level widgets that exist (shown or not) beside `owned`, once
// deferred deletions have run: their class names, "" when there are none.
std::string strayWindows(const std::vector<const QWidget*>& owned = {});
// A game window and the parentless off-screen surfaces of its scene.
std::vector<const QWidget*> windowsOf(Form1& game);

// What the game window shows: a window closed in the middle of a run must
// look afterwards exactly as it did at the close.
struct WindowLook {
    QImage scene;
    QImage text;
    QString speaker;
    bool markShown = false;
    bool balloonShown = false;
    int balloonLeft = 0;
    bool titleShown = false;
    QString title;
    bool endPanelShown = false;

    bool operator==(const WindowLook&) const = default;
};
WindowLook lookOf(Form1& game);
std::string describeChange(const WindowLook& before, const WindowLook& after);

class FaultsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A fresh settings file and GameState, as at a new program start.
    void freshSettings();
    Stored stored() const;
    // Files beside the settings file, "" when none: a save left half done
    // leaves its lock or temporary file there.
    std::string settingsLeftovers() const;

    // dat/fNN with these lines, CP932, each ended by CR LF.
    void writeChapter(int chapter, const QStringList& lines);
    // img/<name>, a picture of one colour, no extension.
    void writePicture(const QString& name, QSize size, QRgb colour);
    // Scripts for every chapter; one not given holds a single line that
    // hides the chapter title, and so plays through at once.
    void writeStory(const QMap<int, QStringList>& chapters);

    // Shows the game window and lets 100 ms pass: its chapter opens and runs
    // up to its first wait.
    void startChapter(Form1& game);
    // Whether a timer of the game window is enabled or still armed on the
    // clock.
    bool anyTimerOn(const Form1& game) const;

    std::unique_ptr<support::ProgramFolder> m_folder;
    std::unique_ptr<support::TempSettings> m_settings;
    std::unique_ptr<ManualClock> m_clock;
};

} // namespace faults
