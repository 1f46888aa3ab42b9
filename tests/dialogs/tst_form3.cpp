// The name entry dialog: the name it stores for each hero, blanks and the
// default names, text from an input method, and its layout.

#include "dialogs/Form3.h"
#include "support/ScreensFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

// Drives the name dialog through its own widgets, then compares what it left in two places:
// Module1::state and the settings store. Text1Tag selects the hero, so a test sets it before
// pressing OK: "1" writes Chara_nm, and the other values tried here write Chara_nm2. A function
// ending in _data supplies the rows on which Qt Test runs the function it is named after. Where a
// test calls exec, it queues the input on a zero timer beforehand, because exec does not return
// until the dialog closes.
class TestForm3 : public support::ScreenTestCase {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each data row. It takes the
    // place of the base class's slot, so the base part has to be called by name. Module1::state is
    // shared by the tests, hence the reset each time.
    void init()
    {
        ScreenTestCase::init();
        Module1::ResetNewGame();
    }

    void layout();
    void positionFromTwips();
    void storesTheName_data();
    void storesTheName();
    void blankNames_data();
    void blankNames();
    void composedTextIsStoredExactly();
    void onlyOkCloses();
    void enterIsOk();
};

void TestForm3::layout()
{
    Form3 dialog;
    QCOMPARE(dialog.size(), QSize(419, 49));
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    // The window type is a value within the flag bits, not a single bit, so it is masked out and
    // compared whole.
    QCOMPARE(dialog.windowFlags() & Qt::WindowType_Mask, Qt::Tool); // kept out of the task bar
    QCOMPARE(dialog.palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(dialog.Label4->text(), QStringLiteral("彼の名前を入力してください"));
    QCOMPARE(dialog.Command2->text(), QStringLiteral("OK"));
    // The prompt above, the text box below it to the right, OK after the box.
    QVERIFY(dialog.Text1->y() > dialog.Label4->y());
    QVERIFY(dialog.Command2->x() >= dialog.Text1->x() + dialog.Text1->width());
    QCOMPARE(dialog.Command2->y(), dialog.Text1->y());
}

void TestForm3::positionFromTwips()
{
    Form3 dialog;
    // The top comes first and the left second, the reverse of QPoint. At 15 twips to a pixel, 3015
    // / 15 gives x = 201 and 1500 / 15 gives y = 100.
    dialog.setTopLeftTwips(1500, 3015);
    QCOMPARE(dialog.pos(), QPoint(201, 100));
}

void TestForm3::storesTheName_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::newRow("first hero") << "1" << "ユウト" << "Chara_nm" << "ユウト";
    QTest::newRow("second hero") << "2" << "ミナ" << "Chara_nm2" << "ミナ";
    QTest::newRow("empty tag names the second") << "" << "ミナ" << "Chara_nm2" << "ミナ";
    // The tag is compared as text, not as a number: "01" is not "1", so it falls to the second
    // hero just as the empty tag does.
    QTest::newRow("other tag names the second") << "01" << "ミナ" << "Chara_nm2" << "ミナ";
    // Blanks around a real name belong to it. Only a name made of nothing but blanks is replaced,
    // as blankNames checks.
    QTest::newRow("leading space kept") << "1" << " ユウト" << "Chara_nm" << " ユウト";
    QTest::newRow("trailing full-width space kept") << "2" << "ミナ\u3000" << "Chara_nm2" << "ミナ\u3000";
    QTest::newRow("ASCII") << "1" << "Rowen" << "Chara_nm" << "Rowen";
}

void TestForm3::storesTheName()
{
    QFETCH(QString, tag);
    QFETCH(QString, typed);
    QFETCH(QString, key);
    QFETCH(QString, name);
    // Both heroes start with an old name in both places, so that a write to the wrong hero shows
    // up as a changed name.
    m_settings->store(QStringLiteral("Chara_nm"), QStringLiteral("前の名"));
    m_settings->store(QStringLiteral("Chara_nm2"), QStringLiteral("前の妹"));
    Module1::state.Chara_nm = QStringLiteral("前の名");
    Module1::state.Chara_nm2 = QStringLiteral("前の妹");

    Form3 dialog;
    dialog.Text1Tag = tag;
    // The box is emptied so that the result comes from the typed text alone.
    dialog.Text1->clear();
    dialog.show();
    commitText(dialog.Text1, typed);
    QCOMPARE(dialog.Text1->text(), typed);
    QTest::mouseClick(dialog.Command2, Qt::LeftButton);
    QVERIFY(!dialog.isVisible());

    // The key column also tells which field of the state to read, and its opposite is the one that
    // must not have changed.
    const bool first = key == QLatin1String("Chara_nm");
    QCOMPARE(first ? Module1::state.Chara_nm : Module1::state.Chara_nm2, name);
    QCOMPARE(m_settings->stored(key), name);
    // The other hero keeps his or her name, in GameState and in the store.
    QCOMPARE(first ? Module1::state.Chara_nm2 : Module1::state.Chara_nm,
             first ? QStringLiteral("前の妹") : QStringLiteral("前の名"));
    QCOMPARE(m_settings->stored(first ? "Chara_nm2" : "Chara_nm"),
             first ? QStringLiteral("前の妹") : QStringLiteral("前の名"));
}

// Each row types only blanks, so the default for the tag's hero must be stored: ロウェン for "1", リッカ
// for "2". The full-width space, the tab and the no-break space count as blanks too, alone or
// mixed.
void TestForm3::blankNames_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::newRow("empty, first") << "1" << "" << "ロウェン";
    QTest::newRow("three spaces, second") << "2" << "   " << "リッカ";
    QTest::newRow("full-width spaces") << "2" << "\u3000\u3000" << "リッカ";
    QTest::newRow("tab") << "1" << "\t" << "ロウェン";
    QTest::newRow("mixed blanks") << "1" << " \u3000\t\u00a0" << "ロウェン";
}

void TestForm3::blankNames()
{
    QFETCH(QString, tag);
    QFETCH(QString, typed);
    QFETCH(QString, name);
    Form3 dialog;
    dialog.Text1Tag = tag;
    dialog.Text1->clear();
    dialog.show();
    commitText(dialog.Text1, typed);
    QTest::mouseClick(dialog.Command2, Qt::LeftButton);
    // Derived from the tag by the same rule the dialog follows, which is enough here because the
    // rows use only "1" and "2".
    const QString key = tag == QLatin1String("1") ? QStringLiteral("Chara_nm") : QStringLiteral("Chara_nm2");
    QCOMPARE(m_settings->stored(key), name);
    QCOMPARE(tag == QLatin1String("1") ? Module1::state.Chara_nm : Module1::state.Chara_nm2, name);
}

// As the scenario opens it: prompt, proposed name, tag, place, then exec.
// The player edits the proposal with an input method.
void TestForm3::composedTextIsStoredExactly()
{
    Form3 dialog;
    dialog.Label4->setText(QStringLiteral("妹の名前を入力してください"));
    dialog.Text1->setText(QStringLiteral("リッカ"));
    dialog.Text1Tag = QStringLiteral("2");
    dialog.setTopLeftTwips(4200, 1800);
    // Queued before exec, whose event loop then runs it with the dialog open. The click on OK at
    // its end is what lets exec return.
    QTimer::singleShot(0, &dialog, [&] {
        dialog.Text1->selectAll();
        // Text still being composed is shown in the box but is not part of its text. Only the
        // committed 莉々亜 may reach the store, with no trace of りりあ.
        QInputMethodEvent composing(QStringLiteral("りりあ"), {});
        QApplication::sendEvent(dialog.Text1, &composing);
        commitText(dialog.Text1, QStringLiteral("莉々亜"));
        QTest::mouseClick(dialog.Command2, Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(Module1::state.Chara_nm2, QStringLiteral("莉々亜"));
    QCOMPARE(m_settings->stored("Chara_nm2"), QStringLiteral("莉々亜"));
    // The store answers "<absent>" for a key that was not written, so this shows that naming the
    // second hero leaves the first one's key alone.
    QCOMPARE(m_settings->stored("Chara_nm"), QStringLiteral("<absent>"));
}

void TestForm3::onlyOkCloses()
{
    Form3 dialog;
    dialog.Text1Tag = QStringLiteral("1");
    dialog.show();
    // A plain QDialog is rejected by Escape and hidden by close(). This one must stay open through
    // both and store nothing, so the scenario cannot go on without a name.
    QTest::keyClick(dialog.Text1, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    dialog.close();
    QVERIFY(dialog.isVisible());
    QCOMPARE(m_settings->stored("Chara_nm"), QStringLiteral("<absent>"));
}

void TestForm3::enterIsOk()
{
    Form3 dialog;
    dialog.Text1Tag = QStringLiteral("1");
    dialog.Text1->setText(QStringLiteral("ロウェン"));
    QString selectedAtOpen;
    QTimer::singleShot(0, &dialog, [&] {
        // Read before the commit, which replaces the selection. It is compared only after exec,
        // because a failing QCOMPARE returns from the function it stands in: inside the lambda it
        // would skip the Return key and leave exec waiting.
        selectedAtOpen = dialog.Text1->selectedText();
        commitText(dialog.Text1, QStringLiteral("カイ"));
        QTest::keyClick(dialog.Text1, Qt::Key_Return);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    // The proposal was selected, so the typed name replaced it.
    QCOMPARE(selectedAtOpen, QStringLiteral("ロウェン"));
    QCOMPARE(m_settings->stored("Chara_nm"), QStringLiteral("カイ"));
}

QTEST_MAIN(TestForm3)
#include "tst_form3.moc"
