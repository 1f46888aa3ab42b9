#include "stage/MessageReading.h"

#include "platform/toolkit/PictureSurface.h"
#include "script/MessageText.h"
#include "stage/MessageWindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QWidget>

namespace stage {
namespace {

// The text lives on the widget itself, so that the face Qt makes (and keeps)
// for it at the first question always reads the current one.
constexpr char kReadText[] = "arneliaReadText";

class ReadableText : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ReadableText(QWidget* widget) : QAccessibleWidget(widget, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name || kind == QAccessible::Value)
            return current();
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // It takes the focus only when the game gives it; Tab passes it by.
        state.focusable = true;
        state.readOnly = true;
        state.multiLine = true;
        return state;
    }

    // The text, for reading by character, word or line; nothing is selected
    // and the caret stands at the start.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        return current().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(current().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    QString current() const { return MessageReading::textOf(widget()); }
};

QAccessibleInterface* readableTextFactory(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && widget->property(kReadText).isValid())
        return new ReadableText(widget);
    return nullptr;
}

} // namespace

MessageReading::MessageReading(MessageWindow& window) : m_faces{window.msg1, static_cast<QWidget*>(window.msg0)}
{
    static const bool installed = [] {
        QAccessible::installFactory(readableTextFactory);
        return true;
    }();
    (void)installed;
    setText({});
    // A face Qt made for a part before it read this way (its accessibility
    // was on as the window was built) is let go, so that the next one asked
    // for is this one.
    for (QWidget* face : m_faces) {
        QAccessibleInterface* made = face ? QAccessible::queryAccessibleInterface(face) : nullptr;
        if (made && !dynamic_cast<ReadableText*>(made))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
    window.addShownListener([this](const script::MessageText& message, bool passedOver) {
        if (!passedOver)
            show(script::readableMessage(message.name, message.lines));
    });
    window.addEmptiedListener([this] { setText({}); });
    if (m_faces[0])
        m_faces[0]->window()->installEventFilter(this);
}

bool MessageReading::eventFilter(QObject* watched, QEvent* event)
{
    auto* form = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::FocusIn && form && form->hasFocus() && !text().isEmpty()) {
        if (QWidget* face = m_lastFace ? m_lastFace : m_faces[0])
            face->setFocus(Qt::OtherFocusReason);
    }
    return false;
}

QString MessageReading::text() const
{
    return textOf(m_faces[0]);
}

void MessageReading::announce(const QString& text)
{
    show(text);
}

QString MessageReading::textOf(const QWidget* widget)
{
    return widget ? widget->property(kReadText).toString() : QString();
}

void MessageReading::setText(const QString& text)
{
    for (QWidget* face : m_faces) {
        if (face)
            face->setProperty(kReadText, text);
    }
}

void MessageReading::show(const QString& text)
{
    QWidget* next = QApplication::focusWidget() == m_faces[0] ? m_faces[1] : m_faces[0];
    if (!next)
        return;
    const QString before = textOf(next);
    setText(text);
    if (QAccessible::isActive()) {
        QAccessibleEvent named(next, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
        QAccessibleTextUpdateEvent changed(next, 0, before, text);
        QAccessible::updateAccessibility(&changed);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        QAccessibleAnnouncementEvent announced(next, text);
        QAccessible::updateAccessibility(&announced);
#endif
    }
    // The name first, then the focus: what the focus comes to is read with
    // its new name.
    m_lastFace = next;
    if (next->window()->isActiveWindow())
        next->setFocus(Qt::OtherFocusReason);
}

} // namespace stage
