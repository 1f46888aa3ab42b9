#include "menus/Form0.h"

#include "platform/toolkit/InputSource.h"
#include "platform/toolkit/WindowScale.h"

#include "dialogs/Artwork.h"
#include "dialogs/ScreenSupport.h"
#include "effects/DrawEffect.h"
#include "menus/Form4.h"
#include "menus/Form5.h"
#include "menus/ItemPicture.h"
#include "menus/MenuAccessible.h"
#include "menus/VersionBox.h"
#include "scenario/Form1.h"
#include "state/GameState.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

using dialogs::Artwork::ItemLook;
using dialogs::Artwork::MenuItem;

// The title menu has no close box; only its end item ends the program.
Form0::Form0(QWidget* parent) : DesignedWindow(parent, dialogs::WindowKind::CaptionlessDialog, QSize(300, 300))
{
    setBackground(dialogs::Artwork::titleArt());
    setMouseTracking(true);
    menus::installMenuAccessibility();
    setAccessibleName(menus::titleMenuName());

    // Each item's size is its picture's.
    pic_new = makeItem(MenuItem::NewGame, QPoint(119, 114), &Form0::pic_new_Click);
    pic_load = makeItem(MenuItem::Continue, QPoint(119, 141), &Form0::pic_load_Click);
    pic_end = makeItem(MenuItem::End, QPoint(119, 177), &Form0::pic_end_Click);
    pic_info = makeItem(MenuItem::Version, QPoint(228, 281), &Form0::pic_info_Click);
    pic_aboutnn = makeItem(MenuItem::Profile, QPoint(0, 280), &Form0::pic_aboutnn_Click);
    pic_new[0]->show();
    pic_end[0]->show();
    pic_info[0]->show();

    Load();
}

// The items lose their focus as the window's children go; by then this is
// no Form0 to show highlights on.
Form0::~Form0()
{
    for (menus::ItemPicture* picture : findChildren<menus::ItemPicture*>())
        picture->disconnect(this);
}

Form0::Item Form0::makeItem(MenuItem item, QPoint topLeft, void (Form0::*click)())
{
    Item pictures{};
    const ItemLook looks[2] = {ItemLook::Normal, ItemLook::Highlighted};
    const QRect geometry(topLeft, dialogs::Artwork::menuItemSize(item));
    for (int i = 0; i < 2; ++i) {
        auto* picture = new menus::ItemPicture(dialogs::Artwork::menuItem(item, looks[i]), geometry, this);
        picture->setAccessibleName(art::itemCaption(item));
        picture->hide();
        connect(picture, &menus::ItemPicture::clicked, this, click);
        pictures[i] = picture;
    }
    // Created after index 0, the highlight lies above it. A move over either
    // picture shows the highlight and hides no other.
    menus::ItemPicture* highlight = pictures[1];
    for (menus::ItemPicture* picture : pictures) {
        connect(picture, &menus::ItemPicture::mouseMoved, this, [this, highlight] {
            highlight->show();
            m_pointerLit.insert(highlight);
        });
    }
    // The normal picture takes the focus; the highlight above it never does.
    pictures[0]->setFocusPolicy(Qt::TabFocus);
    highlight->setFocusPolicy(Qt::NoFocus);
    connect(pictures[0], &menus::ItemPicture::focusChanged, this,
            [this, highlight](bool focused) { focusHighlight(highlight, focused); });
    return pictures;
}

// The focused item shows its highlight while the window shows its focus (the
// player moves with keys or a pad); one the pointer lit stays lit when the
// focus moves on, as the design's hover rule keeps it.
void Form0::focusHighlight(menus::ItemPicture* highlight, bool focused)
{
    if (focused && platform::focusShown(this))
        highlight->show();
    else if (!m_pointerLit.contains(highlight))
        highlight->hide();
}

void Form0::Load()
{
    DrawEffect::Plain_mask = -1;
    DrawEffect::Mask_color = DrawEffect::kKeyColour;
    Module1::state.Chapter_no = Module1::ReadProgress();
    Module1::LoadSettings();
    showItemsForProgress();
}

// Shows continue from progress 1 and the profiles at 5. Nothing hides them
// again during the run, even when a new game has lowered the progress.
void Form0::showItemsForProgress()
{
    if (Module1::state.Chapter_no > 0)
        pic_load[0]->show();
    if (Module1::state.Chapter_no == Module1::kEpilogue)
        pic_aboutnn[0]->show();
}

void Form0::HideHighlights()
{
    for (const Item* item : {&pic_new, &pic_load, &pic_end, &pic_info, &pic_aboutnn})
        (*item)[1]->hide();
    m_pointerLit.clear();
}

void Form0::pic_new_Click()
{
    HideHighlights();
    Module1::ResetNewGame();
    QPointer<Form0> alive(this);
    {
        Form1 game(this);
        game.exec();
    }
    if (!alive)
        return;
    Module1::state.Chapter_no = Module1::ReadProgress();
    showItemsForProgress();
}

void Form0::pic_load_Click()
{
    HideHighlights();
    QPointer<Form0> alive(this);
    {
        Form4 chapters(this);
        chapters.exec();
    }
    if (!alive)
        return;
    Module1::state.Chapter_no = Module1::ReadProgress();
    if (Module1::state.Chapter_no == Module1::kEpilogue)
        pic_aboutnn[0]->show();
}

// Ends the program at once: the title menu's modal run returns to main,
// which returns. Nothing is stored.
void Form0::pic_end_Click()
{
    done(QDialog::Accepted);
}

void Form0::pic_info_Click()
{
    HideHighlights();
    menus::ShowVersionBox(this);
}

void Form0::pic_aboutnn_Click()
{
    HideHighlights();
    Form5 profiles(this);
    profiles.exec();
}

void Form0::mouseMoveEvent(QMouseEvent* event)
{
    // Moves over a visible item are taken by its picture; this one is over
    // the background. The focused item's highlight goes too, and the focus
    // shows again at the next key.
    HideHighlights();
    setAttribute(Qt::WA_KeyboardFocusChange, false);
    QDialog::mouseMoveEvent(event);
}
