// The message window: its controls in their places and the typing of a
// message one character at a time.
#include "stage/MessageWindow.h"

#include "platform/text/Cp932.h"
#include "platform/toolkit/ClickLabel.h"
#include "platform/toolkit/Clock.h"
#include "platform/toolkit/Fonts.h"
#include "platform/toolkit/PictureSurface.h"
#include "platform/toolkit/WindowScale.h"
#include "script/MessageText.h"
#include "stage/BalloonPicture.h"
#include "state/GameState.h"
#include "state/SettingsTable.h"

#include <QLabel>
#include <QPixmap>

namespace stage {
namespace {

// The message's parts and the text surface's cells are the script's rules.
using script::balloonLeft;
using script::kCellWidth;
using script::kLineHeight;
using script::kTextBottom;
using script::kTextRight;
using script::MessageText;

constexpr gdi::COLORREF kTextColor = gdi::RGB(64, 64, 64);
constexpr gdi::COLORREF kNextMarkColor = 0x00DA5E21; // red 33, green 94, blue 218
constexpr int kBalloonTop = 364;

QColor qColor(gdi::COLORREF c)
{
    return QColor(gdi::GetRValue(c), gdi::GetGValue(c), gdi::GetBValue(c));
}

void setColours(QWidget* widget, const QColor& background, const QColor& text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
}

QLabel* makeFrame(QWidget* form)
{
    auto* frame = new QLabel(form);
    frame->setGeometry(0, 400, 604, 121);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setLineWidth(1);
    frame->setAutoFillBackground(true);
    setColours(frame, Qt::white, Qt::black);
    frame->lower();
    return frame;
}

QLabel* makeSpeakerName(QWidget* form)
{
    auto* name = new QLabel(form);
    name->setGeometry(8, 408, 169, 25);
    name->setAutoFillBackground(true);
    setColours(name, Qt::white, Qt::black);
    name->setFont(platform::designFont(platform::kPGothic, 14.25, true));
    name->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Names come from the player and the scripts: "<b>" is a name, not markup.
    name->setTextFormat(Qt::PlainText);
    return name;
}

platform::PictureSurface* makeTextSurface(QWidget* form)
{
    auto* text = new platform::PictureSurface(form, QSize(569, 81), gdi::kWhite);
    text->move(8, 432);
    text->setSurfaceFont(platform::designFont(platform::kGothic, 12));
    text->setForeColor(kTextColor);
    return text;
}

platform::ClickLabel* makeNextMark(QWidget* form)
{
    auto* next = new platform::ClickLabel(QStringLiteral("▼"), form);
    next->setFont(platform::designFont(platform::kPGothic, 12, true));
    next->setTextFormat(Qt::PlainText);
    next->setAutoFillBackground(false);
    next->setAttribute(Qt::WA_TranslucentBackground);
    setColours(next, Qt::transparent, qColor(kNextMarkColor));
    next->move(580, 500);
    next->adjustSize();
    next->hide();
    return next;
}

QLabel* makeBalloon(QWidget* scene, int inset)
{
    auto* balloon = new QLabel(scene);
    balloon->setAutoFillBackground(false);
    balloon->setAttribute(Qt::WA_TranslucentBackground);
    balloon->setPixmap(QPixmap::fromImage(balloonImage()));
    balloon->setGeometry(48 + inset, kBalloonTop + inset, kBalloonSize, kBalloonSize);
    balloon->hide();
    return balloon;
}

} // namespace

MessageWindow::MessageWindow(QWidget* form, QWidget* scene)
{
    if (const auto* surface = qobject_cast<const platform::PictureSurface*>(scene))
        m_sceneInset = (surface->width() - surface->clientSize().width()) / 2;
    Label2 = makeFrame(form);
    msg0 = makeSpeakerName(form);
    msg1 = makeTextSurface(form);
    lbl_Next = makeNextMark(form);
    huki = makeBalloon(scene, m_sceneInset);
}

bool MessageWindow::ShowMessage(const QString& message, const Pump& pump, const diag::Where& where)
{
    return show(script::splitParts(message, where), pump, where);
}

bool MessageWindow::show(const script::MessageParts& parts, const Pump& pump, const diag::Where& where,
                         Typing typing)
{
    diag::report(parts.problems);
    // The names as they are now: a name dialog may have changed them since
    // the line was read.
    const GameState& state = Module1::state;
    const MessageText text = script::withNames(parts, state.Chara_nm, state.Chara_nm2, where);

    // In designed pixels: a scaled window shows the balloon where it belongs.
    platform::moveDesigned(huki, QPoint(balloonLeft(text.position) + m_sceneInset, kBalloonTop + m_sceneInset));
    huki->show();
    msg0->setText(text.name);
    // Once a pump reports the window closed, its controls may be gone.
    if (!pump())
        return false;
    for (int i = 0; i < text.lines.size(); ++i) {
        if (!typeLine(text.lines[i], i + 1, pump, typing))
            return false;
    }
    if (typing == Typing::AtOnce) {
        msg1->refresh();
        if (!pump())
            return false;
    }
    for (const Shown& listener : m_shown)
        listener(text, false);
    return true;
}

void MessageWindow::passOver(const script::MessageParts& parts, const QString& hero, const QString& heroine,
                             const diag::Where& where)
{
    diag::report(parts.problems);
    const MessageText text = script::withNames(parts, hero, heroine, where);
    for (const Shown& listener : m_shown)
        listener(text, true);
}

bool MessageWindow::typeLine(const QString& text, int line, const Pump& pump, Typing typing)
{
    const int top = kLineHeight * (line - 1);
    int x = 0;
    if (typing == Typing::AtOnce) {
        for (const QString& character : script::charactersOf(text)) {
            drawCharacter(character, x, top);
            x += kCellWidth;
        }
        return true;
    }
    for (const QString& character : script::charactersOf(text)) {
        drawCharacter(character, x, top);
        msg1->refresh();
        // Read for every character: the settings dialog, opened by a click
        // during a pump, may change it in the middle of a message.
        const int16_t speed = Module1::state.Message_speed;
        if (speed < settings::kFastestSpeed) {
            platform::Sleep(settings::typingDelayMs(speed));
            if (!pump())
                return false;
        }
        x += kCellWidth;
    }
    // Speeds above the fastest cannot be chosen; were one stored, it is
    // typed as the fastest rather than with no pump at all.
    if (Module1::state.Message_speed >= settings::kFastestSpeed)
        return pump();
    return true;
}

void MessageWindow::drawCharacter(const QString& character, int x, int top)
{
    const gdi::RECT rect{x, top, kTextRight, kTextBottom};
    // Script texts always have a CP932 form; a name typed with an input
    // method may not (emoji, rare kanji), and would turn into '?' there.
    if (platform::hasCp932Form(character))
        msg1->drawText(platform::encodeCp932(character), rect);
    else
        msg1->drawText(character, rect);
}

void MessageWindow::clearText()
{
    msg0->clear();
    msg1->cls();
    msg1->update();
    for (const Emptied& listener : m_emptied)
        listener();
}

void MessageWindow::clearForRun()
{
    clearText();
    lbl_Next->hide();
    huki->hide();
}

} // namespace stage
