/*
 * Asks a yes/no question in a fixed 240 x 64 box and turns the answer into the dialog's result:
 * accept() from yes, QDialog::Rejected from no. Clicking no and reject() end in the same done()
 * call, so a caller can tell the answers apart by that result alone.
 */
#include "dialogs/ResumeDialog.h"

#include "platform/language/Language.h"
#include "platform/toolkit/Fonts.h"

#include <QLabel>
#include <QPushButton>

namespace dialogs {
namespace {

constexpr QSize kSize(240, 64);

} // namespace

ResumeDialog::ResumeDialog(QWidget* parent) : DesignedWindow(parent, WindowKind::CaptionlessTool, kSize)
{
    setColours(this, Qt::white, Qt::black);
    const QFont font = platform::designFont(platform::kPGothic, 12);

    prompt = new QLabel(platform::translate("dialogs", "Resume where you left off?"), this);
    prompt->setGeometry(8, 6, kSize.width() - 16, 20);
    setAccessibleName(prompt->text());
    prompt->setFont(font);
    prompt->setAlignment(Qt::AlignCenter);
    setColours(prompt, Qt::white, Qt::black);

    yes = new QPushButton(platform::translate("dialogs", "Yes"), this);
    // The two buttons leave equal margins: 48 + 65 + 14 + 65 + 48 = 240.
    yes->setGeometry(48, 32, 65, 25);
    yes->setFont(font);
    yes->setDefault(true);
    yes->setAutoDefault(true);
    connect(yes, &QPushButton::clicked, this, &QDialog::accept);

    no = new QPushButton(platform::translate("dialogs", "No"), this);
    no->setGeometry(127, 32, 65, 25);
    no->setFont(font);
    // Keeps no from taking over as the default button when it gets the focus; yes holds that role
    // throughout.
    no->setAutoDefault(false);
    connect(no, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });

    // Over the middle of the game window, where the player is looking.
    if (parent) {
        const QRect over = parent->window()->frameGeometry();
        move(over.center() - QPoint(width() / 2, height() / 2));
    }
    yes->setFocus(Qt::OtherFocusReason);
}

QAbstractButton* ResumeDialog::backButton() const
{
    return no;
}

void ResumeDialog::reject()
{
    done(QDialog::Rejected);
}

} // namespace dialogs
