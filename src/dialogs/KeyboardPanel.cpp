#include "dialogs/KeyboardPanel.h"

#include "platform/language/Language.h"
#include "platform/toolkit/Fonts.h"
#include "platform/toolkit/WindowScale.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTouchEvent>

#include <cmath>
#include <limits>
#include <utility>

namespace dialogs {
namespace {

using keyboard::Page;

constexpr int kMargin = 8;
constexpr int kTabTop = 8;
constexpr int kTabHeight = 24;
constexpr int kGridTop = 40;
constexpr int kCellWidth = 32;
constexpr int kCellHeight = 28;
constexpr int kFunctionTop = kGridTop + keyboard::kRows * kCellHeight + 4;
constexpr int kGap = 2; // between neighbouring keys

// The message window's colours: its text, and the next mark's blue for the
// key under the cursor.
const QColor kText(64, 64, 64);
const QColor kCursor(33, 94, 218);
const QColor kFace(244, 244, 244);
const QColor kEdge(200, 200, 200);
const QColor kActiveTab(218, 228, 248);

QString backspaceCaption() { return platform::translate("dialogs", "Delete"); }
QString spaceCaption() { return platform::translate("dialogs", "Space"); }

QPointF centreOf(const QRect& rect)
{
    return QRectF(rect).center();
}

} // namespace

KeyboardPanel::KeyboardPanel(QLineEdit* target, QWidget* dialog)
    : DesignedWindow(dialog, WindowKind::CaptionlessTool, kSize), m_target(target)
{
    // Clicks and taps on the panel leave the keyboard focus in the text
    // box, so the player's own keyboard and input method keep working.
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    // Fingers press keys here directly rather than through the clicks Qt
    // makes of them, which lose the first release on a window that takes
    // no focus.
    setAttribute(Qt::WA_AcceptTouchEvents);
    setColours(this, Qt::white, kText);
    layOutKeys();
    // What the player types or places on the box themselves ends it.
    if (m_target) {
        connect(m_target, &QLineEdit::textEdited, this, [this] { m_overProposal = false; });
        connect(m_target, &QLineEdit::cursorPositionChanged, this, [this] { m_overProposal = false; });
    }
}

void KeyboardPanel::layOutKeys()
{
    m_keys.clear();
    const int tabWidth = (kSize.width() - 2 * kMargin) / keyboard::kPageCount;
    for (int i = 0; i < keyboard::kPageCount; ++i)
        m_keys.push_back({QRect(kMargin + i * tabWidth, kTabTop, tabWidth - kGap, kTabHeight), Action::Tab,
                          keyboard::pageName(Page(i)), Page(i)});
    for (int row = 0; row < keyboard::kRows; ++row) {
        for (int column = 0; column < keyboard::kColumns; ++column) {
            const QString text = keyboard::keyAt(m_page, row, column);
            if (!text.isEmpty())
                m_keys.push_back({QRect(kMargin + column * kCellWidth, kGridTop + row * kCellHeight,
                                        kCellWidth - kGap, kCellHeight - kGap),
                                  Action::Type, text});
        }
    }
    // Backspace, space and OK across the bottom, the kana pages' voicing
    // keys before them.
    int left = kMargin;
    const auto add = [&](int width, Action action, const QString& caption) {
        m_keys.push_back({QRect(left, kFunctionTop, width - kGap, kCellHeight - kGap), action, caption});
        left += width;
    };
    if (keyboard::hasVoicingKeys(m_page)) {
        // A dotted circle carrying the mark, as a mark is shown on its own.
        add(40, Action::Dakuten, QStringLiteral("\u25CC\u3099"));
        add(40, Action::Handakuten, QStringLiteral("\u25CC\u309A"));
    } else {
        left += 80;
    }
    add(80, Action::Backspace, backspaceCaption());
    add(80, Action::Space, spaceCaption());
    add(80, Action::Ok, QStringLiteral("OK"));
}

void KeyboardPanel::openOver(const QWidget* dialog)
{
    setPage(Page::Hiragana);
    m_overProposal = m_target && !m_target->text().isEmpty() && m_target->selectedText() == m_target->text();
    const QRect over = dialog->frameGeometry();
    const double factor = platform::windowScale(this);
    const int gap = int(std::lround(4 * factor));
    QPoint at(over.center().x() - width() / 2, over.top() - height() - gap);
    const QScreen* screen = dialog->screen() ? dialog->screen() : QGuiApplication::primaryScreen();
    if (screen && at.y() < screen->geometry().top())
        at.setY(over.bottom() + gap);
    move(at);
    show();
    raise();
}

void KeyboardPanel::setPage(Page page)
{
    m_page = page;
    layOutKeys();
    // The cursor on the page's first key, after the tabs.
    m_cursor = keyboard::kPageCount;
    m_pressed = -1;
    update();
}

QString KeyboardPanel::cursorKey() const
{
    return m_cursor >= 0 && m_cursor < int(m_keys.size()) ? m_keys[size_t(m_cursor)].text : QString();
}

bool KeyboardPanel::event(QEvent* event)
{
    if (const platform::PadEvent* pad = platform::PadEvent::from(event)) {
        event->accept();
        if (pad->isPress())
            padPressed(pad->button()); // OK may close the dialog and this panel
        return true;
    }
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        touched(static_cast<QTouchEvent*>(event)); // OK may close the dialog and this panel
        return true;
    default:
        return DesignedWindow::event(event);
    }
}

// As the mouse does: the key a finger goes down on, pressed when it comes
// up there.
void KeyboardPanel::touched(QTouchEvent* touch)
{
    touch->accept();
    if (touch->points().isEmpty())
        return;
    const int at = keyAt(platform::toDesigned(this, touch->points().constFirst().position()));
    switch (touch->type()) {
    case QEvent::TouchBegin:
        m_pressed = at;
        if (at >= 0)
            m_cursor = at;
        update();
        return;
    case QEvent::TouchEnd: {
        const int pressed = std::exchange(m_pressed, -1);
        update();
        if (pressed >= 0 && at == pressed)
            press(m_keys[size_t(pressed)]);
        return;
    }
    case QEvent::TouchCancel:
        m_pressed = -1;
        update();
        return;
    default:
        return;
    }
}

QRect KeyboardPanel::keyRect(const QString& text) const
{
    for (const Key& key : m_keys)
        if (key.text == text)
            return platform::fromDesigned(platform::windowScale(this), key.rect);
    return {};
}

void KeyboardPanel::padPressed(platform::PadButton button)
{
    using platform::PadButton;
    switch (button) {
    case PadButton::A:
        if (m_cursor >= 0 && m_cursor < int(m_keys.size()))
            press(m_keys[size_t(m_cursor)]); // OK may close the dialog and this panel
        return;
    case PadButton::B:
        emit closeRequested();
        return;
    case PadButton::LeftShoulder:
        setPage(keyboard::nextPage(m_page, -1));
        return;
    case PadButton::RightShoulder:
        setPage(keyboard::nextPage(m_page, 1));
        return;
    case PadButton::Up:
        moveCursor(0, -1);
        return;
    case PadButton::Down:
        moveCursor(0, 1);
        return;
    case PadButton::Left:
        moveCursor(-1, 0);
        return;
    case PadButton::Right:
        moveCursor(1, 0);
        return;
    default:
        return;
    }
}

// To the nearest key whose centre lies that way, nearness along the way
// counting a third of nearness across it; at an edge the cursor stays.
void KeyboardPanel::moveCursor(int dx, int dy)
{
    const QPointF from = centreOf(m_keys[size_t(m_cursor)].rect);
    int best = -1;
    double bestScore = std::numeric_limits<double>::max();
    for (int i = 0; i < int(m_keys.size()); ++i) {
        const QPointF delta = centreOf(m_keys[size_t(i)].rect) - from;
        const double along = dx * delta.x() + dy * delta.y();
        const double across = std::abs(dx != 0 ? delta.y() : delta.x());
        if (along < 1.0)
            continue;
        const double score = along + 3.0 * across;
        if (score < bestScore) {
            bestScore = score;
            best = i;
        }
    }
    if (best >= 0) {
        m_cursor = best;
        update();
    }
}

void KeyboardPanel::press(const Key& key)
{
    if (!m_target)
        return;
    switch (key.action) {
    case Action::Type:
        typeText(key.text);
        return;
    case Action::Space:
        typeText(QStringLiteral(" "));
        return;
    case Action::Backspace:
        if (std::exchange(m_overProposal, false))
            m_target->selectAll();
        m_target->backspace();
        return;
    case Action::Dakuten:
        voice(&keyboard::toggledDakuten);
        return;
    case Action::Handakuten:
        voice(&keyboard::toggledHandakuten);
        return;
    case Action::Tab: {
        // The tab keeps the cursor on itself.
        const int tab = int(key.tab);
        setPage(key.tab);
        m_cursor = tab;
        return;
    }
    case Action::Ok:
        emit okPressed();
        return;
    }
}

// As typed: over the proposal or the selection, within the length limit.
void KeyboardPanel::typeText(const QString& text)
{
    if (std::exchange(m_overProposal, false))
        m_target->selectAll();
    m_target->insert(text);
}

// The character before the cursor takes the mark (or loses it); nothing
// changes while text is selected or where the character takes none.
void KeyboardPanel::voice(QChar (*toggle)(QChar))
{
    const int at = m_target->cursorPosition();
    if (m_overProposal || m_target->hasSelectedText() || at == 0)
        return;
    const QChar changed = toggle(m_target->text().at(at - 1));
    if (changed.isNull())
        return;
    m_target->setSelection(at - 1, 1);
    m_target->insert(QString(changed));
}

int KeyboardPanel::keyAt(QPointF designed) const
{
    for (int i = 0; i < int(m_keys.size()); ++i)
        if (QRectF(m_keys[size_t(i)].rect).contains(designed))
            return i;
    return -1;
}

// A key is pressed when the button (or finger) comes up on the key it went
// down on, as a button is.
void KeyboardPanel::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = keyAt(platform::toDesigned(this, event->position()));
    if (m_pressed >= 0)
        m_cursor = m_pressed;
    update();
}

void KeyboardPanel::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    const int released = keyAt(platform::toDesigned(this, event->position()));
    const int pressed = m_pressed;
    m_pressed = -1;
    update();
    if (pressed >= 0 && released == pressed)
        press(m_keys[size_t(pressed)]); // OK may close the dialog and this panel
}

void KeyboardPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const double factor = platform::windowScale(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(kText);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < int(m_keys.size()); ++i) {
        const Key& key = m_keys[size_t(i)];
        const QRect area = platform::fromDesigned(factor, key.rect);
        const bool cursor = i == m_cursor;
        const bool activeTab = key.action == Action::Tab && key.tab == m_page;
        QColor face = cursor ? kCursor : activeTab ? kActiveTab : kFace;
        if (i == m_pressed)
            face = face.darker(120);
        painter.setPen(cursor || activeTab ? kCursor : kEdge);
        painter.setBrush(face);
        painter.drawRoundedRect(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5), 3 * factor, 3 * factor);
        const bool character = key.action == Action::Type;
        QFont font = platform::designFont(character ? platform::kGothic : platform::kPGothic, 12, !character);
        font.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * factor))));
        painter.setFont(font);
        painter.setPen(cursor ? QColor(Qt::white) : kText);
        painter.drawText(area, Qt::AlignCenter, key.text);
    }
}

} // namespace dialogs
