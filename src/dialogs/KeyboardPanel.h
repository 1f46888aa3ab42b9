#pragma once
// The on-screen keyboard of the name entry: a panel in the game's look over
// the scene, above the name dialog, that types into the dialog's text box as
// the player's keyboard would (its length limit, its selection replaced).
// Three pages (hiragana, katakana, Latin letters and digits) on tabs, the
// kana pages with dakuten and handakuten keys, and backspace, space and OK.
// A game controller moves a cursor over the keys (the D-pad), presses the
// key under it (A), turns the pages (the shoulders) and closes the panel
// (B); the mouse and a finger press keys directly. The panel never takes the
// keyboard focus, so typing goes on into the text box while it shows.
// Laid out in designed pixels; shown at the name dialog's scale.

#include "dialogs/DesignedWindow.h"
#include "dialogs/KanaPages.h"
#include "platform/pad/PadEvent.h"

#include <QPointer>
#include <QRect>
#include <QString>

#include <vector>

class QLineEdit;
class QTouchEvent;

namespace dialogs {

class KeyboardPanel : public DesignedWindow {
    Q_OBJECT
public:
    static constexpr QSize kSize{336, 276};

    // Types into `target`; a child window of `dialog`.
    KeyboardPanel(QLineEdit* target, QWidget* dialog);

    // Shows the panel above `dialog` (below it when there is no room above),
    // with the cursor on the page's first key.
    void openOver(const QWidget* dialog);

    keyboard::Page page() const { return m_page; }
    void setPage(keyboard::Page page);
    // What the key under the cursor shows ("あ", "削除", "OK", a tab's name).
    QString cursorKey() const;
    // Where the key showing `text` on this page is, in the panel's own
    // pixels; empty when there is none.
    QRect keyRect(const QString& text) const;

    // A controller's button while the panel shows.
    void padPressed(platform::PadButton button);

signals:
    // The OK key: the name is done.
    void okPressed();
    // B: the panel is to close.
    void closeRequested();

protected:
    // A controller's buttons, should the window system make the panel the
    // window in front.
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum class Action { Type, Tab, Dakuten, Handakuten, Backspace, Space, Ok };
    struct Key {
        QRect rect; // designed pixels
        Action action;
        QString text;
        keyboard::Page tab = keyboard::Page::Hiragana;
    };

    void layOutKeys();
    void touched(QTouchEvent* touch);
    void press(const Key& key);
    void moveCursor(int dx, int dy);
    int keyAt(QPointF designed) const;
    void voice(QChar (*toggle)(QChar));

    void typeText(const QString& text);

    QPointer<QLineEdit> m_target;
    // The box's proposed name was selected when the panel opened: the first
    // key types over it, as the first key typed on a keyboard does, even if
    // the window system took the selection away meanwhile (the panel
    // showing can move the activation, and the box's selection with it).
    bool m_overProposal = false;
    keyboard::Page m_page = keyboard::Page::Hiragana;
    std::vector<Key> m_keys;
    int m_cursor = 0;
    int m_pressed = -1; // the key a pointer holds down
};

} // namespace dialogs
