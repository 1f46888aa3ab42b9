#include "dialogs/Form3.h"

#include "dialogs/KeyboardPanel.h"
#include "dialogs/ScreenSupport.h"
#include "platform/language/Language.h"
#include "platform/pad/PadEvent.h"
#include "platform/toolkit/InputSource.h"
#include "platform/toolkit/Fonts.h"
#include "platform/toolkit/Twips.h"
#include "platform/toolkit/WindowScale.h"
#include "state/GameState.h"
#include "state/SettingsStore.h"
#include "state/SettingsTable.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

// OK is the only way out: Escape and a close request do nothing.
Form3::Form3(QWidget* parent) : DesignedWindow(parent, dialogs::WindowKind::CaptionlessTool, QSize(419, 49))
{
    dialogs::setColours(this, Qt::white, Qt::black);
    const QFont font = platform::designFont(platform::kPGothic, 12);

    setAccessibleName(platform::translate("dialogs", "Name entry"));
    Label4 = new QLabel(QStringLiteral("彼の名前を入力してください"), this);
    Label4->setGeometry(0, 0, 217, 17);
    Label4->setFont(font);
    dialogs::setColours(Label4, Qt::white, Qt::black);

    // A real line edit, so that input methods compose into it.
    Text1 = new QLineEdit(this);
    Text1->setGeometry(208, 16, 145, 25);
    Text1->setFont(font);
    dialogs::setColours(Text1, Qt::white, Qt::black);

    Command2 = new QPushButton(QStringLiteral("OK"), this);
    Command2->setGeometry(368, 16, 41, 25);
    Command2->setFont(platform::designFont(platform::kPGothic, 9));
    // Enter in the text box is OK, as a player who has typed a name expects.
    // An input method takes the Enter that ends a conversion itself.
    Command2->setDefault(true);
    connect(Command2, &QPushButton::clicked, this, &Form3::Command2_Click);

    Picture1 = new QWidget(this);
    Picture1->setGeometry(56, 32, 17, 17);
    dialogs::setColours(Picture1, Qt::white, Qt::black);

    // Beside the text box, where the design leaves the row empty. Reached by
    // Tab after OK; a click leaves the focus in the text box.
    keyboardButton = new QPushButton(platform::translate("dialogs", "Keyboard"), this);
    keyboardButton->setGeometry(128, 16, 72, 25);
    keyboardButton->setFont(platform::designFont(platform::kPGothic, 9));
    keyboardButton->setAutoDefault(false);
    keyboardButton->setFocusPolicy(Qt::TabFocus);
    connect(keyboardButton, &QPushButton::clicked, this, &Form3::openKeyboard);
}

void Form3::openKeyboard()
{
    if (!m_keyboard) {
        m_keyboard = new dialogs::KeyboardPanel(Text1, this);
        // The keyboard's OK is the dialog's: the name goes the typed way.
        connect(m_keyboard, &dialogs::KeyboardPanel::okPressed, Command2, &QPushButton::click);
        connect(m_keyboard, &dialogs::KeyboardPanel::closeRequested, this, &Form3::closeKeyboard);
    }
    m_keyboard->openOver(this);
    Text1->setFocus(Qt::OtherFocusReason);
}

void Form3::closeKeyboard()
{
    if (m_keyboard)
        m_keyboard->hide();
    activateWindow();
    Text1->setFocus(Qt::OtherFocusReason);
}

// While the keyboard shows, the controller's buttons are its. Without it,
// A on the text box opens it (space there would type a space); the rest
// have their meaning in every window (the D-pad moves to OK, A presses it).
bool Form3::event(QEvent* event)
{
    const platform::PadEvent* pad = platform::PadEvent::from(event);
    if (!pad || !pad->isPress())
        return DesignedWindow::event(event);
    if (m_keyboard && m_keyboard->isVisible()) {
        event->accept();
        m_keyboard->padPressed(pad->button()); // OK may close this dialog
        return true;
    }
    if (pad->button() == platform::PadButton::A && focusWidget() == Text1) {
        event->accept();
        openKeyboard();
        return true;
    }
    // B has no cancel to press here: the name is chosen with OK only.
    return DesignedWindow::event(event);
}

void Form3::setTopLeftTwips(int topTwips, int leftTwips)
{
    const QPoint designed(platform::twips(leftTwips), platform::twips(topTwips));
    QWidget* opener = parentWidget() ? parentWidget()->window() : nullptr;
    const double factor = opener ? platform::windowScale(opener) : 1.0;
    const QPoint origin = opener ? platform::windowOrigin(opener) : QPoint();
    if (!opener || (factor == 1.0 && origin.isNull())) {
        move(designed);
        return;
    }
    // The place is designed against the opener's frame at its designed
    // size: over a scaled opener, its distance from the opener's client area
    // scales with it, so the box keeps its place over the scene.
    const QPoint client = opener->geometry().topLeft();
    const QPoint fromClient = designed - opener->frameGeometry().topLeft() - (client - opener->frameGeometry().topLeft());
    move(client + origin + (QPointF(fromClient) * factor).toPoint());
}

// Every white space counts as blank, not only the plain space: a player who
// types only full-width spaces (U+3000, what the space bar gives while a
// Japanese input method is on), tabs or no-break spaces has typed no name,
// and gets the hero's default name.
bool Form3::isBlankName(const QString& name)
{
    return name.trimmed().isEmpty();
}

void Form3::Command2_Click()
{
    // Text still being composed in an input method belongs to the name.
    if (QInputMethod* inputMethod = QGuiApplication::inputMethod())
        inputMethod->commit();

    const settings::TextKey& row = Text1Tag == QLatin1String("1") ? settings::kCharaNm : settings::kCharaNm2;
    QString name = Text1->text();
    if (isBlankName(name))
        name = QString::fromUtf16(row.fallback);

    Module1::state.*row.member = name;
    SettingsStore::WriteValue(QString::fromLatin1(row.key), name);
    accept();
}

void Form3::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The prompt names the box to a screen reader: it is set after
    // construction, so named here, before the focus comes.
    Text1->setAccessibleName(Label4->text());
    // The proposed name is selected: typing replaces it, OK keeps it.
    Text1->setFocus(Qt::OtherFocusReason);
    Text1->selectAll();
    // A player on a controller has no keyboard at hand: the on-screen one
    // opens with the dialog, once the dialog stands where it shows.
    if (platform::lastInputSource() == platform::InputSource::Pad)
        QTimer::singleShot(0, this, [this] {
            if (isVisible())
                openKeyboard();
        });
}

void Form3::hideEvent(QHideEvent* event)
{
    if (m_keyboard)
        m_keyboard->hide();
    DesignedWindow::hideEvent(event);
}
