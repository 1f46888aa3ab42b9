#include "scenario/Form1.h"

#include "dialogs/Form2.h"
#include "dialogs/Form3.h"
#include "dialogs/ResumeDialog.h"
#include "platform/toolkit/AppIcon.h"
#include "platform/toolkit/ClickLabel.h"
#include "platform/toolkit/EventPump.h"
#include "platform/toolkit/Fonts.h"
#include "platform/toolkit/InputSource.h"
#include "platform/toolkit/PictureSurface.h"
#include "platform/toolkit/Timer.h"
#include "platform/toolkit/Twips.h"
#include "platform/toolkit/WindowScale.h"
#include "scenario/Controller.h"
#include "scenario/FullScreen.h"
#include "scenario/GameAccess.h"
#include "scenario/Interpreter.h"
#include "scenario/ScriptWatch.h"
#include "stage/BacklogView.h"
#include "stage/MessageWindow.h"
#include "stage/SceneLayers.h"
#include "state/SettingsStore.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

namespace {

constexpr int kStartMs = 100;
constexpr int kNextChapterMs = 1000;

// Where the name dialog stands, from the game window's top-left corner.
constexpr int kNameDialogTopTwips = 6500;
constexpr int kNameDialogLeftTwips = 1600;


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

} // namespace

Form1::Form1(QWidget* parent)
    : QDialog(parent),
      // A run that stores nothing (an author's start) reads what was read
      // and keeps no place.
      m_read(state::ReadMessages::fileForSettings(SettingsStore::filePath()),
             SettingsStore::isKeptInMemory() ? state::ReadMessages::Saving::Off : state::ReadMessages::Saving::On),
      m_interpreter(std::make_unique<scenario::Interpreter>(static_cast<scenario::GameView&>(*this), m_read)),
      m_controller(std::make_unique<scenario::Controller>(
          static_cast<scenario::GameView&>(*this), *m_interpreter, m_read,
          state::ReadingPlaces(SettingsStore::isKeptInMemory()
                                   ? QString()
                                   : state::ReadingPlaces::fileForSettings(SettingsStore::filePath()))))
{
    createControls();
    placeOnScreen();
    m_fullScreen = new scenario::FullScreen(this);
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
    platform::watchInput();
    // Touches on the message window are the window's (a tap advances, a
    // swipe down reads back); elsewhere they become clicks.
    setAttribute(Qt::WA_AcceptTouchEvents);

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

    m_message->addShownListener([this](const script::MessageText& message, bool) { m_backlog.add(message); });
    // In front of everything, hidden until opened.
    m_backlogView = new stage::BacklogView(this);
    connect(m_backlogView, &stage::BacklogView::closeRequested, this, &Form1::closeBacklog);
    m_access = new scenario::GameAccess(this, main, *m_message, *m_backlogView);
    if (scenario::watchingScripts())
        m_watch = new scenario::ScriptWatch(this, [this] { m_controller->reopenAtMessage(); });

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
    pic_end = new platform::PictureSurface(this, QSize(185, 57), gdi::kWhite, platform::SurfaceBorder::None);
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

diag::Where Form1::currentLine() const
{
    return m_controller->currentLine();
}

bool Form1::isRunning() const
{
    return m_controller->isRunning();
}

bool Form1::isScriptOpen() const
{
    return m_controller->isScriptOpen();
}

int16_t Form1::RunScriptLine(const QString& line)
{
    return m_interpreter->RunScriptLine(line, currentLine());
}

void Form1::OpenChapter(int16_t chapter)
{
    m_controller->OpenChapter(chapter);
}

void Form1::AdvanceScript()
{
    m_controller->AdvanceScript();
}

bool Form1::pump()
{
    QPointer<Form1> self(this);
    platform::pumpEvents();
    return self && !self->m_unloaded;
}

void Form1::showChapterTitle(const QString& caption)
{
    lbl_Chapter->setText(caption);
    lbl_Chapter->show();
    m_access->chapterTitleShown(caption);
}

void Form1::hideChapterTitle()
{
    lbl_Chapter->hide();
}

void Form1::showEndPanel()
{
    pic_end->show();
    pic_end->raise();
}

bool Form1::openSettings()
{
    QPointer<Form1> self(this);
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

bool Form1::askResume()
{
    QPointer<Form1> self(this);
    QPointer<dialogs::ResumeDialog> dialog = new dialogs::ResumeDialog(this);
    const bool yes = dialog->exec() == QDialog::Accepted;
    delete dialog.data();
    return self && !self->m_unloaded && yes;
}

void Form1::scriptOpened(const QString& path)
{
    if (m_watch)
        m_watch->watch(path);
}

void Form1::openBacklog()
{
    if (!m_controller->canOpenBacklog())
        return;
    m_controller->backlogOpened();
    m_backlogView->open(m_backlog);
}

void Form1::closeBacklog()
{
    if (!m_backlogView->isOpen())
        return;
    m_backlogView->close();
    setFocus(Qt::OtherFocusReason);
    m_controller->backlogClosed();
}

bool Form1::askName(const scenario::NamePrompt& prompt)
{
    QPointer<Form1> self(this);
    QPointer<Form3> dialog = new Form3(this);
    dialog->Label4->setText(prompt.prompt);
    dialog->Text1->setText(prompt.proposal);
    dialog->Text1Tag = prompt.tag;
    // Screen positions of the window's frame, in twips.
    const QRect frame = frameGeometry();
    dialog->setTopLeftTwips(platform::toTwips(frame.top()) + kNameDialogTopTwips,
                            platform::toTwips(frame.left()) + kNameDialogLeftTwips);
    dialog->exec();
    delete dialog.data();
    return self && !self->m_unloaded;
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
    // The backlog has the keys while it is open; what it leaves does
    // nothing to the game.
    if (m_backlogView->isOpen())
        return;
    if (event->key() == Qt::Key_Escape && m_fullScreen->isOn()) {
        m_fullScreen->setOn(false);
        return;
    }
    // Keys the design leaves doing nothing: Page Up reads back, Ctrl held
    // skips what was read.
    if (event->key() == Qt::Key_PageUp) {
        openBacklog();
        return;
    }
    // An author's reload, with --watch.
    if (event->key() == Qt::Key_F5 && m_watch) {
        m_controller->reopenAtMessage();
        return;
    }
    if (event->key() == Qt::Key_Control) {
        if (!event->isAutoRepeat())
            m_controller->skipPressed();
        return;
    }
    if (!m_keyPreview)
        return;
    int keyCode = event->key();
    if (event->key() == Qt::Key_Space)
        keyCode = scenario::kKeySpace;
    else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        keyCode = scenario::kKeyEnter;
    KeyDown(keyCode);
}

void Form1::keyReleaseEvent(QKeyEvent* event)
{
    event->accept();
    if (event->key() == Qt::Key_Control && !event->isAutoRepeat())
        m_controller->skipReleased();
}

void Form1::wheelEvent(QWheelEvent* event)
{
    event->accept();
    if (event->angleDelta().y() > 0)
        openBacklog();
}

// Ctrl let go while another window had the keys never reaches this one.
void Form1::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && m_controller)
        m_controller->skipReleased();
}

// ---- handlers ----

void Form1::Load()
{
    tm_Start->start();
    m_controller->applyAutoInterval();
}

// Marks the window closed first, so that a run inside one of its pumps sees
// it at once and returns without reading the file or drawing.
void Form1::Unload()
{
    m_unloaded = true;
    m_keyPreview = false;
    if (m_backlogView)
        m_backlogView->close();
    for (platform::Timer* timer : {tm_Start, tm_Next, tm_Wait, tm_Auto}) {
        if (timer)
            timer->stop();
    }
    m_controller->closeScript();
}

void Form1::KeyDown(int& keyCode)
{
    m_controller->keyDown(keyCode);
}

void Form1::tmStartTimer()
{
    m_controller->startTimerTicked();
}

void Form1::tmNextTimer()
{
    m_controller->nextTimerTicked();
}

void Form1::tmWaitTimer()
{
    m_controller->waitTimerTicked();
}

void Form1::tmAutoTimer()
{
    m_controller->autoTimerTicked();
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
    m_controller->sceneClicked();
}
