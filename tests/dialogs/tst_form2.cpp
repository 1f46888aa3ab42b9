// The settings dialog: what it shows for the options in GameState, what its
// handlers put in the help box, the speed preview and its guard, and what OK
// stores.

#include "dialogs/Form2.h"
#include "support/ManualClock.h"
#include "support/ScreensFixture.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include <algorithm>

namespace {

// The order of the fields matters, as the tests fill them by position: setOptions({3, 0, 3, 1}) is
// fastest, manual, 3 seconds, sound on.
struct Options {
    int16_t speed, type, timer, sound;
};

// Returns the index of the first checked button of a group, or -1 if none is. The index is the
// button's place in the array, which for the speeds is not its place on screen.
int selected(const auto& group)
{
    for (int i = 0; i < int(group.size()); ++i)
        if (group[i]->isChecked())
            return i;
    return -1;
}

// Starts from a new game so that nothing from an earlier test remains in the shared state. Call it
// before building a Form2, which reads the options in its constructor.
void setOptions(const Options& o)
{
    Module1::ResetNewGame();
    Module1::state.Message_speed = o.speed;
    Module1::state.Message_type = o.type;
    Module1::state.Message_timer = o.timer;
    Module1::state.Sound_use = o.sound;
}

// True for a clock that has not slept at all, so callers also check the number of sleeps.
bool allSleepsAre(const ManualClock& clock, int ms)
{
    return std::all_of(clock.sleeps().begin(), clock.sleeps().end(), [ms](int s) { return s == ms; });
}

} // namespace

// The base class supplies the clock that records sleeps instead of the preview's real waiting, and
// the settings store whose contents the tests read back. Functions ending in _data feed the rows
// to the test of the same name.
class TestForm2 : public support::ScreenTestCase {
    Q_OBJECT
public:
    TestForm2() : ScreenTestCase(Extras::Clock) {}

private slots:
    void layoutAndCaptions();
    void openingState_data();
    void openingState();
    void previewTypesAtTheSpeedOfItsButton_data();
    void previewTypesAtTheSpeedOfItsButton();
    void helpTexts();
    void clickOnTheSelectedButtonRaisesClick();
    void secondSpeedClickDuringPreviewOnlySelects();
    void intervalStaysWithinOneToTen();
    void okWithoutChangesStoresWhatItShows_data();
    void okWithoutChangesStoresWhatItShows();
    void okStoresTheChangedChoice();
    void escapeDoesNotClose();
    void okDuringPreviewStopsIt();
    void dialogDestroyedDuringPreview();
};

// Where each control stands is left to the layout checks of every window;
// here what the design fixes besides: the size, the captions, the order of
// the speed buttons, which container groups which buttons, the colours.
void TestForm2::layoutAndCaptions()
{
    Module1::ResetNewGame();
    Form2 dialog;
    QCOMPARE(dialog.size(), QSize(300, 300));
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    // Index 3 stands leftmost; the order on screen is fastest, fast, normal, slow.
    const int onScreen[] = {3, 0, 1, 2};
    // Compares neighbours from left to right by their x position.
    for (int i = 1; i < 4; ++i)
        QVERIFY(dialog.Option1[onScreen[i - 1]]->x() < dialog.Option1[onScreen[i]]->x());
    QCOMPARE(dialog.Option1[3]->text(), QStringLiteral("最速"));
    QCOMPARE(dialog.Option1[0]->text(), QStringLiteral("速い"));
    QCOMPARE(dialog.Option1[1]->text(), QStringLiteral("普通"));
    QCOMPARE(dialog.Option1[2]->text(), QStringLiteral("遅い"));
    // The groups are exclusive by container.
    QCOMPARE(dialog.Option2[0]->parentWidget(), dialog.Frame2);
    QCOMPARE(dialog.Option3[1]->parentWidget(), dialog.Frame1);
    // The speed buttons sit on the dialog itself and the other groups in frames of their own. Qt
    // makes radio buttons with the same parent exclude one another, so moving one to another
    // parent would let a choice in one group clear another.
    QCOMPARE(dialog.Option1[0]->parentWidget(), &dialog);
    QCOMPARE(dialog.lbl_Interval->parentWidget(), dialog.Frame2);
    QCOMPARE(dialog.VScroll1->parentWidget(), dialog.Frame2);
    QCOMPARE(dialog.VScroll1->orientation(), Qt::Vertical);
    QCOMPARE(dialog.Command1->text(), QStringLiteral("OK"));
    QCOMPARE(dialog.Label1->text(), QStringLiteral("表示スピード"));
    QCOMPARE(dialog.Label2->text(), QStringLiteral("表示モード"));
    QCOMPARE(dialog.Label3->text(), QStringLiteral("サウンド"));
    QCOMPARE(dialog.Option2[0]->text(), QStringLiteral("マニュアル"));
    QCOMPARE(dialog.Option2[1]->text(), QStringLiteral("オート"));
    QCOMPARE(dialog.Option3[0]->text(), QStringLiteral("ON"));
    QCOMPARE(dialog.Option3[1]->text(), QStringLiteral("OFF"));
    QCOMPARE(dialog.Option1[0]->palette().color(QPalette::Window), QColor(255, 164, 255));
    QCOMPARE(dialog.Option1[0]->palette().color(QPalette::WindowText), QColor(Qt::white));
}

void TestForm2::openingState_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("timer");
    QTest::addColumn<int>("sound");
    QTest::addColumn<int>("speedButton");
    QTest::addColumn<int>("typeButton");
    QTest::addColumn<QString>("interval");
    QTest::addColumn<int>("soundButton");
    QTest::addColumn<QString>("help");
    QTest::addColumn<int>("sleptMs");

    const QString sample = Form2::sampleText();
    // The design's own selection raises no Click: at once, and empty.
    QTest::newRow("design values") << 1 << 0 << 3 << 1 << 1 << 0 << "3" << 0 << QString() << 0;
    // The 17 characters of the sample at 150 ms each give 2550 ms. The preview runs first and the
    // help for sound off then replaces its text.
    QTest::newRow("slow, auto, 7, off") << 2 << 1 << 7 << 0 << 2 << 1 << "7" << 1 << Form2::soundOffHelp() << 2550;
    // 17 characters at 50 ms give 850 ms. Sound on is the design's own selection, so it raises no
    // Click and the sample stays in the box.
    QTest::newRow("fast, sound 5") << 0 << 0 << 3 << 5 << 0 << 0 << "3" << 0 << sample << 850;
    QTest::newRow("fastest, 10") << 3 << 0 << 10 << 1 << 3 << 0 << "10" << 0 << Form2::fastestHelp() << 0;
    // Both choices differ from the design's; the sound is applied last, so its help is what
    // remains.
    QTest::newRow("fastest, off") << 3 << 1 << 1 << 0 << 3 << 1 << "1" << 1 << Form2::soundOffHelp() << 0;
    QTest::newRow("sound -1 is on") << 1 << 0 << 3 << -1 << 1 << 0 << "3" << 0 << QString() << 0;
    // Speed 7 and type 4 have no button, so the design's selection stays and no preview runs;
    // timer 0 is raised to 1.
    QTest::newRow("out of range") << 7 << 4 << 0 << 1 << 1 << 0 << "1" << 0 << QString() << 0;
    QTest::newRow("timer above 10") << 1 << 0 << 25 << 1 << 1 << 0 << "10" << 0 << QString() << 0;
}

void TestForm2::openingState()
{
    QFETCH(int, speed);
    QFETCH(int, type);
    QFETCH(int, timer);
    QFETCH(int, sound);
    // The casts are needed because braces do not allow an int variable to be narrowed to int16_t.
    setOptions({int16_t(speed), int16_t(type), int16_t(timer), int16_t(sound)});
    Form2 dialog;
    QTEST(selected(dialog.Option1), "speedButton");
    QTEST(selected(dialog.Option2), "typeButton");
    QTEST(dialog.lbl_Interval->text(), "interval");
    QTEST(selected(dialog.Option3), "soundButton");
    // Nothing has been shown or clicked yet, so this text and the time slept below come from the
    // constructor alone.
    QTEST(dialog.Label4->text(), "help");
    QTEST(int(m_clock->totalSleptMs()), "sleptMs");
    // The guard has to be released once an opening preview is over, or later clicks on a speed
    // would play nothing.
    QCOMPARE(dialog.Preview_busy, int16_t(0));
    // The bar and its label must show the same number, also where the stored timer was out of
    // range.
    QCOMPARE(QString::number(dialog.VScroll1->value()), dialog.lbl_Interval->text());
}

void TestForm2::previewTypesAtTheSpeedOfItsButton_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("msPerCharacter");
    QTest::newRow("速い") << 0 << 50;
    QTest::newRow("普通") << 1 << 100;
    QTest::newRow("遅い") << 2 << 150;
}

void TestForm2::previewTypesAtTheSpeedOfItsButton()
{
    QFETCH(int, button);
    QFETCH(int, msPerCharacter);
    setOptions({3, 0, 3, 1}); // opens on "最速", so every other speed is a change
    Form2 dialog;
    dialog.show();
    QStringList typed;
    QTimer watcher;
    // Each pump between characters lets the watcher see the text so far.
    connect(&watcher, &QTimer::timeout, &dialog, [&] {
        // Keeps a text only when it differs from the last one, since the timer may fire several
        // times between two characters.
        if (typed.isEmpty() || typed.last() != dialog.Label4->text())
            typed << dialog.Label4->text();
    });
    // An interval of 0 fires whenever events are processed, so it runs inside the preview's own
    // pump.
    watcher.start(0);
    // Drops whatever the opening may have slept, so that only the preview started by the click is
    // counted.
    m_clock->clearSleeps();
    // Returns only when the whole preview has been typed, which is why the results can be checked
    // straight after it.
    clickOption(dialog.Option1[button]);
    watcher.stop();

    const QString sample = Form2::sampleText();
    QCOMPARE(sample.size(), 17);
    // One sleep for each character, the last included.
    QCOMPARE(int(m_clock->sleeps().size()), 17);
    QVERIFY(allSleepsAre(*m_clock, msPerCharacter));
    QCOMPARE(dialog.Label4->text(), sample);
    // Exactly 17 texts means that events were processed after each character, and that the help
    // shown before was gone by the first of them.
    QCOMPARE(typed.size(), 17);
    for (int n = 1; n <= 17; ++n)
        QCOMPARE(typed[n - 1], sample.left(n));
    QCOMPARE(dialog.Preview_busy, int16_t(0));
}

void TestForm2::helpTexts()
{
    Module1::ResetNewGame();
    Form2 dialog;
    dialog.show();
    // Moving the pointer over an advance button is enough to show its help; no click is involved.
    sendMouseMove(dialog.Option2[0], {4, 4});
    QCOMPARE(dialog.Label4->text(),
             QStringLiteral("エンターまたはスペースキーの押下\r\nもしくはメッセージ右下に表示される▼をクリックして"
                            "次のメッセージを表示します"));
    sendMouseMove(dialog.Option2[1], {4, 4});
    QCOMPARE(dialog.Label4->text(), QStringLiteral("指定秒数が経過すると次のメッセージを表示します"));
    clickOption(dialog.Option3[1]);
    QCOMPARE(dialog.Label4->text(), QStringLiteral("効果音を再生しません"));
    clickOption(dialog.Option3[0]);
    QCOMPARE(dialog.Label4->text(), QStringLiteral("効果音を再生します"));
    // The fastest speed shows its help at once instead of typing the sample.
    clickOption(dialog.Option1[3]);
    QCOMPARE(dialog.Label4->text(), QStringLiteral("メッセージを一度に全部表示します"));
    // The advance buttons have no Click: selecting one leaves the text.
    clickOption(dialog.Option2[1]);
    QCOMPARE(dialog.Label4->text(), QStringLiteral("メッセージを一度に全部表示します"));
    QVERIFY(dialog.Option2[1]->isChecked());
}

// A click on a button that is already checked changes no state, so handlers tied to a change of
// the selection would miss it. The help and the preview must follow the click itself.
void TestForm2::clickOnTheSelectedButtonRaisesClick()
{
    Module1::ResetNewGame();
    Form2 dialog;
    dialog.show();
    // Still empty, because a new game's options are the design's own selection, which raises no
    // Click when the dialog opens.
    QVERIFY(dialog.Label4->text().isEmpty());
    clickOption(dialog.Option3[0]); // already selected
    QCOMPARE(dialog.Label4->text(), Form2::soundOnHelp());
    clickOption(dialog.Option1[1]); // already selected: the preview plays
    QCOMPARE(dialog.Label4->text(), Form2::sampleText());
    // A full preview at normal speed: 17 sleeps of 100 ms.
    QCOMPARE(int(m_clock->sleeps().size()), 17);
    QVERIFY(allSleepsAre(*m_clock, 100));
}

void TestForm2::secondSpeedClickDuringPreviewOnlySelects()
{
    setOptions({3, 0, 3, 1});
    Form2 dialog;
    dialog.show();
    // Queued before the first click, so it runs in that click's preview, at the first pump. The
    // second click therefore arrives while Preview_busy is set.
    QTimer::singleShot(0, &dialog, [&] { clickOption(dialog.Option1[1]); });
    clickOption(dialog.Option1[0]);
    QVERIFY(dialog.Option1[1]->isChecked());
    // The running preview kept its own speed; no second one started.
    QCOMPARE(int(m_clock->sleeps().size()), 17);
    QVERIFY(allSleepsAre(*m_clock, 50));
    QCOMPARE(dialog.Label4->text(), Form2::sampleText());

    // exec blocks until the dialog closes, so the click on OK has to be queued beforehand.
    QTimer::singleShot(0, &dialog, [&] { dialog.Command1->click(); });
    dialog.exec();
    // OK stores the button that is checked at that moment, not the speed the preview was played
    // at.
    QCOMPARE(Module1::state.Message_speed, int16_t(1));
    QCOMPARE(m_settings->stored("Message_speed"), QStringLiteral("1"));
}

void TestForm2::intervalStaysWithinOneToTen()
{
    // Starts one below the upper end: the first step reaches 10 and the second has to leave it
    // there.
    setOptions({1, 1, 9, 1});
    Form2 dialog;
    QCOMPARE(dialog.VScroll1->minimum(), 1);
    QCOMPARE(dialog.VScroll1->maximum(), 10);
    dialog.VScroll1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(dialog.lbl_Interval->text(), QStringLiteral("10"));
    dialog.VScroll1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(dialog.lbl_Interval->text(), QStringLiteral("10"));
    // Nine steps lead from 10 down to 1; the other three must change nothing.
    for (int i = 0; i < 12; ++i)
        dialog.VScroll1->triggerAction(QAbstractSlider::SliderSingleStepSub);
    QCOMPARE(dialog.lbl_Interval->text(), QStringLiteral("1"));
    dialog.VScroll1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(dialog.lbl_Interval->text(), QStringLiteral("2"));
    // The lower half of the little bar is the down arrow, the upper the up.
    QTest::mouseClick(dialog.VScroll1, Qt::LeftButton, {}, QPoint(8, 13));
    // Two clicks on the lower half raise 2 to 4, so the down arrow counts up; the click on the
    // upper half below takes one off again.
    QTest::mouseClick(dialog.VScroll1, Qt::LeftButton, {}, QPoint(8, 13));
    QCOMPARE(dialog.lbl_Interval->text(), QStringLiteral("4"));
    QTest::mouseClick(dialog.VScroll1, Qt::LeftButton, {}, QPoint(8, 3));
    QCOMPARE(dialog.lbl_Interval->text(), QStringLiteral("3"));
    dialog.Command1->click();
    QCOMPARE(Module1::state.Message_timer, int16_t(3));
    QCOMPARE(m_settings->stored("Message_timer"), QStringLiteral("3"));
}

// Each row gives the options before the dialog opens and the four texts expected in the settings
// after OK. They differ from the input where the dialog cannot show it as it is.
void TestForm2::okWithoutChangesStoresWhatItShows_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("timer");
    QTest::addColumn<int>("sound");
    QTest::addColumn<QStringList>("stored"); // speed, type, timer, sound
    QTest::newRow("design values") << 1 << 0 << 3 << 1 << QStringList{"1", "0", "3", "1"};
    QTest::newRow("slow, auto, 7, off") << 2 << 1 << 7 << 0 << QStringList{"2", "1", "7", "0"};
    QTest::newRow("fastest, 10") << 3 << 0 << 10 << 1 << QStringList{"3", "0", "10", "1"};
    // Any sound but 0 shows ON, and ON stores 1.
    QTest::newRow("sound 5") << 0 << 1 << 1 << 5 << QStringList{"0", "1", "1", "1"};
    // The dialog shows 1 for a timer of 0, and OK writes what is shown, so the stored value
    // changes although the player touched nothing.
    QTest::newRow("timer 0 shows 1") << 1 << 0 << 0 << 1 << QStringList{"1", "0", "1", "1"};
}

void TestForm2::okWithoutChangesStoresWhatItShows()
{
    QFETCH(int, speed);
    QFETCH(int, type);
    QFETCH(int, timer);
    QFETCH(int, sound);
    QFETCH(QStringList, stored);
    setOptions({int16_t(speed), int16_t(type), int16_t(timer), int16_t(sound)});
    // The blanks around the name are deliberate: they must reach the settings untrimmed.
    Module1::state.Chara_nm = QStringLiteral(" ユウ ");
    Module1::state.Chara_nm2 = QStringLiteral("ミナ");
    Form2 dialog;
    QTimer::singleShot(0, &dialog, [&] { QTest::mouseClick(dialog.Command1, Qt::LeftButton); });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(m_settings->stored("Message_speed"), stored[0]);
    QCOMPARE(m_settings->stored("Message_type"), stored[1]);
    QCOMPARE(m_settings->stored("Message_timer"), stored[2]);
    QCOMPARE(m_settings->stored("Sound_use"), stored[3]);
    QCOMPARE(m_settings->stored("Chara_nm"), QStringLiteral(" ユウ "));
    QCOMPARE(m_settings->stored("Chara_nm2"), QStringLiteral("ミナ"));
    // OK saves the options and the names but writes no chapter number.
    QCOMPARE(m_settings->stored("Chapter_no"), QStringLiteral("<absent>"));
    // The state takes the corrected values as well, so the running game and the settings agree.
    QCOMPARE(QString::number(Module1::state.Message_speed), stored[0]);
    QCOMPARE(QString::number(Module1::state.Message_type), stored[1]);
    QCOMPARE(QString::number(Module1::state.Message_timer), stored[2]);
    QCOMPARE(QString::number(Module1::state.Sound_use), stored[3]);
}

void TestForm2::okStoresTheChangedChoice()
{
    Module1::ResetNewGame();
    Form2 dialog;
    dialog.show();
    clickOption(dialog.Option1[3]);
    clickOption(dialog.Option2[1]);
    // One step from the new game's 3 to 4.
    dialog.VScroll1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    clickOption(dialog.Option3[1]);
    QCOMPARE(dialog.lbl_Interval->text(), QStringLiteral("4"));
    QTest::mouseClick(dialog.Command1, Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    const GameState& s = Module1::state;
    // Compared as one list so that a failure in any option is caught; the sound is stored as 0 for
    // off, while the index of its button is 1.
    QCOMPARE((QList<int>{s.Message_speed, s.Message_type, s.Message_timer, s.Sound_use}), (QList<int>{3, 1, 4, 0}));
    QCOMPARE(m_settings->stored("Message_speed"), QStringLiteral("3"));
    QCOMPARE(m_settings->stored("Message_type"), QStringLiteral("1"));
    QCOMPARE(m_settings->stored("Message_timer"), QStringLiteral("4"));
    QCOMPARE(m_settings->stored("Sound_use"), QStringLiteral("0"));
}

// Neither Escape nor a request to close the window ends the dialog, so OK is the way out and
// nothing is stored without it.
void TestForm2::escapeDoesNotClose()
{
    Module1::ResetNewGame();
    Form2 dialog;
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    dialog.close();
    QVERIFY(dialog.isVisible());
    QCOMPARE(m_settings->stored("Message_speed"), QStringLiteral("<absent>"));
}

// OK runs inside the preview's pump: the dialog closes at once and the
// preview types no further character into it.
void TestForm2::okDuringPreviewStopsIt()
{
    setOptions({3, 0, 3, 1});
    Form2 dialog;
    QString textAtClose;
    // finished is emitted as OK closes the dialog, inside the preview's pump; the text kept here
    // shows whether a character is typed after that.
    connect(&dialog, &QDialog::finished, &dialog, [&] { textAtClose = dialog.Label4->text(); });
    // The outer timer fires once exec runs its loop. It queues the click on OK first and then
    // starts the preview, so OK is handled at the preview's first pump. Clicking the speed first
    // would let the whole preview finish before OK was even queued.
    QTimer::singleShot(0, &dialog, [&] {
        QTimer::singleShot(0, &dialog, [&] { QTest::mouseClick(dialog.Command1, Qt::LeftButton); });
        clickOption(dialog.Option1[2]);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(textAtClose, Form2::sampleText().left(1));
    QCOMPARE(dialog.Label4->text(), textAtClose);
    // The preview ends after the sleep of its first character; a complete one would show 17.
    QCOMPARE(int(m_clock->sleeps().size()), 1);
    // Leaving early must release the guard too, as a complete preview does.
    QCOMPARE(dialog.Preview_busy, int16_t(0));
    // The selection made by the interrupted click is stored all the same.
    QCOMPARE(m_settings->stored("Message_speed"), QStringLiteral("2"));
}

// Whoever owns the dialog may destroy it once OK has closed it, still inside
// the preview's pump; the preview must not touch it afterwards (checked under
// AddressSanitizer).
void TestForm2::dialogDestroyedDuringPreview()
{
    setOptions({3, 0, 3, 1});
    // QPointer turns null when the dialog is deleted, so both the timer and the checks below can
    // tell that it is gone.
    QPointer<Form2> dialog = new Form2;
    dialog->show();
    int ticks = 0;
    // Not a child of the dialog, since it is still running when its handler deletes the dialog and
    // is stopped only afterwards.
    QTimer killer;
    connect(&killer, &QTimer::timeout, [&] {
        // Acts at the third pump, with the preview under way. The dialog is deleted while its own
        // click handler is still on the stack, so after each pump the preview has to find out
        // whether the dialog still exists before it uses a member.
        if (++ticks == 3 && dialog) {
            dialog->Command1->click();
            delete dialog.data();
        }
    });
    killer.start(0);
    // Blocks while the preview types; by the time it returns, the dialog has been destroyed.
    dialog->Option1[0]->click();
    killer.stop();
    QVERIFY(dialog.isNull());
    // Three characters were typed and waited for before the third tick, and none after it.
    QCOMPARE(int(m_clock->sleeps().size()), 3);
    // OK had stored the selected speed, button 0, before the dialog was deleted.
    QCOMPARE(m_settings->stored("Message_speed"), QStringLiteral("0"));
}

// Supplies main, which sets up the Qt application and runs the private slots in the order of their
// declaration.
QTEST_MAIN(TestForm2)
#include "tst_form2.moc"
