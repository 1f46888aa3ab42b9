// The backlog: what it keeps of the messages shown, and its view's ways of
// being scrolled and closed.
#include "platform/toolkit/Fonts.h"
#include "platform/toolkit/WindowScale.h"
#include "stage/Backlog.h"
#include "stage/BacklogView.h"

#include <QListWidget>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// The leading 1 is the same for each message; the tests here tell them apart by name and lines.
script::MessageText message(const QString& name, const QStringList& lines)
{
    return {1, name, lines};
}

TEST(Backlog, KeepsShownMessagesInOrderUpToItsLimit)
{
    stage::Backlog backlog;
    backlog.add(message(QStringLiteral("アキ"), {QStringLiteral("「一」"), QStringLiteral("二行目")}));
    backlog.add(message({}, {QStringLiteral("地の文"), {}}));
    // Nothing to read again: no name and blank lines only.
    backlog.add(message({}, {QStringLiteral("  "), {}}));
    // An ASSERT, because the entries are indexed next and a short list would be read past its end.
    ASSERT_EQ(backlog.entries().size(), 2u);
    // The name is set off by a colon and the lines are joined by blanks. Without a name there is
    // no colon, and an empty line leaves no trailing blank.
    EXPECT_EQ(backlog.entries()[0].spoken(), QStringLiteral("アキ: 「一」 二行目"));
    EXPECT_EQ(backlog.entries()[1].spoken(), QStringLiteral("地の文"));

    // With two entries already there, adding a full limit's worth pushes out exactly those two, so
    // the first one left is "0" and the last is the limit less one.
    for (size_t i = 0; i < stage::Backlog::kMostKept; ++i)
        backlog.add(message({}, {QString::number(i)}));
    ASSERT_EQ(backlog.entries().size(), stage::Backlog::kMostKept);
    EXPECT_EQ(backlog.entries().front().lines, QStringList{QStringLiteral("0")});
    EXPECT_EQ(backlog.entries().back().lines, QStringList{QString::number(stage::Backlog::kMostKept - 1)});
}

class BacklogViewTest : public ::testing::Test {
protected:
    // The form is shown and the events are processed before a test starts, so that the list has
    // its final layout and scroll range. The form is the view's parent and deletes it.
    void SetUp() override
    {
        platform::installFontSubstitutes();
        m_form.resize(605, 521);
        m_view = new stage::BacklogView(&m_form);
        for (int i = 0; i < 40; ++i)
            m_backlog.add(message(QStringLiteral("話者%1").arg(i), {QStringLiteral("%1 行目").arg(i)}));
        m_form.show();
        m_view->open(m_backlog);
        QCoreApplication::processEvents();
    }
    // Sends one wheel event straight to the viewport, where a scroll area receives it. 120 is one
    // notch of an ordinary wheel; a negative value turns it down, towards the newest.
    void wheel(int delta)
    {
        QWheelEvent event(QPointF(20, 20), QPointF(20, 20), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(m_view->list()->viewport(), &event);
    }

    QWidget m_form;
    stage::Backlog m_backlog;
    stage::BacklogView* m_view = nullptr;
};

TEST_F(BacklogViewTest, OpensAtTheNewestAndScrollsBack)
{
    QListWidget* list = m_view->list();
    ASSERT_EQ(list->count(), 40);
    EXPECT_EQ(list->currentRow(), 39);
    const QScrollBar* bar = list->verticalScrollBar();
    EXPECT_EQ(bar->value(), bar->maximum());
    // Without this the check before it would prove nothing, as a list that fits its sheet has
    // value and maximum both at 0.
    EXPECT_GT(bar->maximum(), 0);
    QTest::keyClick(list, Qt::Key_Home);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(bar->value(), 0);
    QTest::keyClick(list, Qt::Key_PageDown);
    EXPECT_GT(list->currentRow(), 1);
    QTest::keyClick(list, Qt::Key_End);
    EXPECT_EQ(list->currentRow(), 39);
}

TEST_F(BacklogViewTest, WheelDownPastTheNewestEscapeAndClicksAskToClose)
{
    // The view only asks to be closed. Nothing here answers the signal, so the view stays open and
    // each way can be tried in turn against a running count.
    QSignalSpy close(m_view, &stage::BacklogView::closeRequested);
    wheel(-120); // already at the newest
    EXPECT_EQ(close.count(), 1);
    wheel(120); // back up: it stays
    EXPECT_EQ(close.count(), 1);
    QTest::keyClick(m_view->list(), Qt::Key_Escape);
    EXPECT_EQ(close.count(), 2);
    QTest::mouseClick(m_view->list()->viewport(), Qt::RightButton, {}, QPoint(50, 50));
    EXPECT_EQ(close.count(), 3);
    // A left click on the list reads; outside it, on the veil, it closes.
    QTest::mouseClick(m_view->list()->viewport(), Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(close.count(), 3);
    // The click goes to the view itself, at a point above the list.
    QTest::mouseClick(m_view, Qt::LeftButton, {}, QPoint(300, 10));
    EXPECT_EQ(close.count(), 4);
}

// At twice the scale the sheet and its rows are twice as large: the same
// messages fill the same part of it.
TEST_F(BacklogViewTest, ScalesWithItsWindow)
{
    // Both measures are taken at the designed scale, before anything changes.
    const QRect designed = m_view->list()->geometry();
    const int rowDesigned = m_view->list()->visualItemRect(m_view->list()->item(0)).height();
    platform::applyWindowScale(&m_form, 2.0);
    m_form.resize(1210, 1042);
    // Opened again once scale and size are set, so the sheet and its rows are laid out for the new
    // ones.
    m_view->open(m_backlog);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_view->list()->geometry(), QRect(designed.topLeft() * 2, designed.size() * 2));
    EXPECT_EQ(m_view->list()->visualItemRect(m_view->list()->item(0)).height(), rowDesigned * 2);
}

} // namespace
