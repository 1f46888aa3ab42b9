// The scene surfaces and the commands that paint them: 3 background, 4 event
// picture, 5 to 7 figures, A black-out, B the roster. Scenes with one picture
// over another are composed on `work` and reach `main` in one copy.
#include "stage/SceneLayers.h"

#include "effects/DrawEffect.h"
#include "platform/files/DataPath.h"
#include "platform/files/Picture.h"
#include "platform/toolkit/PictureSurface.h"
#include "stage/MessageWindow.h"
#include "state/GameState.h"

namespace stage {
namespace {

using gdi::kBlack;
using gdi::kWhite;

void copyScene(platform::PictureSurface* to, const platform::PictureSurface* from)
{
    gdi::BitBlt(to->hDC(), 0, 0, kSceneWidth, kSceneHeight, from->hDC(), 0, 0, gdi::SRCCOPY);
}

// Black-out and white-out: the scene shows the colour at main's next
// repaint, like any cleared surface.
void fillMain(platform::PictureSurface* main, gdi::COLORREF color)
{
    main->setBackColor(color);
    main->cls();
    main->update();
}

} // namespace

int16_t RosterIndexOf(int16_t n)
{
    return script::RosterIndexOf(Module1::state.Roster, Module1::state.Roster_top, n);
}

SceneLayers::SceneLayers(QWidget* form) : m_figures(chara)
{
    main = new platform::PictureSurface(form, QSize(kSceneWidth, 396), kBlack, platform::SurfaceBorder::Sunken2px);
    main->move(0, 0);
    // Off-screen surfaces have no parent: they are never shown, and the form
    // cannot delete them behind our back.
    const auto offscreen = [this](QSize size, gdi::COLORREF color) {
        m_offscreen.push_back(std::make_unique<platform::PictureSurface>(nullptr, size, color));
        return m_offscreen.back().get();
    };
    back = offscreen(QSize(kSceneWidth, kSceneHeight), kBlack);
    view = offscreen(QSize(kSceneWidth, kSceneHeight), kWhite);
    work = offscreen(QSize(kSceneWidth, kSceneHeight), kBlack);
    for (auto& surface : chara)
        surface = offscreen(QSize(kSlotWidth, kSceneHeight), kWhite);
}

SceneLayers::~SceneLayers() = default;

void SceneLayers::background(const script::Background& command, const diag::Where& where)
{
    switch (command.fill) {
    case script::Fill::Black:
        fillMain(main, kBlack);
        return;
    case script::Fill::White:
        fillMain(main, kWhite);
        return;
    case script::Fill::Picture:
        break;
    }
    const platform::Picture picture =
        platform::LoadPicture(platform::dataPath(script::backgroundName(command.picture).path()), where.describe());
    // A picture that cannot be read leaves the scene and the remembered
    // background as they were; LoadPicture has said why.
    if (picture.type == platform::PictureType::None)
        return;
    back->setPicture(picture);
    copyScene(main, back);
    main->refresh();
}

void SceneLayers::eventPicture(const script::EventPicture& command, const diag::Where& where)
{
    Overlay_mode = command.overlay ? 1 : 0;
    if (command.picture == 0) {
        copyScene(main, back);
        main->refresh();
        return;
    }
    const platform::Picture picture =
        platform::LoadPicture(platform::dataPath(script::eventPictureName(command.picture).path()), where.describe());
    // As with backgrounds: nothing is drawn, the scene stays.
    if (picture.type == platform::PictureType::None)
        return;
    view->setPicture(picture);
    if (Overlay_mode == 0) {
        copyScene(main, view);
    } else {
        copyScene(work, back);
        DrawEffect::DrawPictureMasked(work->hDC(), 0, 0, kSceneWidth, kSceneHeight, view->picture());
        copyScene(main, work);
    }
    main->refresh();
}

bool SceneLayers::figure(const script::Figure& command, const Pump& pump)
{
    const int x = command.slot * kSlotWidth;
    copyScene(work, main);
    gdi::BitBlt(work->hDC(), x, 0, kSlotWidth, kSceneHeight, back->hDC(), x, 0, gdi::SRCCOPY);
    if (command.character > 0) {
        const int16_t i = RosterIndexOf(command.character);
        DrawEffect::DrawPictureMasked(work->hDC(), x, 0, command.mirrored ? -kSlotWidth : kSlotWidth, kSceneHeight,
                                      figurePicture(size_t(i)));
    }
    copyScene(main, work);
    main->refresh();
    return pump();
}

bool SceneLayers::blackOut(MessageWindow& message, const Pump& pump)
{
    fillMain(main, kBlack);
    message.clearText();
    return pump();
}

void SceneLayers::loadRoster(const script::RosterLine& roster, const diag::Where& where)
{
    if (roster.cut)
        diag::report(*roster.cut);
    GameState& state = Module1::state;
    state.Roster_top = int16_t(roster.items.size() - 1);
    for (size_t i = 0; i < roster.items.size(); ++i) {
        const script::RosterItem& item = roster.items[i];
        if (!item.character) {
            diag::report(*item.problem);
            state.Roster[i] = 0;
            m_figures.set(i, {}, {});
            continue;
        }
        state.Roster[i] = *item.character;
        // A picture that cannot be read leaves the entry without a figure
        // rather than with the one an older roster put there.
        m_figures.set(i, platform::dataPath(script::figureName(*item.character).path()), where.describe());
    }
}

} // namespace stage
