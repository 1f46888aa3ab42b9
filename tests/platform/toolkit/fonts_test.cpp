// The design's Japanese fonts stand in as IPA Gothic, sized in pixels.
#include "platform/toolkit/Fonts.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>

using namespace platform;

namespace {

class FontsTest : public ::testing::Test {
protected:
    void SetUp() override { installFontSubstitutes(); }
};

} // namespace

TEST_F(FontsTest, DesignNamesBecomeTheIpaFonts)
{
    EXPECT_EQ(QFontInfo(designFont(kGothic, 12)).family(), QStringLiteral("IPAGothic"));
    EXPECT_EQ(QFontInfo(designFont(kPGothic, 12)).family(), QStringLiteral("IPAPGothic"));
}

TEST_F(FontsTest, PointsAreTakenAt96Dpi)
{
    const struct {
        double points;
        int pixels;
    } cases[] = {{12, 16}, {14.25, 19}, {9.75, 13}, {15.75, 21}, {18, 24}, {9, 12}, {0, 1}, {-3, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        const QFont font = designFont(kPGothic, c.points);
        EXPECT_EQ(font.pixelSize(), c.pixels);
        EXPECT_FALSE(font.bold());
    }
    EXPECT_TRUE(designFont(kPGothic, 18, true).bold());
}

// The message window types into 16 x 18 pixel cells: a full-width character
// must advance exactly 16 pixels, a half-width one 8.
TEST_F(FontsTest, FixedGothicKeepsTheMessageCells)
{
    const QFontMetrics metrics(designFont(kGothic, 12));
    EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("あ")), 16);
    EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("漢")), 16);
    EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("A")), 8);
    EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("ロウェン")), 64);
    EXPECT_LE(metrics.height(), 18);
}
