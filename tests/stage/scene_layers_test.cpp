// The scene surfaces and commands 3, 4, 5-7 and A on the real surfaces, with
// pictures written into a temporary program folder: every case of the
// scene's edge-case list, pixel for pixel.
#include "scene_rules.h"
#include "stage_fixture.h"

#include "effects/DrawEffect.h"
#include "platform/toolkit/PictureSurface.h"
#include "support/Problems.h"

#include <QAbstractEventDispatcher>
#include <QEvent>
#include <QFile>
#include <QLabel>

using namespace stage_test;
using platform::PictureType;

namespace {

// Runs each script line on a live window whose picture files come from known pixel formulas. A
// test then states the expected scene as a rule of x and y, so a failure names the wrong pixels
// rather than a differing reference image.
class SceneLayersTest : public StageTest {
protected:
    void SetUp() override
    {
        // The base class makes the program folder that the pictures are written into, so its SetUp
        // has to come first.
        StageTest::SetUp();
        writeAllPictures();
    }

    ::testing::AssertionResult mainShows(const PixelRule& rule) { return regionIs(main(), kMainArea, rule); }
};

TEST_F(SceneLayersTest, SurfacesStartInTheirDesignedState)
{
    EXPECT_EQ(main()->parentWidget(), m_form.get());
    EXPECT_EQ(main()->pos(), QPoint(0, 0));
    EXPECT_EQ(main()->size(), QSize(604, 400));
    // The frame takes four pixels off each dimension. A 600 x 400 picture therefore fits in width
    // but loses rows 396 to 399, which is why main is compared over kMainArea and the offscreen
    // surfaces over 400 rows.
    EXPECT_EQ(main()->clientSize(), QSize(600, 396));
    EXPECT_TRUE(main()->isVisible());
    EXPECT_TRUE(mainShows(solid(kBlack)));

    struct Expected {
        const platform::PictureSurface* surface;
        QSize size;
        COLORREF color;
    };
    std::vector<Expected> offscreen{{scene().back, {600, 400}, kBlack},
                                    {scene().view, {600, 400}, kWhite},
                                    {scene().work, {600, 400}, kBlack}};
    // Figure surfaces are one slot wide and start white, so a picture narrower than 200 has white
    // beside it.
    for (const auto* chara : scene().chara)
        offscreen.push_back({chara, {200, 400}, kWhite});
    for (const Expected& e : offscreen) {
        // Asserted, not expected, because the lines below dereference the pointer.
        ASSERT_NE(e.surface, nullptr);
        EXPECT_FALSE(e.surface->isVisible());
        EXPECT_EQ(e.surface->clientSize(), e.size);
        EXPECT_EQ(e.surface->picture().type, PictureType::None);
        EXPECT_TRUE(regionIs(e.surface, QRect(QPoint(0, 0), e.size), solid(e.color)));
    }
    EXPECT_EQ(scene().Overlay_mode, 0);
}

TEST_F(SceneLayersTest, BackgroundIsLoadedAndCopiedToMain)
{
    run(QStringLiteral("3,12"));
    EXPECT_TRUE(mainShows(background(12)));
    EXPECT_TRUE(regionIs(scene().back, QRect(0, 0, 600, 400), background(12)));
    // Copied to main and read, the background is still held once: the
    // surface's image and its picture share their pixels.
    const gdi::Bitmap& kept = *scene().back->image();
    // Compares addresses, not contents: two equal copies would fail here. constBits is used
    // because bits would detach a shared QImage and so break the very sharing under test.
    EXPECT_EQ(kept.image().constBits(), std::as_const(*scene().back->picture().bitmap).image().constBits());
}

TEST_F(SceneLayersTest, SmallerBackgroundShowsBlackAroundIt)
{
    run(QStringLiteral("3,5"));
    EXPECT_TRUE(mainShows(within(QRect(0, 0, 300, 200), background(5), solid(kBlack))));
}

TEST_F(SceneLayersTest, BlackOutThenBackgroundAgain)
{
    // 3,-1 then 4,0: the background loaded before the black-out returns.
    run(QStringLiteral("3,12"));
    run(QStringLiteral("3,-1"));
    EXPECT_TRUE(mainShows(solid(kBlack)));
    // The black-out touches main and leaves back alone; 4,0 can restore the scene without naming
    // the background again.
    EXPECT_TRUE(regionIs(scene().back, QRect(0, 0, 600, 400), background(12)));
    run(QStringLiteral("4,0"));
    EXPECT_TRUE(mainShows(background(12)));
}

TEST_F(SceneLayersTest, WhiteSceneThenEmptyLeftSlotShowsTheBackgroundStrip)
{
    run(QStringLiteral("3,12"));
    run(QStringLiteral("3,0"));
    EXPECT_TRUE(mainShows(solid(kWhite)));
    run(QStringLiteral("5,0"));
    // An empty slot is still redrawn from back, but just its own 200 columns. Columns 200 to 599
    // keep the white of 3,0, which shows that the command does not recompose the whole scene.
    EXPECT_TRUE(mainShows(within(slot(0), background(12), solid(kWhite))));
}

TEST_F(SceneLayersTest, NegativeAndThreeDigitBackgroundNumbersNameTheirFiles)
{
    // The number is padded to two digits after the sign, so -2 reads back-02, while 123 is already
    // longer and reads back123.
    run(QStringLiteral("3,-2"));
    EXPECT_TRUE(mainShows(background(-2)));
    run(QStringLiteral("3,123"));
    EXPECT_TRUE(mainShows(background(123)));
}

TEST_F(SceneLayersTest, SecondCharacterOfTheLineIsNeverRead)
{
    // The command is the first character and its arguments start at the third, so any separator
    // would do as well as the comma.
    run(QStringLiteral("3x12"));
    EXPECT_TRUE(mainShows(background(12)));
}

TEST_F(SceneLayersTest, EventPictureReplacesFiguresAndBackgroundReturnsWithoutThem)
{
    run(QStringLiteral("3,12"));
    run(QStringLiteral("B,3"));
    run(QStringLiteral("5,3"));
    run(QStringLiteral("7,3"));
    run(QStringLiteral("4,7"));
    // Not laid over: view (white) with the picture at its own size, key
    // pixels and all.
    const PixelRule event7 = [](int x, int y) { return eventPixel(7, x, y); };
    EXPECT_TRUE(mainShows(within(QRect(0, 0, 300, 200), event7, solid(kWhite))));
    EXPECT_EQ(scene().Overlay_mode, 0);
    // The figures set by 5,3 and 7,3 are not drawn again: 4,0 copies back alone, and back never
    // held them.
    run(QStringLiteral("4,0"));
    EXPECT_TRUE(mainShows(background(12)));
}

TEST_F(SceneLayersTest, OverlaidEventPictureIsStretchedAndLetsTheBackgroundThrough)
{
    run(QStringLiteral("3,12"));
    run(QStringLiteral("4,-7"));
    EXPECT_EQ(scene().Overlay_mode, 1);
    // The 300 x 200 picture fills 600 x 400, so each picture pixel covers a 2 x 2 block: scene
    // pixels (150,150) and (151,151) both come from picture pixel (75,75).
    const PixelRule stretched = [](int x, int y) { return eventPixel(7, x / 2, y / 2); };
    EXPECT_TRUE(mainShows(masked(stretched, background(12))));
    // The spot 50..99 of the picture is 100..199 of the scene.
    EXPECT_EQ(pixelOf(main(), 150, 150), backgroundPixel(12, 150, 150));
    // The overlaid scene is composed on work, which still holds the result after it has been
    // copied to main.
    EXPECT_TRUE(regionIs(scene().work, kMainArea, masked(stretched, background(12))));
}

TEST_F(SceneLayersTest, RosterEntriesAndTheirPictureFiles)
{
    run(QStringLiteral("B,3,45,120"));
    const GameState& state = Module1::state;
    // Roster_top is the index of the last entry, not the count: three numbers give 2, and a single
    // number gives 0.
    EXPECT_EQ(state.Roster_top, 2);
    EXPECT_EQ(state.Roster[0], 3);
    EXPECT_EQ(state.Roster[1], 45);
    EXPECT_EQ(state.Roster[2], 120);
    // ed03, oa05 and fo20, each at the top left of its surface over white.
    EXPECT_TRUE(regionIs(scene().chara[0], QRect(0, 0, 200, 400), figurePixel));
    EXPECT_TRUE(regionIs(scene().chara[1], QRect(0, 0, 200, 400),
                         within(QRect(0, 0, 100, 400), narrowFigurePixel, solid(kWhite))));
    EXPECT_TRUE(regionIs(scene().chara[2], QRect(0, 0, 200, 400), secondFigurePixel));
    // Entry i of the roster is loaded into surface i, so a fourth surface stays empty after three
    // numbers.
    EXPECT_EQ(scene().chara[3]->picture().type, PictureType::None);
}

// What the event loop says when it is about to wait for the player or a
// timer; signalled here instead of waiting.
void eventLoopWaits()
{
    // Receivers living in this thread run before emit returns, so callers can check the effect on
    // the next line.
    emit QAbstractEventDispatcher::instance()->aboutToBlock();
}

TEST_F(SceneLayersTest, RosterPicturesAreLetGoWhileTheGameWaitsAndDecodedAgainWhenDrawn)
{
    run(QStringLiteral("3,12"));
    run(QStringLiteral("B,3,45"));
    // Nothing has been drawn from the roster yet, so the pictures are dropped even though they
    // were never used.
    eventLoopWaits();
    EXPECT_EQ(scene().chara[0]->picture().type, PictureType::None);
    EXPECT_EQ(scene().chara[1]->picture().type, PictureType::None);

    run(QStringLiteral("5,3"));
    // Drawing the figure needs its pixels, so the command decodes ed03 again from the file; the
    // slot must look as if the picture had never been let go.
    EXPECT_TRUE(mainShows(within(slot(0), masked(figurePixel, background(12)), background(12))));
    EXPECT_EQ(scene().chara[0]->picture().type, PictureType::Bitmap);
    // Drawn again within the same burst, it is not read again; the next wait
    // lets it go once more.
    QFile::remove(m_program->path() + QStringLiteral("/img/ed03"));
    // With the file gone, a second read would leave the right slot without its figure. A correct
    // mirror image proves that the picture decoded for 5,3 was used again.
    run(QStringLiteral("7,-3"));
    EXPECT_TRUE(mainShows(within(slot(2), masked(inSlot(2, mirrored(figurePixel, 200)), background(12)),
                                 within(slot(0), masked(figurePixel, background(12)), background(12)))));
    eventLoopWaits();
    EXPECT_EQ(scene().chara[0]->picture().type, PictureType::None);
}

TEST_F(SceneLayersTest, RosterPictureRemovedWhileTheGameWaitedIsReportedWithItsRosterLine)
{
    run(QStringLiteral("3,12"));
    run(QStringLiteral("B,3"));
    eventLoopWaits();
    QFile::remove(m_program->path() + QStringLiteral("/img/ed03"));
    const std::vector<diag::Diagnostic> problems = support::problemsOf([&] { run(QStringLiteral("5,3")); });
    // Exactly one report is required; the count is also checked before problems[0] is read.
    ASSERT_EQ(problems.size(), 1u) << support::describe(problems);
    EXPECT_TRUE(support::names(problems[0], QStringLiteral("ed03"))) << support::describe(problems);
    // where() is the position that run passes along with a line, so the late decoding has to
    // report a script position as well as the file.
    EXPECT_TRUE(support::names(problems[0], where().describe())) << support::describe(problems);
    // The slot shows the background strip alone.
    EXPECT_TRUE(mainShows(background(12)));
}

TEST_F(SceneLayersTest, NegativeRosterItemIsStoredAsItsAbsoluteValue)
{
    run(QStringLiteral("B,-45"));
    EXPECT_EQ(Module1::state.Roster_top, 0);
    EXPECT_EQ(Module1::state.Roster[0], 45);
    // A width of 100 identifies oa05, so the file is looked up by the absolute value too, not by
    // -45.
    EXPECT_EQ(scene().chara[0]->picture().width(), 100);
}

TEST_F(SceneLayersTest, FigureInTheCentreSlotIsStretchedToTheSlot)
{
    run(QStringLiteral("3,12"));
    run(QStringLiteral("B,3,45,120"));
    run(QStringLiteral("6,45"));
    // oa05 is 100 wide: drawn at 200 x 400, every column twice.
    const PixelRule doubled = [](int x, int y) { return narrowFigurePixel(x / 2, y); };
    EXPECT_TRUE(mainShows(within(slot(1), masked(inSlot(1, doubled), background(12)), background(12))));
}

TEST_F(SceneLayersTest, MirroredNarrowFigureShowsItsLeftHalfDoubled)
{
    run(QStringLiteral("3,12"));
    run(QStringLiteral("B,3,45,120"));
    run(QStringLiteral("6,-45"));
    // Drawn 100 wide; the mirror image, 200 columns ending at column 99,
    // puts picture column k / 2 at column 99 - k.
    const PixelRule halfMirror = [](int x, int y) { return narrowFigurePixel((99 - x) / 2, y); };
    // The right half of the slot, scene columns 300 to 399, gets no figure pixels and shows the
    // background.
    const PixelRule expected = within(QRect(200, 0, 100, 400), masked(inSlot(1, halfMirror), background(12)),
                                      background(12));
    EXPECT_TRUE(mainShows(expected));
}

TEST_F(SceneLayersTest, MirroredFullWidthFigureIsItsExactMirrorImage)
{
    run(QStringLiteral("3,12"));
    run(QStringLiteral("B,3"));
    run(QStringLiteral("7,-3"));
    // The mirroring is done in slot coordinates and then moved: scene column 400 takes picture
    // column 199, and column 599 takes column 0.
    const PixelRule figure = inSlot(2, mirrored(figurePixel, 200));
    EXPECT_TRUE(mainShows(within(slot(2), masked(figure, background(12)), background(12))));
}

TEST_F(SceneLayersTest, EnclosedKeySpotOfAFigureShowsTheBackground)
{
    run(QStringLiteral("3,12"));
    run(QStringLiteral("B,3"));
    run(QStringLiteral("5,3"));
    EXPECT_TRUE(mainShows(within(slot(0), masked(figurePixel, background(12)), background(12))));
    const QPoint spot = kFigureSpot.center();
    // Checked against the fixture's formulas directly, so this does not depend on how masked and
    // within combine the rules.
    EXPECT_EQ(pixelOf(main(), spot.x(), spot.y()), backgroundPixel(12, spot.x(), spot.y()));
    // A point in the figure's body on the spot's top row, so a whole row let through by mistake
    // would be caught.
    const QPoint body(kFigureBody.left() + 5, kFigureSpot.top());
    EXPECT_EQ(pixelOf(main(), body.x(), body.y()), figurePixel(body.x(), body.y()));
}

TEST_F(SceneLayersTest, FigureZeroEmptiesTheSlotAndLeavesTheOthers)
{
    run(QStringLiteral("3,12"));
    run(QStringLiteral("B,3,120"));
    run(QStringLiteral("5,3"));
    // The centre slot is filled first, so that 6,0 has a figure to remove and not just an empty
    // slot to leave empty.
    run(QStringLiteral("6,3"));
    run(QStringLiteral("7,120"));
    run(QStringLiteral("6,0"));
    const PixelRule left = masked(figurePixel, background(12));
    const PixelRule right = masked(inSlot(2, secondFigurePixel), background(12));
    EXPECT_TRUE(mainShows(within(slot(0), left, within(slot(2), right, background(12)))));
}

TEST_F(SceneLayersTest, NumberMissingFromTheRosterTakesTheSurfaceAfterIt)
{
    run(QStringLiteral("3,12"));
    run(QStringLiteral("B,3,45,120"));
    // The search for 99 runs past entries 0 to 2 and ends at surface 3. That one was never loaded,
    // so the slot gets the background strip and nothing over it.
    run(QStringLiteral("6,99"));
    EXPECT_TRUE(mainShows(background(12)));
}

TEST_F(SceneLayersTest, NumberMissingFromTheRosterShowsAnOlderLongerRostersFigure)
{
    run(QStringLiteral("3,12"));
    run(QStringLiteral("B,120,120,120,3"));
    // The shorter roster overwrites entries 0 to 2 and leaves entry 3 and its surface as the
    // longer one set them. The search for 99 again ends at surface 3, which now holds ed03.
    run(QStringLiteral("B,3,45,120"));
    run(QStringLiteral("6,99"));
    EXPECT_EQ(Module1::state.Roster[3], 3);
    EXPECT_TRUE(mainShows(within(slot(1), masked(inSlot(1, figurePixel), background(12)), background(12))));
}

TEST_F(SceneLayersTest, FigureOverAnEventPictureShowsTheBackgroundStripUnderIt)
{
    run(QStringLiteral("3,12"));
    run(QStringLiteral("B,3"));
    run(QStringLiteral("4,8"));
    run(QStringLiteral("7,3"));
    const PixelRule event8 = [](int x, int y) { return eventPixel(8, x, y); };
    // The strip under a figure comes from back, not from what main shows, so the event picture
    // disappears across the whole right slot and survives in the other two.
    const PixelRule strip = masked(inSlot(2, figurePixel), background(12));
    EXPECT_TRUE(mainShows(within(slot(2), strip, event8)));
}

TEST_F(SceneLayersTest, FigureBeforeAnyRosterInANewWindowDrawsOnlyTheStrip)
{
    // The roster outlives the window; the new window's surfaces are empty.
    run(QStringLiteral("B,3"));
    rebuildWindow();
    // Without the surviving entry the number 3 would simply be missing from the roster, which is a
    // different case.
    ASSERT_EQ(Module1::state.Roster[0], 3);
    run(QStringLiteral("3,12"));
    run(QStringLiteral("4,8"));
    // The number is found at entry 0, but surface 0 of the new window has no picture, so the slot
    // is cleared to the background and no figure follows.
    run(QStringLiteral("5,3"));
    const PixelRule event8 = [](int x, int y) { return eventPixel(8, x, y); };
    EXPECT_TRUE(mainShows(within(slot(0), background(12), event8)));
}

TEST_F(SceneLayersTest, FigureBeforeTheFirstBackgroundDrawsOnBlack)
{
    run(QStringLiteral("B,3"));
    run(QStringLiteral("6,3"));
    // back starts black, so the key pixels of the figure let black through.
    EXPECT_TRUE(mainShows(within(slot(1), masked(inSlot(1, figurePixel), solid(kBlack)), solid(kBlack))));
}

TEST_F(SceneLayersTest, IconFigureIsNeverMirrored)
{
    run(QStringLiteral("3,12"));
    run(QStringLiteral("B,7"));
    ASSERT_EQ(scene().chara[0]->picture().type, PictureType::Icon);
    // Mirrored: at its own size, the way round it was drawn.
    run(QStringLiteral("6,-7"));
    // The icon's own coordinates are moved by one slot and not scaled.
    const QRect square = kIconSquare.translated(200, 0);
    EXPECT_TRUE(mainShows(within(square, solid(kIconColor), background(12))));
    // Not mirrored: copied at the slot's size, 200 x 400, so the square
    // covers columns 25..124 and rows 100..299 of the slot.
    run(QStringLiteral("6,7"));
    // The scale is 200 / 32 = 6.25 across and 400 / 32 = 12.5 down, so slot column 25 is icon
    // column 4 and slot row 100 is icon row 8. The three points lie inside the square, to its
    // right and above it.
    EXPECT_EQ(pixelOf(main(), 200 + 75, 200), kIconColor);
    EXPECT_EQ(pixelOf(main(), 200 + 150, 200), backgroundPixel(12, 350, 200));
    EXPECT_EQ(pixelOf(main(), 200 + 75, 50), backgroundPixel(12, 275, 50));
    EXPECT_TRUE(regionIs(main(), QRect(0, 0, 200, 396), background(12)));
    EXPECT_TRUE(regionIs(main(), QRect(400, 0, 200, 396), background(12)));
}

TEST_F(SceneLayersTest, BlackOutEmptiesTheMessageWindowAndKeepsTheOffscreenPictures)
{
    run(QStringLiteral("3,12"));
    run(QStringLiteral("B,3"));
    run(QStringLiteral("4,8"));
    run(QStringLiteral("9,1,A,text"));
    ASSERT_EQ(message().msg0->text(), QStringLiteral("A"));
    // Lines run earlier may have pumped, so the count starts again just before the command under
    // test.
    m_pumps = 0;
    EXPECT_TRUE(run(QStringLiteral("A")));
    EXPECT_EQ(m_pumps, 1);
    EXPECT_TRUE(mainShows(solid(kBlack)));
    EXPECT_EQ(message().msg0->text(), QString());
    EXPECT_TRUE(regionIs(message().msg1, QRect(0, 0, 569, 81), solid(kWhite)));
    EXPECT_TRUE(regionIs(scene().back, QRect(0, 0, 600, 400), background(12)));
    EXPECT_EQ(scene().view->picture().type, PictureType::Bitmap);
    // The fixture's pump counts and returns without entering the event loop, so no wait has let
    // the roster picture go.
    EXPECT_EQ(scene().chara[0]->picture().type, PictureType::Bitmap);
}

TEST_F(SceneLayersTest, OnlyFigureCommandsAndBlackOutPump)
{
    // The lines run in this order in one window and build on each other: 5,3 and 7,-3 need the
    // roster that B,3 has loaded.
    const struct {
        const char* line;
        int pumps;
    } cases[] = {{"3,12", 0}, {"3,-1", 0}, {"3,0", 0}, {"4,8", 0}, {"4,-7", 0}, {"4,0", 0},
                 {"B,3", 0},  {"5,3", 1},  {"6,0", 1}, {"7,-3", 1}, {"A", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        m_pumps = 0;
        EXPECT_TRUE(run(QString::fromLatin1(c.line)));
        EXPECT_EQ(m_pumps, c.pumps);
    }
}

TEST_F(SceneLayersTest, ClosedWindowDuringTheFigurePumpIsReported)
{
    run(QStringLiteral("3,12"));
    // A false result stands for a window closed during the pump. The command has to pass it on as
    // its own result, so that the caller stops.
    m_pumpResult = [] { return false; };
    EXPECT_FALSE(run(QStringLiteral("5,0")));
    EXPECT_FALSE(run(QStringLiteral("A")));
}

// Records, at every paint of main, whether its kept image already holds the
// final scene.
class PaintWatcher : public QObject {
public:
    // Qt drops an event filter when the filter object is destroyed, so a watcher may be
    // shorter-lived than the surface it watches.
    explicit PaintWatcher(platform::PictureSurface* surface) : m_surface(surface)
    {
        surface->installEventFilter(this);
    }
    std::vector<QImage> painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter runs before the surface handles the paint, so this records the kept image
        // that the paint is about to show.
        if (watched == m_surface && event->type() == QEvent::Paint)
            painted.push_back(snapshot(m_surface));
        // False lets the event through, and the surface paints as usual.
        return false;
    }

private:
    platform::PictureSurface* m_surface;
};

TEST_F(SceneLayersTest, MainIsPaintedOnlyWithTheWholeComposedScene)
{
    run(QStringLiteral("3,12"));
    run(QStringLiteral("B,3,120"));
    run(QStringLiteral("5,3"));
    for (const char* line : {"4,-7", "6,-3", "7,120", "4,8", "5,0"}) {
        SCOPED_TRACE(line);
        // A new watcher for each line, so paints from the previous command are not compared with
        // this one's result.
        PaintWatcher watcher(main());
        run(QString::fromLatin1(line));
        // Without a recorded paint the loop below would check nothing and pass.
        ASSERT_FALSE(watcher.painted.empty());
        const QImage final = snapshot(main());
        // A paint between two drawing steps, such as the strip without its figure, would differ
        // from the final image.
        for (const QImage& seen : watcher.painted)
            EXPECT_TRUE(seen == final);
    }
}

} // namespace
