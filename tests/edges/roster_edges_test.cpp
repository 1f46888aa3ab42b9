// A roster line of a thousand commas, given straight to the scene's command
// B: 1001 empty items, of which the 21 that fit are loaded as "no
// character", with warnings naming the line; the scene goes on.
#include "edges_fixture.h"

#include "platform/toolkit/PictureSurface.h"
#include "stage/SceneLayers.h"
#include "state/GameState.h"
#include "support/StageLines.h"

#include <QWidget>

#include <string>

using namespace edges_test;

namespace {

using RosterEdges = EdgesTest;

size_t countOf(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

TEST_F(RosterEdges, ThousandCommas)
{
    writeFile(QStringLiteral("img/ed03"), bmp24(200, 400, 0x204060));
    QWidget form;
    form.resize(605, 521);
    stage::SceneLayers scene(&form);
    const diag::Where where{QStringLiteral("dat/f02"), 9};
    support::runOnStage(scene, u"B,3", where);

    const QString line = QStringLiteral("B,") + QString(1000, u',');
    const std::string warnings = warningsOf([&] { support::runOnStage(scene, line, where); });
    EXPECT_EQ(countOf(warnings, "dat/f02 line 9: "), 22u) << warnings.substr(0, 600);
    EXPECT_NE(warnings.find("1001 characters listed, only the first 21 are loaded"), std::string::npos);
    EXPECT_EQ(countOf(warnings, "is not a character number; it shows nothing"), 21u);
    EXPECT_EQ(Module1::state.Roster_top, 20);
    for (int16_t entry : Module1::state.Roster)
        EXPECT_EQ(entry, 0);
    for (size_t i = 0; i < 21; ++i)
        EXPECT_EQ(scene.chara[i]->picture().type, platform::PictureType::None) << i;

    // The next roster line works as ever.
    EXPECT_EQ(warningsOf([&] { support::runOnStage(scene, u"B,3", where); }), "");
    EXPECT_EQ(Module1::state.Roster_top, 0);
    EXPECT_EQ(scene.chara[0]->picture().type, platform::PictureType::Bitmap);
    ASSERT_TRUE(support::runOnStage(scene, u"5,3", where));
    EXPECT_EQ(scene.main->image()->pixel(100, 200), gdi::RGB(0x20, 0x40, 0x60));
}

// Commas between numbers, more than fit: the first 21 are loaded.
TEST_F(RosterEdges, ThousandNumbers)
{
    writeFile(QStringLiteral("img/ed03"), bmp24(200, 400, 0x204060));
    QWidget form;
    form.resize(605, 521);
    stage::SceneLayers scene(&form);
    QStringList items;
    for (int i = 0; i < 1001; ++i)
        items << QStringLiteral("3");
    const std::string warnings =
        warningsOf([&] { support::runOnStage(scene, QStringLiteral("B,") + items.join(u','), {}); });
    EXPECT_NE(warnings.find("1001 characters listed, only the first 21 are loaded"), std::string::npos);
    EXPECT_EQ(Module1::state.Roster_top, 20);
    EXPECT_EQ(scene.chara[20]->picture().type, platform::PictureType::Bitmap);
    EXPECT_EQ(scene.chara[21]->picture().type, platform::PictureType::None);
}

} // namespace
