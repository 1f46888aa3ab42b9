#include "menus/Form4.h"

#include "script/Names.h"

#include "platform/toolkit/WindowScale.h"

#include "dialogs/Artwork.h"
#include "dialogs/PictureButton.h"
#include "dialogs/ScreenSupport.h"
#include "menus/MenuAccessible.h"
#include "platform/toolkit/Fonts.h"
#include "scenario/Form1.h"
#include "state/GameState.h"

#include <QPainter>
#include <QPointer>

#include <algorithm>

namespace {

const QColor kButtonBack(179, 139, 115);
constexpr int kChapterButtons = 5;

} // namespace

Form4::Form4(QWidget* parent) : DesignedWindow(parent, dialogs::WindowKind::CaptionlessDialog, QSize(300, 300))
{
    setBackground(dialogs::Artwork::titleArt());
    setAccessibleName(menus::chapterSelectName());

    const int tops[6] = {88, 120, 152, 184, 216, 264};
    for (int i = 0; i < 6; ++i) {
        // Buttons 0 to 4 start chapters 1 to 5, and say so as the chapter
        // title does; the last one leads back.
        const QString caption = i < kChapterButtons ? script::chapterCaption(int16_t(i + 1)) : QStringLiteral("BACK");
        auto* button = new dialogs::PictureButton(caption, this);
        button->setGeometry(8, tops[i], 285, 25);
        button->setFont(platform::designFont(platform::kPGothic, 12, true));
        button->setBackColor(kButtonBack);
        button->setCaptionColour(Qt::black);
        button->setVisible(i == 5);
        connect(button, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        Command1[i] = button;
    }

    ShowUnlockedChapters();
}

Form4::~Form4() = default;

// ReadProgress gives 0..5 whatever the store holds: a text that is not a
// number reads as 0 (nothing reached), one above 5 as 5 (the whole story).
// The clamp keeps the buttons in range even so.
void Form4::ShowUnlockedChapters()
{
    const int reached = std::clamp<int>(Module1::ReadProgress(), 0, kChapterButtons);
    for (int i = 0; i < reached; ++i)
        Command1[i]->show();
}

void Form4::Command1_Click(int index)
{
    if (index >= kChapterButtons) {
        done(QDialog::Accepted);
        return;
    }
    Module1::LoadSettings();
    Module1::state.Chapter_no = int16_t(index + 1);
    Module1::state.Replay_mode = 1;
    QPointer<Form4> alive(this);
    {
        Form1 game(this);
        game.exec();
    }
    if (alive)
        ShowUnlockedChapters();
}

// "BACK" is the way out; Escape does nothing, as on the other screens.
QAbstractButton* Form4::backButton() const
{
    return Command1[5];
}

