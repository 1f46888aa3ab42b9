// The chapter select without playing: the buttons each stored progress
// shows, what loading leaves alone, and "BACK".

#include "menus/Form4.h"
#include "support/ScreensFixture.h"

#include <QPushButton>
#include <QTimer>
#include <QtTest>

class TestForm4 : public support::ScreenTestCase {
    Q_OBJECT
private slots:
    void layout();
    void buttonsForStoredProgress_data();
    void buttonsForStoredProgress();
    void showingNeverHides();
    void backCloses();
};

// The size and captions the design fixes; the buttons stand in one column
// of equal buttons, in index order from the top. Where exactly is left to
// the layout checks of every window.
void TestForm4::layout()
{
    // Nothing is stored here, yet the checks below cover all six buttons, since text and geometry
    // can be read from hidden ones too.
    Form4 chapters;
    QCOMPARE(chapters.size(), QSize(300, 300));
    QVERIFY(chapters.windowFlags() & Qt::FramelessWindowHint);
    const QStringList captions{"Chapter 1", "Chapter 2", "Chapter 3", "Chapter 4", "Epilogue", "BACK"};
    // Button 0 is the reference for left edge and size, while the vertical order is checked
    // against the previous button, which is why index 0 skips that step.
    const QPushButton* first = chapters.Command1[0];
    for (int i = 0; i < 6; ++i) {
        const QPushButton* button = chapters.Command1[i];
        QCOMPARE(button->text(), captions[i]);
        QCOMPARE(button->x(), first->x());
        QCOMPARE(button->size(), first->size());
        if (i > 0)
            QVERIFY(button->y() > chapters.Command1[i - 1]->y());
    }
}

// The flags follow the index order of Command1: four chapters, the epilogue, then BACK, which is
// shown in every row. A stored "3" therefore shows indexes 0 to 2 and 5.
void TestForm4::buttonsForStoredProgress_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QList<bool>>("buttons");
    QTest::newRow("absent") << "<absent>" << QList<bool>{false, false, false, false, false, true};
    QTest::newRow("0") << "0" << QList<bool>{false, false, false, false, false, true};
    QTest::newRow("1") << "1" << QList<bool>{true, false, false, false, false, true};
    QTest::newRow("2") << "2" << QList<bool>{true, true, false, false, false, true};
    QTest::newRow("3") << "3" << QList<bool>{true, true, true, false, false, true};
    QTest::newRow("4") << "4" << QList<bool>{true, true, true, true, false, true};
    QTest::newRow("5") << "5" << QList<bool>{true, true, true, true, true, true};
    // Edited files: above 5 is the finished story; no number is nothing reached.
    QTest::newRow("32767") << "32767" << QList<bool>{true, true, true, true, true, true};
    // Progress is a 16-bit number. 32767 is the largest that fits and counts as finished, while
    // 99999 does not fit and is treated like text that is no number.
    QTest::newRow("99999") << "99999" << QList<bool>{false, false, false, false, false, true};
    QTest::newRow("text") << "three" << QList<bool>{false, false, false, false, false, true};
    QTest::newRow("-1") << "-1" << QList<bool>{false, false, false, false, false, true};
}

void TestForm4::buttonsForStoredProgress()
{
    QFETCH(QString, stored);
    // The "<absent>" row writes no key at all, which is a different case from storing "0".
    if (stored != QLatin1String("<absent>"))
        m_settings->store("Chapter_no", stored);
    Module1::ResetNewGame();
    // A value unlike the stored one in all rows but "2" shows which source the window uses. With
    // "5" stored, buttons taken from GameState would stop at Chapter 2.
    Module1::state.Chapter_no = 2;
    // This is a copy, not a reference, so the comparisons below can notice a change made while the
    // window loads.
    const GameState before = Module1::state;
    Form4 chapters;
    QTEST(chapterButtonsShown(chapters), "buttons");
    // Showing the buttons leaves GameState as it was.
    QCOMPARE(Module1::state.Chapter_no, before.Chapter_no);
    QCOMPARE(Module1::state.Chara_nm, before.Chara_nm);
    QCOMPARE(Module1::state.Message_speed, before.Message_speed);
    QCOMPARE(Module1::state.Replay_mode, before.Replay_mode);
}

// ShowUnlockedChapters reads the store anew on each call but only adds buttons. Going from 4 to 1
// leaves four chapters showing, and going on to 5 adds the epilogue.
void TestForm4::showingNeverHides()
{
    m_settings->store("Chapter_no", "4");
    Form4 chapters;
    m_settings->store("Chapter_no", "1");
    chapters.ShowUnlockedChapters();
    QCOMPARE(chapterButtonsShown(chapters), (QList<bool>{true, true, true, true, false, true}));
    m_settings->store("Chapter_no", "5");
    chapters.ShowUnlockedChapters();
    QCOMPARE(chapterButtonsShown(chapters), (QList<bool>{true, true, true, true, true, true}));
}

void TestForm4::backCloses()
{
    m_settings->store("Chapter_no", "3");
    Form4 chapters;
    // exec blocks until the dialog ends, so the click is queued first and delivered once the
    // dialog's own loop runs.
    QTimer::singleShot(0, &chapters, [&] { QTest::mouseClick(chapters.Command1[5], Qt::LeftButton); });
    QCOMPARE(chapters.exec(), int(QDialog::Accepted));
    // Leaving by BACK must neither alter the stored progress nor set Replay_mode.
    QCOMPARE(m_settings->stored("Chapter_no"), QStringLiteral("3"));
    QCOMPARE(Module1::state.Replay_mode, int16_t(0));
}

QTEST_MAIN(TestForm4)
#include "tst_form4.moc"
