// The profile page: its labels, the two columns they form, and that only
// default names appear. That every line fits its box is checked with the
// layout of every window.

#include "menus/Form5.h"
#include "support/ScreensFixture.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <algorithm>

class TestForm5 : public support::ScreenTestCase {
    Q_OBJECT
private slots:

    void window();
    void labelColumns_data();
    void labelColumns();
    void nineteenLinesOfText();
    void defaultNamesOnly();
    void closeButton();
};

void TestForm5::window()
{
    Form5 page;
    QCOMPARE(page.size(), QSize(401, 501));
    QVERIFY(page.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(page.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    QCOMPARE(int(page.Label1.size()), 22);
}

void TestForm5::labelColumns_data()
{
    QTest::addColumn<QList<int>>("column"); // top to bottom
    QTest::addColumn<QList<int>>("empty");
    QTest::newRow("first hero") << QList<int>{0, 1, 2, 6, 7, 8, 9, 10, 20, 21, 4, 5, 11, 13} << QList<int>{11, 13, 21};
    QTest::newRow("second hero") << QList<int>{12, 14, 15, 18, 19, 3, 16, 17} << QList<int>{};
}

// Each profile is a column of one left edge and width, read top to bottom
// in the order the design gives; the second hero's lines stand below the
// first hero's, in the wider column on the left.
void TestForm5::labelColumns()
{
    QFETCH(QList<int>, column);
    QFETCH(QList<int>, empty);
    Form5 page;
    const QLabel* top = page.Label1[column.first()];
    for (int i = 0; i < column.size(); ++i) {
        const QLabel* label = page.Label1[column[i]];
        QCOMPARE(label->x(), top->x());
        QCOMPARE(label->width(), top->width());
        QCOMPARE(label->height(), 12);
        if (i > 0)
            QVERIFY(label->y() > page.Label1[column[i - 1]]->y());
        QCOMPARE(label->text().isEmpty(), empty.contains(column[i]));
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(64, 64, 64));
        QVERIFY(!label->autoFillBackground());
    }
    const QLabel* firstHeroLast = page.Label1[5];
    const QLabel* secondHeroFirst = page.Label1[12];
    QVERIFY(secondHeroFirst->y() > firstHeroLast->y());
    QVERIFY(secondHeroFirst->x() < page.Label1[0]->x());
    QVERIFY(secondHeroFirst->width() > page.Label1[0]->width());
}

void TestForm5::nineteenLinesOfText()
{
    Form5 page;
    const auto withText = std::count_if(page.Label1.begin(), page.Label1.end(),
                                        [](const QLabel* label) { return !label->text().isEmpty(); });
    QCOMPARE(int(withText), 19);
}

void TestForm5::defaultNamesOnly()
{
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
    QTimer::singleShot(0, &page, [&] { QTest::mouseClick(page.Command1, Qt::LeftButton); });
    QCOMPARE(page.exec(), int(QDialog::Accepted));
}

QTEST_MAIN(TestForm5)
#include "tst_form5.moc"
