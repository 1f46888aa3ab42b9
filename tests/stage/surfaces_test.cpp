// What each surface holds after each scene command: a scene with a
// background, a roster, an event picture and a figure is set up, the command
// runs, and every surface is compared with what it held before.
#include "scene_rules.h"
#include "stage_fixture.h"

#include <optional>

using namespace stage_test;

namespace {

// SameAsMain expects work to match the case's main rule within kMainArea; Unchanged compares all
// 600 x 400 pixels with the snapshot taken before the command.
enum class Work { Unchanged, SameAsMain };

struct SurfaceCase {
    std::string name;
    QString line;
    PixelRule main;
    std::optional<PixelRule> back; // none: unchanged
    std::optional<PixelRule> view; // none: unchanged
    Work work = Work::Unchanged;
    int charaReplaced = 0; // chara(0) .. chara(n - 1) hold new pictures
};

const PixelRule kEvent8 = [](int x, int y) { return eventPixel(8, x, y); };
const PixelRule kEvent7OnWhite =
    within(QRect(0, 0, 300, 200), [](int x, int y) { return eventPixel(7, x, y); }, solid(kWhite));
// The scene the set-up leaves: event picture 8 with figure 3 in the left
// slot over the background strip.
const PixelRule kLeftFigure = masked(figurePixel, background(12));
// Rules are copied when composed, so kLeftFigure and kEvent8 have to be defined above this line.
const PixelRule kSceneBefore = within(slot(0), kLeftFigure, kEvent8);

std::vector<SurfaceCase> surfaceCases()
{
    // The 300 x 200 picture is doubled to fill the scene, so its key spot covers 100..199 both
    // ways. Main (150,150) reads picture pixel (75,75), finds the key and shows background 12
    // instead.
    const PixelRule overlay =
        masked([](int x, int y) { return eventPixel(7, x / 2, y / 2); }, background(12));
    // Figure cases expect the slot to be refilled from background 12 before the figure is laid on
    // it, so neither the event picture nor an earlier figure shows through the key; other slots
    // keep their pixels. In the mirrored case main column 440 is slot column 40 and takes figure
    // column 159, so its red is 159.
    return {
        {"BackgroundBlack", "3,-1", solid(kBlack), {}, {}},
        {"BackgroundWhite", "3,0", solid(kWhite), {}, {}},
        {"BackgroundPicture", "3,123", background(123), background(123), {}},
        {"EventPictureOff", "4,0", background(12), {}, {}},
        {"EventPicture", "4,7", kEvent7OnWhite, {}, kEvent7OnWhite},
        {"EventPictureOverlaid", "4,-7", overlay, {}, kEvent7OnWhite, Work::SameAsMain},
        {"FigureLeft", "5,120", within(slot(0), masked(secondFigurePixel, background(12)), kEvent8), {}, {},
         Work::SameAsMain},
        {"FigureCentre", "6,3",
         within(slot(1), masked(inSlot(1, figurePixel), background(12)), kSceneBefore), {}, {}, Work::SameAsMain},
        {"FigureRightMirrored", "7,-3",
         within(slot(2), masked(inSlot(2, mirrored(figurePixel, 200)), background(12)), kSceneBefore), {}, {},
         Work::SameAsMain},
        {"BlackOut", "A", solid(kBlack), {}, {}},
        {"Roster", "B,120,3", kSceneBefore, {}, {}, Work::Unchanged, 2},
    };
}

class SurfacesAfterCommand : public StageTest, public ::testing::WithParamInterface<SurfaceCase> {};

TEST_P(SurfacesAfterCommand, HoldWhatTheCommandLeaves)
{
    const SurfaceCase& c = GetParam();
    writeAllPictures();
    // The order matters: an event picture covers the whole of main, so the figure has to be placed
    // after it.
    for (const char* line : {"3,12", "B,3,120", "4,8", "5,3"})
        run(QString::fromLatin1(line));
    // A wrong starting scene ends the test here, as the comparisons below would otherwise blame
    // the command for it.
    ASSERT_TRUE(regionIs(main(), kMainArea, kSceneBefore));

    // These are taken after the set-up and before the command, and serve as the expectation
    // wherever a case names no rule.
    const QImage back = snapshot(scene().back);
    const QImage view = snapshot(scene().view);
    const QImage work = snapshot(scene().work);
    std::vector<QImage> chara;
    for (const auto* surface : scene().chara)
        chara.push_back(snapshot(surface));

    run(c.line);

    const QRect whole(0, 0, 600, 400);
    EXPECT_TRUE(regionIs(main(), kMainArea, c.main)) << "main";
    EXPECT_TRUE(c.back ? regionIs(scene().back, whole, *c.back) : sameImage(scene().back, back, whole)) << "back";
    EXPECT_TRUE(c.view ? regionIs(scene().view, whole, *c.view) : sameImage(scene().view, view, whole)) << "view";
    if (c.work == Work::SameAsMain)
        EXPECT_TRUE(regionIs(scene().work, kMainArea, c.main)) << "work";
    else
        EXPECT_TRUE(sameImage(scene().work, work, whole)) << "work";
    for (size_t i = 0; i < chara.size(); ++i) {
        const bool same = snapshot(scene().chara[i]) == chara[i];
        // Surfaces below charaReplaced must differ, the rest must be equal. Roster swaps 3,120 for
        // 120,3 so that both of its surfaces really change; repeating the same roster would fail
        // here.
        EXPECT_EQ(same, int(i) >= c.charaReplaced) << "chara(" << i << ")";
    }
}

// GoogleTest builds the test name from this, so case names must be unique and free of spaces and
// punctuation.
std::string caseName(const ::testing::TestParamInfo<SurfaceCase>& param)
{
    return param.param.name;
}

INSTANTIATE_TEST_SUITE_P(Stage, SurfacesAfterCommand, ::testing::ValuesIn(surfaceCases()), caseName);

} // namespace
