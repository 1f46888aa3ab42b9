/*
 * Drives a game window as a player and the window system would, and reads back what came of it.
 * Input is queued or sent to the native window, not to a widget, so Qt's own routing decides who
 * gets it. A self-renewing event counts the passes of the event loop, and an application-wide
 * filter counts the windows that show. The fixture at the end gives a test its program folder,
 * clock and settings, in that order; the clock moves only when told to, so a started chapter
 * stands still until the test advances it.
 */
#include "faults_fixture.h"

#include "platform/toolkit/ClickLabel.h"
#include "platform/toolkit/PictureSurface.h"
#include "platform/toolkit/Timer.h"
#include "scenario/Form1.h"
#include "stage/MessageWindow.h"
#include "stage/SceneLayers.h"
#include "state/GameState.h"
#include "state/ReadMessages.h"
#include "state/ReadingPlace.h"
#include "state/SettingsStore.h"
#include "support/PictureFiles.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QSettings>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace faults {

// ---- PassProbe ----

PassProbe::PassProbe(std::function<void(int)> onPass) : m_onPass(std::move(onPass))
{
    // Only queues the event: the first call comes from the loop, not from this constructor. Qt
    // owns the event once it is posted.
    QCoreApplication::postEvent(this, new QEvent(eventType()));
}

PassProbe::~PassProbe() = default; // Qt drops the event still posted to it

QEvent::Type PassProbe::eventType()
{
    // registerEventType() hands out a new number at each call. The static keeps the first one, so
    // that event() recognises what the constructor posted.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

bool PassProbe::event(QEvent* event)
{
    if (event->type() != eventType())
        return QObject::event(event);
    // Ends the chain, since no successor is posted. After a stop() from inside the call the
    // successor is already queued; it arrives once more and is swallowed here, uncounted.
    if (m_stopped)
        return true;
    // Posted first, so that a pump inside the call finds it and counts.
    QCoreApplication::postEvent(this, new QEvent(eventType()));
    // Counted before the call, so passes() already includes the running one. If call 1 pumps, call
    // 2 starts and ends before call 1 returns.
    m_onPass(++m_passes);
    return true;
}

// ---- input as the window system gives it ----

namespace {

// Qt keeps the state of a pointer's touch points in the device: mouse events
// made ahead of their delivery share it and come out with each other's
// positions. So what is posted is the act of delivering: the event is made
// as its turn comes, and sent to the window at once. Bound to the window, the
// act is dropped with it.
void postToWindow(QWidget* widget, std::function<void(QWindow*)> deliver)
{
    // windowHandle() is null until the widget's window has been created natively, so show the
    // window first. The failure is recorded without ending the test, and nothing is queued.
    QWindow* handle = widget->window()->windowHandle();
    if (!handle) {
        ADD_FAILURE() << "no native window for the input";
        return;
    }
    QMetaObject::invokeMethod(handle, [handle, deliver = std::move(deliver)] { deliver(handle); }, Qt::QueuedConnection);
}

void sendMouse(QWindow* window, QEvent::Type type, QPointF at, Qt::MouseButtons buttons)
{
    // The global position is worked out at delivery, so a window moved since the posting still
    // gets a matching pair of positions.
    QMouseEvent event(type, at, window->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
}

void sendKeyTo(QWindow* window, Qt::Key key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(window, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(window, &release);
}

} // namespace

void postClickAt(QWidget* window, QPoint at, ClickKind kind)
{
    const QPointF local(at);
    // Captures by value, because the queued calls run after postClickAt has returned.
    auto post = [window, local](QEvent::Type type, Qt::MouseButtons buttons) {
        postToWindow(window, [=](QWindow* handle) { sendMouse(handle, type, local, buttons); });
    };
    // The buttons given are those still down after the event: left for a press, none for a
    // release.
    post(QEvent::MouseButtonPress, Qt::LeftButton);
    post(QEvent::MouseButtonRelease, Qt::NoButton);
    if (kind == ClickKind::Double) {
        // Takes the place of a second press; a plain press here would make two single clicks.
        post(QEvent::MouseButtonDblClick, Qt::LeftButton);
        post(QEvent::MouseButtonRelease, Qt::NoButton);
    }
}

void postClick(QWidget* target, ClickKind kind)
{
    QWidget* window = target->window();
    // The point is fixed now, not at delivery: a target that moves in between is missed.
    postClickAt(window, target->mapTo(window, target->rect().center()), kind);
}

void postKey(QWidget* window, Qt::Key key, const QString& text)
{
    postToWindow(window, [=](QWindow* handle) { sendKeyTo(handle, key, text); });
}

void sendKey(QWidget* window, Qt::Key key, const QString& text)
{
    QWindow* handle = window->window()->windowHandle();
    if (!handle) {
        ADD_FAILURE() << "no native window for the key";
        return;
    }
    // Whatever the key sets off, even a modal loop, has ended by the time this returns.
    sendKeyTo(handle, key, text);
}

bool closeByWindowSystem(QWidget* window)
{
    QWindow* handle = window->window()->windowHandle();
    if (!handle) {
        ADD_FAILURE() << "no native window to close";
        return false;
    }
    // False when the window's close event is ignored, as when the game refuses to close.
    return handle->close();
}

ShowCounter::ShowCounter()
{
    qApp->installEventFilter(this);
}

ShowCounter::~ShowCounter()
{
    qApp->removeEventFilter(this);
}

int ShowCounter::total() const
{
    int sum = 0;
    for (int n : m_shown)
        sum += n;
    return sum;
}

bool ShowCounter::eventFilter(QObject* watched, QEvent* event)
{
    // Child widgets get Show events too, hence isWindow(). A window hidden and shown again counts
    // twice, and a class without Q_OBJECT counts under its nearest base that has it.
    if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
        ++m_shown[QString::fromLatin1(watched->metaObject()->className())];
    // False lets the event go on to its widget; true would swallow it.
    return false;
}

std::string describe(const Stored& stored)
{
    QStringList pairs;
    for (auto it = stored.begin(); it != stored.end(); ++it)
        pairs << it.key() + QLatin1Char('=') + it.value();
    return pairs.isEmpty() ? std::string("(nothing stored)") : pairs.join(QStringLiteral(", ")).toStdString();
}

std::string strayWindows(const std::vector<const QWidget*>& owned)
{
    // A widget given to deleteLater() stays in topLevelWidgets() until this event is handled, and
    // would be reported as stray.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList stray;
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (std::find(owned.begin(), owned.end(), widget) == owned.end())
            stray << QString::fromLatin1(widget->metaObject()->className());
    }
    return stray.join(QStringLiteral(", ")).toStdString();
}

std::vector<const QWidget*> windowsOf(Form1& game)
{
    stage::SceneLayers& scene = game.scene();
    // These surfaces have no parent, so Qt lists them as top-level widgets. A new one must be
    // added here, or strayWindows() reports it.
    std::vector<const QWidget*> windows{&game, scene.back, scene.view, scene.work};
    windows.insert(windows.end(), scene.chara.begin(), scene.chara.end());
    return windows;
}

WindowLook lookOf(Form1& game)
{
    const stage::MessageWindow& message = game.messageWindow();
    // The values follow the field order of WindowLook; two swapped flags would still compile. The
    // images are copied so that later painting cannot alter the look. isHidden() tells a widget's
    // own state, whereas isVisible() would be false for every child once the window has closed.
    return {game.main->image()->image().copy(),
            message.msg1->image()->image().copy(),
            message.msg0->text(),
            !message.lbl_Next->isHidden(),
            !message.huki->isHidden(),
            message.huki->x(),
            !game.lbl_Chapter->isHidden(),
            game.lbl_Chapter->text(),
            !game.pic_end->isHidden()};
}

std::string describeChange(const WindowLook& before, const WindowLook& after)
{
    QStringList changed;
    if (before.scene != after.scene)
        changed << QStringLiteral("scene");
    if (before.text != after.text)
        changed << QStringLiteral("text");
    if (before.speaker != after.speaker)
        changed << QStringLiteral("speaker");
    if (before.markShown != after.markShown)
        changed << QStringLiteral("next mark");
    if (before.balloonShown != after.balloonShown || before.balloonLeft != after.balloonLeft)
        changed << QStringLiteral("balloon");
    if (before.titleShown != after.titleShown || before.title != after.title)
        changed << QStringLiteral("chapter title");
    if (before.endPanelShown != after.endPanelShown)
        changed << QStringLiteral("end panel");
    // operator== covers new fields by itself, but this function does not: without a test of its
    // own above, a difference there reads "nothing".
    return changed.isEmpty() ? std::string("nothing") : changed.join(QStringLiteral(", ")).toStdString();
}

// ---- the fixture ----

void FaultsTest::SetUp()
{
    m_folder = std::make_unique<support::ProgramFolder>();
    ASSERT_TRUE(m_folder->isValid());
    m_clock = std::make_unique<ManualClock>();
    freshSettings();
}

void FaultsTest::TearDown()
{
    // Comes first because it runs pending deletions, which then still find the clock, settings and
    // folder in place.
    EXPECT_EQ(strayWindows(), "") << "windows left after the test";
    m_clock.reset();
    m_settings.reset();
    m_folder.reset();
}

void FaultsTest::freshSettings()
{
    // Assignment alone would build the new settings before destroying the old; the reset makes the
    // old destructor run first.
    m_settings.reset();
    m_settings = std::make_unique<support::TempSettings>();
    ASSERT_TRUE(m_settings->isValid());
}

Stored FaultsTest::stored() const
{
    QSettings file(m_settings->file(), QSettings::IniFormat);
    file.beginGroup(QStringLiteral("setting"));
    Stored result;
    // childKeys() gives the keys directly in the group, not those of subgroups. A missing group
    // gives an empty map.
    for (const QString& key : file.childKeys())
        result.insert(key, file.value(key).toString());
    return result;
}

std::string FaultsTest::settingsLeftovers() const
{
    const QFileInfo settings(m_settings->file());
    // Hidden is needed to list names that start with a dot.
    QStringList others = settings.dir().entryList(QDir::Files | QDir::Hidden | QDir::System);
    // The settings file and the game's own files beside it (read messages,
    // the reading place) are whole files; anything else is a save cut short.
    others.removeAll(settings.fileName());
    others.removeAll(QFileInfo(state::ReadMessages::fileForSettings(settings.filePath())).fileName());
    others.removeAll(QFileInfo(state::ReadingPlaces::fileForSettings(settings.filePath())).fileName());
    return others.join(QStringLiteral(", ")).toStdString();
}

void FaultsTest::writeChapter(int chapter, const QStringList& lines)
{
    m_folder->writeChapter(chapter, lines);
}

void FaultsTest::writePicture(const QString& name, QSize size, QRgb colour)
{
    m_folder->writePicture(name, support::solidImage(size, colour));
}

void FaultsTest::writeStory(const QMap<int, QStringList>& chapters)
{
    // With only chapter 2 given, chapters 0, 1, 3, 4 and 5 get "E". A chapter given with an empty
    // list stays empty, and keys outside 0 to 5 are not written.
    for (int chapter = 0; chapter <= 5; ++chapter)
        writeChapter(chapter, chapters.value(chapter, {QStringLiteral("E")}));
}

void FaultsTest::startChapter(Form1& game)
{
    game.show();
    // Handles the events of the show before time moves, so that a timer they start is armed when
    // the 100 ms pass.
    QCoreApplication::processEvents();
    m_clock->advance(100);
}

bool FaultsTest::anyTimerOn(const Form1& game) const
{
    for (const platform::Timer* timer : {game.tm_Start, game.tm_Next, game.tm_Wait, game.tm_Auto}) {
        // Either sign is enough: a timer switched off but still armed on the clock counts as on.
        if (timer->isEnabled() || m_clock->isArmed(timer))
            return true;
    }
    return false;
}

} // namespace faults
