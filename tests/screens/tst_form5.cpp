// The profile page: its labels, where they stand, that every line fits its
// column, and that only default names appear.

#include "platform/Fonts.h"
#include "screens/Form5.h"
#include "screens_fixture.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

// Qt Test runs the private slots in order, initTestCase() first and once. labelPlaces_data() isn't
// a test itself: it fills the table from which labelPlaces() is run once per row.
class TestForm5 : public support::ScreenTestCase {
    Q_OBJECT
private slots:
    // The fonts the game uses, so that widths are those the player sees.
    void initTestCase() { platform::installFontSubstitutes(); }

    void window();
    void labelPlaces_data();
    void labelPlaces();
    void everyLineFitsItsColumn();
    void defaultNamesOnly();
    void closeButton();
};

void TestForm5::window()
{
    Form5 page;
    QCOMPARE(page.size(), QSize(401, 501));
    QVERIFY(page.windowFlags() & Qt::FramelessWindowHint);
    // Qt::Tool shares its bits with other window types, so the type is cut out with the mask and
    // compared whole; a plain bit test would also accept a dialog.
    QCOMPARE(page.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    QCOMPARE(int(page.Label1.size()), 22);
}

void TestForm5::labelPlaces_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<bool>("empty");
    // Each pair is an index and a top. The indexes don't follow the order down the page:
    // Label1(10) at 192 is followed by Label1(20) at 208. Together the two lists name each index
    // from 0 to 21 once.
    const int hero[][2] = {{0, 48}, {1, 64}, {2, 80}, {6, 112}, {7, 128}, {8, 144}, {9, 176},
                           {10, 192}, {20, 208}, {21, 224}, {4, 240}, {5, 256}, {11, 288}, {13, 320}};
    const int sister[][2] = {{12, 304}, {14, 320}, {15, 336}, {18, 368}, {19, 384}, {3, 400}, {16, 416}, {17, 448}};
    for (const auto& [index, top] : hero)
        QTest::addRow("Label1(%d)", index) << index << 216 << top << (index == 11 || index == 13 || index == 21);
    for (const auto& [index, top] : sister)
        QTest::addRow("Label1(%d)", index) << index << 16 << top << false;
}

void TestForm5::labelPlaces()
{
    QFETCH(int, index);
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(bool, empty);
    Form5 page;
    QLabel* label = page.Label1[index];
    // Both columns end at the same right edge: 216 + 168 and 16 + 368 are both 384.
    QCOMPARE(label->geometry(), QRect(left, top, left == 216 ? 168 : 368, 12));
    QCOMPARE(label->text().isEmpty(), empty);
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(64, 64, 64));
    QVERIFY(!label->autoFillBackground());
}

void TestForm5::everyLineFitsItsColumn()
{
    Form5 page;
    int withText = 0;
    for (QLabel* label : page.Label1) {
        const QFontMetrics metrics(label->font());
        QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(), qPrintable(label->text()));
        // Only the ascent is held to the label's 12 pixels; the full line height of the font may
        // be more.
        QVERIFY(metrics.ascent() <= label->height());
        withText += label->text().isEmpty() ? 0 : 1;
    }
    // The 22 labels less the three empty ones, 11, 13 and 21.
    QCOMPARE(withText, 19);
}

void TestForm5::defaultNamesOnly()
{
    // Other names are put in the state and one in the settings file before the page is built, so a
    // page that read either would show them.
    Module1::state.Chara_nm = QStringLiteral("ユウト");
    Module1::state.Chara_nm2 = QStringLiteral("ミナ");
    m_settings->store("Chara_nm2", "ミナ");
    Form5 page;
    QCOMPARE(page.Label1[0]->text().left(4), QStringLiteral("ロウェン"));
    QCOMPARE(page.Label1[12]->text().left(3), QStringLiteral("リッカ"));
    // His family line names his younger sister by her default name.
    QVERIFY(page.Label1[10]->text().contains(QStringLiteral("妹のリッカ")));
    for (QLabel* label : page.Label1) {
        QVERIFY(!label->text().contains(QStringLiteral("ミナ")));
        QVERIFY(!label->text().contains(QStringLiteral("ユウト")));
    }
}

void TestForm5::closeButton()
{
    Form5 page;
    QCOMPARE(page.Command1->text(), QStringLiteral("CLOSE"));
    QCOMPARE(page.Command1->geometry(), QRect(136, 470, 129, 25));
    // exec() doesn't return until the page closes, so the click is queued first and delivered by
    // the event loop that exec() starts.
    QTimer::singleShot(0, &page, [&] { QTest::mouseClick(page.Command1, Qt::LeftButton); });
    QCOMPARE(page.exec(), int(QDialog::Accepted));
}

QTEST_MAIN(TestForm5)
#include "tst_form5.moc"
