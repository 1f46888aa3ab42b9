#include "scenario/Form1.h"

#include "platform/AppIcon.h"
#include "platform/ClickLabel.h"
#include "platform/Fonts.h"
#include "platform/PictureSurface.h"
#include "platform/Timer.h"
#include "platform/Toolkit.h"
#include "platform/WindowScale.h"
#include "scenario/Intervals.h"
#include "scenario/Warning.h"
#include "screens/Form2.h"
#include "screens/FullScreen.h"
#include "stage/MessageWindow.h"
#include "stage/SceneLayers.h"
#include "state/GameState.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

namespace {

constexpr QSize kClientSize{605, 521};
constexpr int kStartMs = 100;
constexpr int kNextChapterMs = 1000;
constexpr int16_t kEpilogue = 5;

// The key codes KeyDown knows by number.
constexpr int kKeySpace = 32;
constexpr int kKeyEnter = 13;

constexpr gdi::COLORREF kWhite = gdi::RGB(255, 255, 255);

// The stand-in for ＭＳ Ｐゴシック sets Latin text wider than the font the end
// panel was laid out for ("Thank you for your playing." takes 202 pixels at
// 16 px, its box 181): the label's font shrinks a pixel at a time until the
// text fits its box, so the panel never shows a line cut off.
void fitTextToBox(QLabel* label)
{
    constexpr int kSmallestPixels = 8;
    QFont font = label->font();
    while (font.pixelSize() > kSmallestPixels
           && QFontMetrics(font).horizontalAdvance(label->text()) > label->width())
        font.setPixelSize(font.pixelSize() - 1);
    label->setFont(font);
}

// Sets one of the window's flags for as long as a scope lasts (a run of
// AdvanceScript, an open settings dialog), unless the window went away
// under it.
class ScopedFlag {
public:
    ScopedFlag(QObject* owner, bool& flag) : m_owner(owner), m_flag(flag) { m_flag = true; }
    ~ScopedFlag()
    {
        if (m_owner)
            m_flag = false;
    }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    QPointer<QObject> m_owner;
    bool& m_flag;
};

} // namespace

Form1::Form1(QWidget* parent) : QDialog(parent)
{
    createControls();
    placeOnScreen();
    m_fullScreen = new screens::FullScreen(this);
    m_fullScreen->setPlacement([this] { placeOnScreen(); });
    m_fullScreen->restore();
}

// Unload normally ran at the close; a window destroyed without being closed
// still lets go of its script here.
Form1::~Form1()
{
    if (!m_unloaded)
        Unload();
}

void Form1::createControls()
{
    setWindowTitle(QStringLiteral("アルネリア"));
    setWindowIcon(platform::appIcon());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    platform::setDesignedSize(this, kClientSize);
    setFocusPolicy(Qt::StrongFocus);

    m_scene = std::make_unique<stage::SceneLayers>(this);
    main = m_scene->main;
    m_message = std::make_unique<stage::MessageWindow>(this, main);

    // The title lies on the scene; child positions count from inside its border.
    const int border = (main->width() - main->clientSize().width()) / 2;
    lbl_Chapter = new QLabel(main);
    lbl_Chapter->setGeometry(192 + border, 168 + border, 209, 33);
    lbl_Chapter->setFont(platform::designFont(platform::kPGothic, 18, true));
    lbl_Chapter->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lbl_Chapter->setAutoFillBackground(false);
    lbl_Chapter->setStyleSheet(QStringLiteral("QLabel { color: #ffffff; background: transparent; }"));
    lbl_Chapter->hide();

    // Only ever clicked by code; it must never take the focus or be the
    // dialog's default button, or Enter would press it.
    Command1 = new QPushButton(QStringLiteral("Command1"), this);
    Command1->setAutoDefault(false);
    Command1->setDefault(false);
    Command1->setFocusPolicy(Qt::NoFocus);
    Command1->hide();
    connect(Command1, &QPushButton::clicked, this, &Form1::command1Click);

    createEndPanel();
    createTimers();

    connect(main, &platform::PictureSurface::clicked, this, &Form1::mainClick);
    connect(m_message->lbl_Next, &platform::ClickLabel::clicked, this, &Form1::lblNextClick);
}

void Form1::createTimers()
{
    tm_Start = new platform::Timer(this, kStartMs);
    tm_Next = new platform::Timer(this, kNextChapterMs);
    tm_Wait = new platform::Timer(this, 0);
    tm_Auto = new platform::Timer(this, 0);
    connect(tm_Start, &platform::Timer::tick, this, &Form1::tmStartTimer);
    connect(tm_Next, &platform::Timer::tick, this, &Form1::tmNextTimer);
    connect(tm_Wait, &platform::Timer::tick, this, &Form1::tmWaitTimer);
    connect(tm_Auto, &platform::Timer::tick, this, &Form1::tmAutoTimer);
}

void Form1::createEndPanel()
{
    pic_end = new platform::PictureSurface(this, QSize(185, 57), kWhite, platform::SurfaceBorder::None);
    pic_end->move(216, 432);
    pic_end->cls();

    const QString black = QStringLiteral("QLabel { color: #000000; background: #ffffff; }");
    Label3 = new QLabel(QStringLiteral("Fin."), pic_end);
    Label3->setGeometry(72, 0, 35, 21);
    Label3->setFont(platform::designFont(platform::kPGothic, 15.75, true));
    Label3->setStyleSheet(black);

    Label1 = new QLabel(QStringLiteral("Thank you for your playing."), pic_end);
    Label1->setGeometry(0, 32, 181, 16);
    Label1->setFont(platform::designFont(platform::kPGothic, 12));
    Label1->setStyleSheet(black);
    fitTextToBox(Label3);
    fitTextToBox(Label1);

    // In front of the message window's text surface.
    pic_end->raise();
    pic_end->hide();
}

// Centres the window's frame on the screen. Before the first show the frame
// is not known yet and the client area stands in for it.
void Form1::placeOnScreen()
{
    if (m_fullScreen && m_fullScreen->isOn())
        return;
    QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize frame = isVisible() ? frameGeometry().size() : size();
    move(area.center() - QPoint((frame.width() - 1) / 2, (frame.height() - 1) / 2));
}

stage::LineContext Form1::currentLine() const
{
    return {m_fileName, m_lineNumber};
}

bool Form1::pump()
{
    QPointer<Form1> self(this);
    platform::pumpEvents();
    return self && !self->m_unloaded;
}

stage::Pump Form1::pumpFunction()
{
    return [this] { return pump(); };
}

// ---- window events ----

void Form1::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_loaded) {
        m_loaded = true;
        placeOnScreen();
        Load();
    }
}

void Form1::closeEvent(QCloseEvent* event)
{
    if (!m_unloaded)
        Unload();
    QDialog::closeEvent(event);
}

void Form1::keyPressEvent(QKeyEvent* event)
{
    // QDialog's own handling would close the window on Escape and press a
    // default button on Enter; here every key is the game's or nobody's.
    event->accept();
    const bool alt = event->modifiers() & Qt::AltModifier;
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (event->key() == Qt::Key_F11 || (alt && enter)) {
        m_fullScreen->toggle();
        return;
    }
    if (event->key() == Qt::Key_Escape && m_fullScreen->isOn()) {
        m_fullScreen->setOn(false);
        return;
    }
    if (!m_keyPreview)
        return;
    int keyCode = event->key();
    if (event->key() == Qt::Key_Space)
        keyCode = kKeySpace;
    else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        keyCode = kKeyEnter;
    KeyDown(keyCode);
}

// ---- handlers ----

void Form1::Load()
{
    tm_Start->start();
    applyAutoInterval();
}

// Marks the window closed first, so that a run inside one of its pumps sees
// it at once and returns without reading the file or drawing.
void Form1::Unload()
{
    m_unloaded = true;
    m_keyPreview = false;
    for (platform::Timer* timer : {tm_Start, tm_Next, tm_Wait, tm_Auto}) {
        if (timer)
            timer->stop();
    }
    m_file.close();
}

// Message_timer seconds as a 16-bit product; a value the settings dialog
// cannot produce still gives an interval that ticks.
void Form1::applyAutoInterval()
{
    const scenario::Interval interval = scenario::autoInterval(Module1::state.Message_timer);
    if (!interval.adjustment.isEmpty())
        scenario::warn({}, interval.adjustment);
    tm_Auto->setInterval(interval.ms);
}

void Form1::KeyDown(int& keyCode)
{
    if (!m_message->lbl_Next->isHidden()) {
        if (keyCode == kKeySpace || keyCode == kKeyEnter)
            AdvanceScript();
        return;
    }
    keyCode = 0;
}

void Form1::tmStartTimer()
{
    tm_Start->stop();
    OpenChapter(Module1::state.Chapter_no);
}

void Form1::tmNextTimer()
{
    tm_Next->stop();
    OpenChapter(Module1::state.Chapter_no);
}

void Form1::tmWaitTimer()
{
    tm_Wait->stop();
    AdvanceScript();
}

void Form1::tmAutoTimer()
{
    tm_Auto->stop();
    AdvanceScript();
}

void Form1::lblNextClick()
{
    AdvanceScript();
}

void Form1::command1Click()
{
    AdvanceScript();
}

void Form1::mainClick()
{
    // The settings dialog types its speed preview while it loads, before it
    // is modal, and pumps events meanwhile: more clicks on the scene, queued
    // behind the one that opened it, would each open another.
    if (m_unloaded || m_settingsOpen)
        return;
    const bool autoWasRunning = tm_Auto->isEnabled();
    if (autoWasRunning)
        tm_Auto->stop();

    if (!showSettingsDialog())
        return;

    applyAutoInterval();
    if (Module1::state.Message_type == 1 && (autoWasRunning || !m_message->lbl_Next->isHidden()))
        tm_Auto->start();
}

// ---- the controller ----

bool Form1::showSettingsDialog()
{
    QPointer<Form1> self(this);
    ScopedFlag open(this, m_settingsOpen);
    // Held by a QPointer: should the game window go away inside the dialog's
    // loop, it takes the dialog with it.
    QPointer<Form2> dialog = new Form2(this);
    // The dialog pumps events as it loads (its speed preview), before it is
    // modal: a queued click may have ended the chapter and closed the game
    // window meanwhile, and then the dialog is not shown over nothing.
    if (dialog && self && !m_unloaded)
        dialog->exec();
    delete dialog.data();
    return self && !self->m_unloaded;
}

void Form1::AdvanceScript()
{
    if (m_unloaded)
        return;
    // Nothing can start a second run while one is under way (the mark is
    // hidden, keys are dropped, the timers are stopped); should something
    // still try, it must not read lines out from under the first run.
    if (m_running) {
        scenario::warn(currentLine().describe(), QStringLiteral("an advance came while lines were running; ignored"));
        return;
    }
    if (!m_file.isOpen()) {
        scenario::warn(m_fileName, QStringLiteral("no script is open; nothing to advance"));
        return;
    }
    QPointer<Form1> self(this);
    ScopedFlag mark(this, m_running);

    tm_Auto->stop();
    m_message->clearForRun();
    m_keyPreview = false;
    if (!pump())
        return;

    for (;;) {
        if (m_file.atEnd()) {
            m_file.close();
            break;
        }
        const QString line = m_file.readLine();
        m_lineNumber = m_file.lineNumber();
        const int16_t result = RunScriptLine(line);
        if (!self || m_unloaded || result != 0)
            return;
    }
    endChapter();
}

void Form1::endChapter()
{
    GameState& state = Module1::state;
    if (state.Chapter_no == kEpilogue) {
        Module1::WriteProgress(kEpilogue);
        pic_end->show();
        pic_end->raise();
        return;
    }

    const int16_t stored = Module1::ReadProgress();
    if (state.Replay_mode == 1 && state.Chapter_no < stored) {
        close();
        return;
    }

    const bool stillOpen = state.Chapter_no != 0 || showSettingsDialog();
    // The chapter was played to its end, so its progress is stored even if
    // the window was closed while the settings dialog was open; only the
    // next chapter is not started then.
    state.Chapter_no = static_cast<int16_t>(state.Chapter_no + 1);
    Module1::WriteProgress(state.Chapter_no);
    Module1::StoreSettings();
    if (stillOpen)
        tm_Next->start();
}
