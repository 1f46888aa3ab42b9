/*
 * Checks how a problem is put into words and which collector receives it. The text leads with as
 * much of the place as is known, and a report reaches the innermost living collector alone, so the
 * outer one hears again once the inner is gone.
 */
#include "diagnostics/Diagnostic.h"

#include <gtest/gtest.h>

namespace {

TEST(DiagnosticTest, DescribesItsPlaceBeforeWhatWasFound)
{
    const diag::Diagnostic onLine{diag::Kind::ScriptNumber, QStringLiteral("no number"), {QStringLiteral("dat/f02"), 14}};
    const diag::Diagnostic inFile{diag::Kind::PictureCutShort, QStringLiteral("cut short"), {QStringLiteral("img/back03")}};
    const diag::Diagnostic nowhere{diag::Kind::SoundDevice, QStringLiteral("silent")};
    EXPECT_EQ(onLine.describe(), QStringLiteral("dat/f02 line 14: no number"));
    EXPECT_EQ(inFile.describe(), QStringLiteral("img/back03: cut short"));
    EXPECT_EQ(nowhere.describe(), QStringLiteral("silent"));
}

TEST(DiagnosticTest, ACollectorTakesWhatIsReportedWhileItLivesAndNestsInAnother)
{
    diag::Collector outer;
    {
        diag::Collector inner;
        diag::report({diag::Kind::Font, QStringLiteral("a")});
        // One call may carry several problems, each counted under its own kind.
        diag::report({{diag::Kind::Font, QStringLiteral("b")}, {diag::Kind::Drawing, QStringLiteral("c")}});
        EXPECT_EQ(inner.count(diag::Kind::Font), 2);
        EXPECT_TRUE(inner.has(diag::Kind::Drawing));
        EXPECT_FALSE(inner.has(diag::Kind::SoundDevice));
    }
    EXPECT_TRUE(outer.problems().empty());
    diag::report({diag::Kind::SoundDevice, QStringLiteral("d")});
    // A wrong size must stop the test, since the next line indexes the first element.
    ASSERT_EQ(outer.problems().size(), 1u);
    EXPECT_EQ(outer.problems()[0].what, QStringLiteral("d"));
}

} // namespace
