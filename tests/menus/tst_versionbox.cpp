// The version box: its text for a version, its title, and the box itself.

#include "menus/VersionBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

// Checks the version text on its own through a data table, then opens the real message box and
// reads it from inside its modal loop. Both halves meet in the text for 1.0.1, which the box must
// show too.
class TestVersionBox : public QObject {
    Q_OBJECT
private slots:
    void text_data();
    void text();
    void theBox();
};

void TestVersionBox::text_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("revision");
    QTest::addColumn<QString>("expected");
    // Only the major number is followed by a dot; minor and revision are joined without padding,
    // so 1, 0, 12 gives "1." + "0" + "12" = "1.012".
    QTest::newRow("1.0.1") << 1 << 0 << 1 << "アルネリア Ver.1.01";
    QTest::newRow("1.0.12") << 1 << 0 << 12 << "アルネリア Ver.1.012";
    QTest::newRow("1.2.0") << 1 << 2 << 0 << "アルネリア Ver.1.20";
    QTest::newRow("10.11.7") << 10 << 11 << 7 << "アルネリア Ver.10.117";
}

void TestVersionBox::text()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, revision);
    QTEST(menus::versionText({major, minor, revision}), "expected");
}

void TestVersionBox::theBox()
{
    QString text, title;
    int buttons = 0;
    // Starts as an icon the box must not have, so the NoIcon check passes only if the timer's code
    // read the box.
    QMessageBox::Icon icon = QMessageBox::Critical;
    // Queued before the box opens, because the box's own event loop has to run it; the click at
    // its end closes the box.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        text = box->text();
        title = box->windowTitle();
        icon = box->icon();
        buttons = int(box->buttons().size());
        box->buttons().first()->click();
    });
    menus::ShowVersionBox(nullptr);
    QCOMPARE(text, QStringLiteral("アルネリア Ver.1.01"));
    QCOMPARE(title, QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"));
    // Half-width katakana, then two ideographs.
    QCOMPARE(title, QString::fromUtf16(u"\uFF8A\uFF9E\uFF70\uFF7C\uFF9E\uFF6E\uFF9D\u60C5\u5831"));
    QCOMPARE(icon, QMessageBox::NoIcon);
    QCOMPARE(buttons, 1);
}

QTEST_MAIN(TestVersionBox)
#include "tst_versionbox.moc"
