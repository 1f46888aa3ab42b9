// The message window on the real widgets: its controls, the message layout,
// the cells characters are typed into, clipping, the names put in, and what
// is left on the text surface.
#include "message_fixture.h"
#include "scene_rules.h"
#include "stage_fixture.h"

#include "platform/toolkit/ClickLabel.h"
#include "platform/toolkit/Fonts.h"
#include "script/MessageText.h"

#include <QFontInfo>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

using namespace stage_test;

namespace {

class MessageWindowTest : public StageTest {
protected:
    // huki's left edge in the scene's own pixels (inside main's border).
    int balloonLeft() const { return message().huki->x() - 2; }
    const stage::MessageWindow& message() const { return *m_message; }
    stage::MessageWindow& message() { return *m_message; }
};

// Takes the colour from the widget's palette, not from painted pixels, so a hidden widget such as
// the next mark can be checked too.
QColor colorOf(const QWidget* widget, QPalette::ColorRole role)
{
    return widget->palette().color(role);
}

// Checks the window as it is before any message: places, colours, fonts, empty text, hidden marks
// and stacking order.
TEST_F(MessageWindowTest, ControlsStandInTheirPlacesWithTheirLooks)
{
    const stage::MessageWindow& m = message();
    EXPECT_EQ(m.Label2->geometry(), QRect(0, 400, 604, 121));
    EXPECT_EQ(colorOf(m.Label2, QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(m.Label2->frameShape(), QFrame::Box);
    EXPECT_EQ(m.Label2->lineWidth(), 1);

    EXPECT_EQ(m.msg0->geometry(), QRect(8, 408, 169, 25));
    EXPECT_EQ(colorOf(m.msg0, QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(colorOf(m.msg0, QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(m.msg0->font().family(), platform::kPGothic);
    EXPECT_EQ(m.msg0->font().pixelSize(), 19);
    EXPECT_TRUE(m.msg0->font().bold());
    EXPECT_EQ(m.msg0->text(), QString());
    EXPECT_EQ(m.msg0->textFormat(), Qt::PlainText);

    EXPECT_EQ(m.msg1->geometry(), QRect(8, 432, 569, 81));
    EXPECT_EQ(m.msg1->backColor(), kWhite);
    EXPECT_EQ(m.msg1->hDC()->textColor, RGB(64, 64, 64));
    EXPECT_EQ(m.msg1->hDC()->font.family(), platform::kGothic);
    EXPECT_EQ(m.msg1->hDC()->font.pixelSize(), 16);
    // family() above returns the family that was asked for, while QFontInfo returns the one really
    // used. A machine without this font fails here, before the pixel comparisons of the other
    // tests give puzzling results.
    EXPECT_EQ(QFontInfo(m.msg1->hDC()->font).family(), QStringLiteral("IPAGothic"));
    EXPECT_TRUE(regionIs(m.msg1, QRect(QPoint(0, 0), kTextSize), solid(kWhite)));

    EXPECT_EQ(m.lbl_Next->text(), QStringLiteral("▼"));
    EXPECT_EQ(m.lbl_Next->pos(), QPoint(580, 500));
    EXPECT_EQ(m.lbl_Next->size(), m.lbl_Next->sizeHint());
    EXPECT_EQ(colorOf(m.lbl_Next, QPalette::WindowText), QColor(33, 94, 218));
    EXPECT_FALSE(m.lbl_Next->autoFillBackground());
    EXPECT_EQ(m.lbl_Next->font().family(), platform::kPGothic);
    EXPECT_EQ(m.lbl_Next->font().pixelSize(), 16);
    EXPECT_TRUE(m.lbl_Next->font().bold());
    EXPECT_FALSE(m.lbl_Next->isVisible());

    // huki is a child of main, not of the form, so its position includes main's 2-pixel border.
    EXPECT_EQ(m.huki->parentWidget(), main());
    EXPECT_EQ(m.huki->geometry(), QRect(48 + 2, 364 + 2, 32, 32));
    EXPECT_FALSE(m.huki->isVisible());
    EXPECT_EQ(m.huki->pixmap().size(), QSize(32, 32));

    // The frame lies behind the name, the text and the next mark.
    for (const QWidget* part : {static_cast<const QWidget*>(m.msg0), static_cast<const QWidget*>(m.msg1)})
        EXPECT_EQ(m_form->childAt(part->geometry().center()), part);
    // The point lies below msg1, whose last row is 512, still inside the frame, which ends at row
    // 520, and left of the next mark at 580. Only the frame can be hit there.
    EXPECT_EQ(m_form->childAt(QPoint(300, 515)), m.Label2);
}

// One message and all that it must leave behind: balloon, name, inked lines, pump count and
// warning.
struct LayoutCase {
    std::string name;
    QString message;
    // Each position moves the balloon 200 pixels: 1 gives 10, 2 gives 210 and 9 gives 1610.
    // Position 0, also used when no position can be read, gives -190, which is wholly left of the
    // scene.
    int balloon;
    QString speaker;
    std::vector<bool> inkedLines; // lines 1.. that hold text; the rest stay white
    int pumps;                    // at speed 3: after the name, then once a line
    bool warns = false;           // one warning naming the script line
};

std::vector<LayoutCase> layoutCases()
{
    // An empty part after the name still counts as a line. "1,A,text," therefore has two lines and
    // three pumps: one after the name and one for each line. A message with no part after the name
    // pumps once.
    return {
        {"TwoLines", "1,A,line one,line two", 10, "A", {true, true}, 3},
        {"NoBalloonNoName", "0,,text", -190, "", {true}, 2},
        {"NameOnly", "2,B", 210, "B", {}, 1},
        {"EmptyFirstLine", "3,C,,second", 410, "C", {false, true}, 3},
        {"HeroNames", "1,＠,＊", 10, "ロウェン", {true}, 2},
        {"EmptyLastPart", "1,A,text,", 10, "A", {true, false}, 3},
        {"PositionBeyondTheScene", "9,D,x", 1610, "D", {true}, 2},
        // Chosen where the message is malformed:
        {"PositionNotADigit", "x,E,text", -190, "E", {true}, 2, true},
        {"FullWidthDigitIsNoPosition", "１,E,text", -190, "E", {true}, 2, true},
        {"ShorterThanThree", "2,", 210, "", {}, 1, true},
        {"OneCharacter", "3", 410, "", {}, 1, true},
        {"Empty", "", -190, "", {}, 1, true},
    };
}

// The base fixture is already a ::testing::Test, so the parameter comes in through
// WithParamInterface. TestWithParam would bring in a second Test base.
class MessageLayout : public MessageWindowTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(MessageLayout, BalloonNameAndLines)
{
    const LayoutCase& c = GetParam();
    // Starts the count at zero so that it covers this message alone.
    m_pumps = 0;
    ::testing::internal::CaptureStderr();
    // Malformed messages return true as well. A false result is kept for a window closed during a
    // pump, which would end the script.
    EXPECT_TRUE(message().ShowMessage(c.message, m_pump, where()));
    const std::string warnings = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(message().huki->isVisible());
    EXPECT_EQ(balloonLeft(), c.balloon);
    EXPECT_EQ(message().huki->y(), 364 + 2);
    EXPECT_EQ(message().msg0->text(), c.speaker);
    // Five lines are checked in every case, so text that lands on a line the case does not list is
    // caught as well.
    for (int line = 1; line <= 5; ++line) {
        // The size is tested first, so lines beyond the end of inkedLines count as white and the
        // vector is not read out of range.
        const bool inked = line <= int(c.inkedLines.size()) && c.inkedLines[size_t(line - 1)];
        EXPECT_EQ(inkIn(message().msg1, rowsOf(line)) > 0, inked) << "line " << line;
    }
    EXPECT_EQ(m_pumps, c.pumps);
    // Well-formed messages say nothing; malformed ones warn with the line.
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), c.warns ? 1 : 0) << warnings;
    if (c.warns) {
        EXPECT_NE(warnings.find("dat/f03 line 7"), std::string::npos) << warnings;
    }
}

// The test framework accepts only letters, digits and underscores here and needs every name to be
// different, so new rows in the table must keep to that.
std::string layoutName(const ::testing::TestParamInfo<LayoutCase>& param)
{
    return param.param.name;
}

INSTANTIATE_TEST_SUITE_P(Stage, MessageLayout, ::testing::ValuesIn(layoutCases()), layoutName);

// Four characters of mixed width and three further lines show that the step is 16 pixels across,
// whatever the glyph's own width, and 18 pixels down.
TEST_F(MessageWindowTest, EachCharacterHasItsOwnSixteenPixelCell)
{
    message().ShowMessage(QStringLiteral("1,A,あ■Aう,■,,■"), m_pump);
    const QString line1 = QStringLiteral("あ■Aう");
    for (int i = 0; i < line1.size(); ++i) {
        SCOPED_TRACE(i);
        // Character i starts at column 16 * i: the half-width A, at index 2, has columns 32 to 47.
        const QRect cell = cellOf(1, i);
        EXPECT_GT(inkIn(message().msg1, cell), 0);
        // The character alone in its cell, as drawn on its own.
        const auto alone = drawnAlone(line1.mid(i, 1), cell.left(), 0);
        EXPECT_TRUE(sameArea(message().msg1, alone.get(), cell));
    }
    // A half-width letter leaves the right half of its cell empty.
    EXPECT_EQ(inkIn(message().msg1, QRect(40, 0, 8, 18)), 0);
    // The letter's ink must end within the first 8 columns of its cell, 32 to 39.
    EXPECT_LE(inkBounds(message().msg1, cellOf(1, 2)).right(), 39);
    // Nothing beyond the four cells of line 1 on its rows.
    EXPECT_EQ(inkIn(message().msg1, QRect(64, 0, 505, 18)), 0);
    // Lines 2 and 4 at tops 18 and 54, line 3 empty.
    EXPECT_EQ(inkBounds(message().msg1, rowsOf(2)), QRect(2, 18 + 1, 12, 13));
    EXPECT_EQ(inkIn(message().msg1, rowsOf(3)), 0);
    EXPECT_EQ(inkBounds(message().msg1, rowsOf(4)), QRect(2, 54 + 1, 12, 13));
}

// Forty cells would need 640 pixels. The ink must stop at column 560 although the surface goes on
// to 568, so the limit is the text rectangle and not the edge of the surface.
TEST_F(MessageWindowTest, LongLineIsClippedAtColumn560)
{
    message().ShowMessage(QStringLiteral("1,A,") + QString(40, QChar(u'━')), m_pump);
    const QRect all(QPoint(0, 0), kTextSize);
    const QRect ink = inkBounds(message().msg1, all);
    EXPECT_EQ(ink.left(), 0);
    // 35 whole characters and the first column of the 36th.
    EXPECT_EQ(ink.right(), 560);
    EXPECT_GT(inkIn(message().msg1, QRect(560, 0, 1, 18)), 0);
    EXPECT_EQ(inkIn(message().msg1, QRect(561, 0, 8, 81)), 0);
}

TEST_F(MessageWindowTest, FifthLineShowsItsTopNinePixelsAndLaterLinesNothing)
{
    message().ShowMessage(QStringLiteral("1,A,┃,┃,┃,┃,┃,┃,┃"), m_pump);
    // "┃" fills rows 0..15 of its cell.
    for (int line = 1; line <= 4; ++line)
        EXPECT_EQ(inkBounds(message().msg1, rowsOf(line)).height(), 16) << line;
    const QRect fifth = inkBounds(message().msg1, QRect(0, 72, 569, 9));
    EXPECT_EQ(fifth.top(), 72);
    EXPECT_EQ(fifth.bottom(), 80);
    // The lines that cannot be seen are still typed and pumped, so all seven count beside the pump
    // after the name.
    EXPECT_EQ(m_pumps, 1 + 7);
}

// With the replacements in the other order, the "＊" that comes from the first hero's name would be
// left standing in the text.
TEST_F(MessageWindowTest, FirstHeroIsReplacedBeforeTheSecond)
{
    // "＠" gives "＊", which the second pass turns into the second hero.
    Module1::state.Chara_nm = QStringLiteral("＊");
    Module1::state.Chara_nm2 = QStringLiteral("リッカ");
    message().ShowMessage(QStringLiteral("1,＠,＠と＊"), m_pump);
    EXPECT_EQ(message().msg0->text(), QStringLiteral("リッカ"));
    const QString line = QStringLiteral("リッカとリッカ");
    for (int i = 0; i < line.size(); ++i) {
        const auto alone = drawnAlone(line.mid(i, 1), i * 16, 0);
        EXPECT_TRUE(sameArea(message().msg1, alone.get(), cellOf(1, i))) << i;
    }
    // The seven characters fill columns 0 to 111, and everything right of them must be white on
    // all rows.
    EXPECT_EQ(inkIn(message().msg1, QRect(int(line.size()) * 16, 0, 569 - int(line.size()) * 16, 81)), 0);
}

// The message is split at its commas before the names are put in. The other way round, "1,a,b,a,b"
// would give the name "a" and three lines.
TEST_F(MessageWindowTest, NameHoldingACommaStaysWhole)
{
    Module1::state.Chara_nm = QStringLiteral("a,b");
    m_pumps = 0;
    message().ShowMessage(QStringLiteral("1,＠,＠"), m_pump);
    EXPECT_EQ(message().msg0->text(), QStringLiteral("a,b"));
    // One line of three cells: a , b.
    EXPECT_EQ(m_pumps, 2);
    EXPECT_GT(inkIn(message().msg1, cellOf(1, 2)), 0);
    EXPECT_EQ(inkIn(message().msg1, rowsOf(2)), 0);
}

// Needs no window, since splitMessage gets both names as arguments and returns the parts without
// drawing.
TEST(SplitMessage, ReplacesOnlyTheExactMarks)
{
    // Half-width "@" and "*" are text, not marks.
    const script::MessageText text =
        script::splitMessage(QStringLiteral("2,@＠*,＊＊,x"), QStringLiteral("H"), QStringLiteral("S"));
    EXPECT_EQ(text.position, 2);
    EXPECT_EQ(text.name, QStringLiteral("@H*"));
    EXPECT_EQ(text.lines, (QStringList{QStringLiteral("SS"), QStringLiteral("x")}));
}

// A trip through the narrow code page would turn the letter into "?". The cell is therefore
// compared with both glyphs: it must match the accented letter and must differ from the question
// mark.
TEST_F(MessageWindowTest, CharacterWithoutANarrowFormIsStillShown)
{
    // An input method can give a name letters the narrow code page lacks.
    Module1::state.Chara_nm = QStringLiteral("Renée");
    message().ShowMessage(QStringLiteral("1,＠,＠"), m_pump);
    // The accented letter is at index 3 of the name, so its cell starts at column 48.
    const QRect cell = cellOf(1, 3);
    const auto accent = drawnAlone(QStringLiteral("é"), cell.left(), 0);
    const auto question = drawnAlone(QStringLiteral("?"), cell.left(), 0);
    EXPECT_TRUE(sameArea(message().msg1, accent.get(), cell));
    EXPECT_FALSE(sameArea(message().msg1, question.get(), cell));
}

// The emoji takes two UTF-16 units in a QString. Stepping by units would put "b" in the third
// cell, at column 32, while stepping by characters puts it in the second, at column 16.
TEST_F(MessageWindowTest, SurrogatePairTakesOneCell)
{
    message().ShowMessage(QStringLiteral("1,A,\U0001F600b"), m_pump);
    const auto letter = drawnAlone(QStringLiteral("b"), 16, 0);
    EXPECT_TRUE(sameArea(message().msg1, letter.get(), cellOf(1, 1)));
    EXPECT_EQ(inkIn(message().msg1, QRect(32, 0, 537, 81)), 0);
}

TEST_F(MessageWindowTest, MessagesAreDrawnOverWhatTheSurfaceHolds)
{
    message().ShowMessage(QStringLiteral("1,A,■"), m_pump);
    message().ShowMessage(QStringLiteral("2,B,,■"), m_pump);
    EXPECT_EQ(message().msg0->text(), QStringLiteral("B"));
    EXPECT_EQ(balloonLeft(), 210);
    EXPECT_GT(inkIn(message().msg1, cellOf(1, 0)), 0);
    EXPECT_GT(inkIn(message().msg1, cellOf(2, 0)), 0);
}

// The two ways of clearing differ in the marks: clearText leaves the balloon and the next mark
// showing, while clearForRun hides both.
TEST_F(MessageWindowTest, ClearingEmptiesNameAndTextAndARunHidesTheMarks)
{
    message().ShowMessage(QStringLiteral("1,A,text"), m_pump);
    message().lbl_Next->show();
    message().clearText();
    EXPECT_EQ(message().msg0->text(), QString());
    EXPECT_TRUE(regionIs(message().msg1, QRect(QPoint(0, 0), kTextSize), solid(kWhite)));
    EXPECT_TRUE(message().huki->isVisible());
    EXPECT_TRUE(message().lbl_Next->isVisible());

    // Fills the name and the text again so that clearForRun has something to remove. Both marks
    // are still visible from the first half.
    message().ShowMessage(QStringLiteral("1,A,text"), m_pump);
    message().clearForRun();
    EXPECT_EQ(message().msg0->text(), QString());
    EXPECT_TRUE(regionIs(message().msg1, QRect(QPoint(0, 0), kTextSize), solid(kWhite)));
    EXPECT_FALSE(message().huki->isVisible());
    EXPECT_FALSE(message().lbl_Next->isVisible());
}

TEST_F(MessageWindowTest, NextMarkReportsAClickOnlyWhenPressedAndReleasedOnIt)
{
    platform::ClickLabel* next = message().lbl_Next;
    next->show();
    // The spy adds up over the whole test, so a count that stays at 1 shows that the later presses
    // gave no signal.
    QSignalSpy clicks(next, &platform::ClickLabel::clicked);
    QTest::mouseClick(next, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
    QTest::mouseClick(next, Qt::RightButton);
    EXPECT_EQ(clicks.count(), 1);
    // Released outside: the player changed their mind.
    QTest::mousePress(next, Qt::LeftButton);
    // The release goes to the same widget but at a point 20 pixels past its right edge, as happens
    // when the mouse is dragged off while the button is held.
    QTest::mouseRelease(next, Qt::LeftButton, {}, QPoint(next->width() + 20, 2));
    EXPECT_EQ(clicks.count(), 1);
}

// The connected slot runs inside the label's own mouse handler and deletes the label there. The
// handler must therefore not touch the label once it has emitted clicked.
TEST_F(MessageWindowTest, NextMarkClickMayDeleteTheMark)
{
    QPointer<platform::ClickLabel> next = message().lbl_Next;
    next->show();
    QObject::connect(next, &platform::ClickLabel::clicked, next, [next] { delete next.data(); });
    QTest::mouseClick(next, Qt::LeftButton);
    // QPointer turns null when its object is destroyed, which proves that the slot ran.
    EXPECT_TRUE(next.isNull());
}

} // namespace
