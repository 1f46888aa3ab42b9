#include "platform/toolkit/MessageBox.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QSpacerItem>

namespace platform {

void MsgBox(const QString& text, const QString& title, QWidget* parent)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    // A box sized to a short text would cut its own title in the title bar,
    // where the icon and the buttons take room too ("ﾊﾞｰｼﾞｮﾝ情報" showed as
    // "ﾊﾞｰｼﾞｮ"): the box is made wide enough for the whole title. Decorations
    // drawn for a Wayland window centre the title across the whole bar, so
    // the icon and the three buttons are counted on both sides of it.
    constexpr int kTitleBarExtras = 200;
    const int titleWidth = QFontMetrics(QGuiApplication::font()).horizontalAdvance(title) + kTitleBarExtras;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0,
                      1, grid->columnCount());
    }
    box.exec();
}

} // namespace platform
