#include "platform/speech/SpokenFocus.h"

#include "platform/language/Language.h"
#include "platform/speech/Speech.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace platform {
namespace {

constexpr char kSpokenElsewhere[] = "arneliaSpokenElsewhere";

bool spokenElsewhere(const QWidget* widget)
{
    return widget && widget->property(kSpokenElsewhere).toBool();
}

QString accessibleName(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name).trimmed() : widget->accessibleName();
}

// A key that types (into a text box) is not the game's.
bool takesText(const QWidget* widget)
{
    return widget && widget->testAttribute(Qt::WA_InputMethodEnabled);
}

class SelfVoicingControls : public QObject {
public:
    explicit SelfVoicingControls(std::function<void(bool)> toggled) : m_toggled(std::move(toggled)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool toggleKey(QKeyEvent* key);
    void focusIn(QWidget* widget, Qt::FocusReason reason);
    void windowActivated(QWidget* window);

    std::function<void(bool)> m_toggled;
};

bool SelfVoicingControls::eventFilter(QObject* watched, QEvent* event)
{
    // An event reaches the filter once for every object it passes through;
    // only its first receiver, a widget, counts.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return toggleKey(static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
        focusIn(widget, static_cast<QFocusEvent*>(event)->reason());
        return false;
    case QEvent::WindowActivate:
        if (widget->isWindow())
            windowActivated(widget);
        return false;
    default:
        return false;
    }
}

// V with no modifier but Shift, anywhere but in a text box. The key is
// taken, so no window sees it; none of them did anything with it.
bool SelfVoicingControls::toggleKey(QKeyEvent* key)
{
    const Qt::KeyboardModifiers held = key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (key->key() != Qt::Key_V || held != Qt::NoModifier || takesText(QApplication::focusWidget()))
        return false;
    if (key->isAutoRepeat())
        return true;
    const bool on = !selfVoicing();
    if (on) {
        setSelfVoicing(true);
        speak(selfVoicingOnText(), Utterance::Interrupting);
    } else {
        speak(selfVoicingOffText(), Utterance::Interrupting);
        setSelfVoicing(false);
    }
    if (m_toggled)
        m_toggled(on);
    return true;
}

void SelfVoicingControls::focusIn(QWidget* widget, Qt::FocusReason reason)
{
    if (!selfVoicing() || spokenElsewhere(widget) || widget->isWindow())
        return;
    // Focus given as a window comes to the front follows the window's name.
    Utterance how = reason == Qt::ActiveWindowFocusReason ? Utterance::Queued : Utterance::Interrupting;
    for (const QString& text : spokenFocus(widget)) {
        speak(text, how);
        how = Utterance::Queued;
    }
}

void SelfVoicingControls::windowActivated(QWidget* window)
{
    if (!selfVoicing() || spokenElsewhere(window))
        return;
    QString name = accessibleName(window);
    if (name.isEmpty())
        name = window->windowTitle();
    speak(name, Utterance::Interrupting);
    // A message box says its text with its name.
    if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(window)) {
        if (face->role() == QAccessible::AlertMessage)
            speak(face->text(QAccessible::Value), Utterance::Queued);
    }
}

} // namespace

void installSelfVoicingControls(std::function<void(bool on)> toggled)
{
    static QPointer<SelfVoicingControls> installed;
    if (installed || !qApp)
        return;
    installed = new SelfVoicingControls(std::move(toggled));
    installed->setParent(qApp);
    qApp->installEventFilter(installed);
}

void markSpokenElsewhere(QWidget* widget)
{
    widget->setProperty(kSpokenElsewhere, true);
}

QStringList spokenFocus(QWidget* widget)
{
    const QString name = accessibleName(widget);
    if (name.isEmpty())
        return {};
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    if (button && button->isCheckable() && button->isChecked())
        return {name, platform::translate("speech", "selected")};
    return {name};
}

QString selfVoicingOnText()
{
    return platform::translate("speech", "Self-voicing on");
}

QString selfVoicingOffText()
{
    return platform::translate("speech", "Self-voicing off");
}

} // namespace platform
