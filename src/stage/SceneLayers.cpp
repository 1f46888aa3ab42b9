// The scene surfaces and the commands that paint them: 3 background, 4 event
// picture, 5 to 7 figures, A black-out. Scenes with one picture over another
// are composed on `work` and reach `main` in one copy.
#include "stage/SceneLayers.h"

#include "effects/DrawEffect.h"
#include "platform/files/DataPath.h"
#include "platform/files/Picture.h"
#include "platform/toolkit/PictureSurface.h"
#include "script/Arguments.h"
#include "script/Names.h"
#include "stage/MessageWindow.h"

namespace stage {
namespace {

using script::negated;
using script::numberArgument;

constexpr gdi::COLORREF kBlack = gdi::RGB(0, 0, 0);
constexpr gdi::COLORREF kWhite = gdi::RGB(255, 255, 255);
constexpr int kSceneWidth = 600;
constexpr int kSceneHeight = 400;
constexpr int kSlotWidth = 200;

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

SceneLayers::SceneLayers(QWidget* form)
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

void SceneLayers::command3(QStringView line, const LineContext& where)
{
    const std::optional<int16_t> n = numberArgument(line, where);
    if (!n)
        return;
    if (*n == -1) {
        fillMain(main, kBlack);
        return;
    }
    if (*n == 0) {
        fillMain(main, kWhite);
        return;
    }
    const platform::Picture picture =
        platform::LoadPicture(platform::dataPath(script::backgroundName(*n).path()), where.describe());
    // A picture that cannot be read leaves the scene and the remembered
    // background as they were; LoadPicture has said why.
    if (picture.type == platform::PictureType::None)
        return;
    back->setPicture(picture);
    copyScene(main, back);
    main->refresh();
}

void SceneLayers::command4(QStringView line, const LineContext& where)
{
    const std::optional<int16_t> number = numberArgument(line, where);
    if (!number)
        return;
    const bool overlay = *number < 0;
    const std::optional<int16_t> n = overlay ? negated(*number, line, where) : number;
    if (!n)
        return;
    Overlay_mode = overlay ? 1 : 0;
    if (*n == 0) {
        copyScene(main, back);
        main->refresh();
        return;
    }
    const platform::Picture picture = platform::LoadPicture(platform::dataPath(script::eventPictureName(*n).path()), where.describe());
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

bool SceneLayers::commandFigure(QStringView line, const Pump& pump, const LineContext& where)
{
    const QChar digit = line.isEmpty() ? QChar() : line.front();
    if (digit < u'5' || digit > u'7') {
        diag::report({diag::Kind::ScriptLine, QStringLiteral("\"%1\" is no figure command; line skipped").arg(line.toString()), where});
        return true;
    }
    const std::optional<int16_t> number = numberArgument(line, where);
    if (!number)
        return true;
    const bool mirrored = *number < 0;
    const std::optional<int16_t> n = mirrored ? negated(*number, line, where) : number;
    if (!n)
        return true;

    const int x = (digit.unicode() - u'5') * kSlotWidth;
    copyScene(work, main);
    gdi::BitBlt(work->hDC(), x, 0, kSlotWidth, kSceneHeight, back->hDC(), x, 0, gdi::SRCCOPY);
    if (*n > 0) {
        const int16_t i = RosterIndexOf(*n);
        DrawEffect::DrawPictureMasked(work->hDC(), x, 0, mirrored ? -kSlotWidth : kSlotWidth, kSceneHeight,
                                      figurePicture(size_t(i)));
    }
    copyScene(main, work);
    main->refresh();
    return pump();
}

bool SceneLayers::commandA(MessageWindow& message, const Pump& pump)
{
    fillMain(main, kBlack);
    message.clearText();
    return pump();
}

} // namespace stage
