// The title menu: what it sets and reads when it loads, the items each
// stored progress shows, the hover rules, and the items that open the
// version box and the profile page or end the program.

#include "dialogs/Artwork.h"
#include "effects/DrawEffect.h"
#include "menus/Form0.h"
#include "menus/Form5.h"
#include "menus/ItemPicture.h"
#include "support/ScreensFixture.h"

#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

QList<bool> highlightsShown(const Form0& title)
{
    return {title.pic_new[1]->isVisibleTo(&title), title.pic_load[1]->isVisibleTo(&title),
            title.pic_end[1]->isVisibleTo(&title), title.pic_info[1]->isVisibleTo(&title),
            title.pic_aboutnn[1]->isVisibleTo(&title)};
}

const QList<bool> kNone{false, false, false, false, false};

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

} // namespace

class TestForm0 : public support::ScreenTestCase {
    Q_OBJECT
private slots:
    void layout();
    void loadSetsMaskStateAndReadsTheStore();
    void emptyStoreGivesDefaults();
    void itemsForStoredProgress_data();
    void itemsForStoredProgress();
    void hoverShowsAndNeverHidesAnother();
    void backgroundMoveHidesAll();
    void hiddenItemIsBackground();
    void versionItem();
    void profileItem();
    void endItemEndsAtOnceStoringNothing();
    void noOtherWayOut();
    void itemPictures();
};

// The size and the items' pairs the design fixes; where each item stands
// is left to the layout checks of every window, except the order the
// player reads: new game, continue, end down the middle, the profiles at
// the bottom left and the version at the bottom right.
void TestForm0::layout()
{
    Form0 title;
    QCOMPARE(title.size(), QSize(300, 300));
    QVERIFY(title.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(!(title.windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(title.hasMouseTracking());
    const Form0::Item* items[5] = {&title.pic_new, &title.pic_load, &title.pic_end, &title.pic_info,
                                   &title.pic_aboutnn};
    for (const Form0::Item* item : items) {
        // Both pictures of an item stand at one place, the highlight above.
        QCOMPARE((*item)[1]->geometry(), (*item)[0]->geometry());
        for (int k = 0; k < 2; ++k)
            QVERIFY((*item)[k]->hasMouseTracking());
        const QObjectList& children = title.children();
        QVERIFY(children.indexOf((*item)[1]) > children.indexOf((*item)[0]));
    }
    QVERIFY(title.pic_new[0]->y() < title.pic_load[0]->y());
    QVERIFY(title.pic_load[0]->y() < title.pic_end[0]->y());
    QVERIFY(title.pic_end[0]->y() < title.pic_info[0]->y());
    QVERIFY(title.pic_aboutnn[0]->x() < title.pic_new[0]->x());
    QVERIFY(title.pic_info[0]->x() > title.pic_new[0]->x());
}

void TestForm0::loadSetsMaskStateAndReadsTheStore()
{
    DrawEffect::Mask_color = 0;
    DrawEffect::Plain_mask = 0;
    m_settings->store("Chapter_no", "3");
    m_settings->store("Chara_nm", " ユウ ");
    m_settings->store("Chara_nm2", "ミナ");
    m_settings->store("Message_speed", "2");
    m_settings->store("Message_type", "1");
    m_settings->store("Message_timer", "10");
    m_settings->store("Sound_use", "0");
    Form0 title;
    QCOMPARE(DrawEffect::Mask_color, DrawEffect::kKeyColour);
    QCOMPARE(DrawEffect::Plain_mask, int16_t(-1));
    const GameState& s = Module1::state;
    QCOMPARE(s.Chapter_no, int16_t(3));
    QCOMPARE(s.Chara_nm, QStringLiteral(" ユウ "));
    QCOMPARE(s.Chara_nm2, QStringLiteral("ミナ"));
    QCOMPARE((QList<int>{s.Message_speed, s.Message_type, s.Message_timer, s.Sound_use}), (QList<int>{2, 1, 10, 0}));
}

void TestForm0::emptyStoreGivesDefaults()
{
    Form0 title;
    const GameState& s = Module1::state;
    QCOMPARE(s.Chapter_no, int16_t(0));
    QCOMPARE(s.Chara_nm, QStringLiteral("ロウェン"));
    QCOMPARE(s.Chara_nm2, QStringLiteral("リッカ"));
    QCOMPARE((QList<int>{s.Message_speed, s.Message_type, s.Message_timer, s.Sound_use}), (QList<int>{1, 0, 3, 1}));
    QCOMPARE(titleItemsShown(title), (QList<bool>{true, false, true, true, false}));
    // Loading writes nothing.
    QCOMPARE(fileBytes(m_settings->file()), QByteArray("<none>"));
}

void TestForm0::itemsForStoredProgress_data()
{
    QTest::addColumn<QString>("stored"); // "<absent>": no key
    QTest::addColumn<int>("chapter");
    QTest::addColumn<QList<bool>>("shown");
    const QList<bool> base{true, false, true, true, false};
    const QList<bool> reached{true, true, true, true, false};
    const QList<bool> all{true, true, true, true, true};
    QTest::newRow("absent") << "<absent>" << 0 << base;
    QTest::newRow("0") << "0" << 0 << base;
    QTest::newRow("1") << "1" << 1 << reached;
    QTest::newRow("4") << "4" << 4 << reached;
    QTest::newRow("5") << "5" << 5 << all;
    // Only an edited file holds these; above 5 means the story was finished.
    QTest::newRow("9") << "9" << 5 << all;
    QTest::newRow("not a number") << "abc" << 0 << base;
    QTest::newRow("negative") << "-2" << 0 << base;
}

void TestForm0::itemsForStoredProgress()
{
    QFETCH(QString, stored);
    if (stored != QLatin1String("<absent>"))
        m_settings->store("Chapter_no", stored);
    Form0 title;
    QTEST(int(Module1::state.Chapter_no), "chapter");
    QTEST(titleItemsShown(title), "shown");
    QCOMPARE(highlightsShown(title), kNone);
}

void TestForm0::hoverShowsAndNeverHidesAnother()
{
    m_settings->store("Chapter_no", "5");
    Form0 title;
    title.show();
    sendMouseMove(title.pic_new[0], {5, 5});
    QCOMPARE(highlightsShown(title), (QList<bool>{true, false, false, false, false}));
    // From one item straight onto another: both stay lit.
    sendMouseMove(title.pic_end[0], {5, 5});
    QCOMPARE(highlightsShown(title), (QList<bool>{true, false, true, false, false}));
    // A move over a highlight picture keeps it and hides no other.
    sendMouseMove(title.pic_new[1], {6, 6});
    sendMouseMove(title.pic_aboutnn[1], {6, 6});
    QCOMPARE(highlightsShown(title), (QList<bool>{true, false, true, false, true}));
    sendMouseMove(title.pic_load[0], {2, 2});
    sendMouseMove(title.pic_info[0], {2, 2});
    QCOMPARE(highlightsShown(title), (QList<bool>{true, true, true, true, true}));
}

void TestForm0::backgroundMoveHidesAll()
{
    m_settings->store("Chapter_no", "5");
    Form0 title;
    title.show();
    for (const Form0::Item* item : {&title.pic_new, &title.pic_load, &title.pic_end, &title.pic_info, &title.pic_aboutnn})
        sendMouseMove((*item)[0], {3, 3});
    QCOMPARE(highlightsShown(title), (QList<bool>{true, true, true, true, true}));
    sendMouseMove(&title, {10, 10});
    QCOMPARE(highlightsShown(title), kNone);
}

// With progress 0 the continue item is hidden: the pointer over its place is
// over the background. The move goes through the window as the pointer's.
void TestForm0::hiddenItemIsBackground()
{
    Form0 title;
    title.show();
    QVERIFY(QTest::qWaitForWindowExposed(&title));
    QTest::mouseMove(&title, QPoint(130, 120)); // over new game
    QTRY_VERIFY(title.pic_new[1]->isVisible());
    QTest::mouseMove(&title, QPoint(140, 150)); // where continue would be
    QTRY_COMPARE(highlightsShown(title), kNone);
}

void TestForm0::versionItem()
{
    Form0 title;
    title.show();
    sendMouseMove(title.pic_info[0], {3, 3});
    QString text;
    QList<bool> highlightsDuringBox;
    QTimer::singleShot(0, &title, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        text = box->text();
        highlightsDuringBox = highlightsShown(title);
        box->buttons().first()->click();
    });
    QTest::mouseClick(title.pic_info[1], Qt::LeftButton);
    QCOMPARE(text, QStringLiteral("アルネリア Ver.1.01"));
    QCOMPARE(highlightsDuringBox, kNone);
}

void TestForm0::profileItem()
{
    m_settings->store("Chapter_no", "5");
    Form0 title;
    title.show();
    sendMouseMove(title.pic_aboutnn[0], {3, 3});
    bool opened = false;
    QTimer::singleShot(0, &title, [&] {
        auto* page = qobject_cast<Form5*>(QApplication::activeModalWidget());
        QVERIFY(page);
        opened = true;
        QCOMPARE(highlightsShown(title), kNone);
        QTest::mouseClick(page->Command1, Qt::LeftButton);
    });
    QTest::mouseClick(title.pic_aboutnn[1], Qt::LeftButton);
    QVERIFY(opened);
    QVERIFY(title.isVisible());
    QVERIFY(!QApplication::activeModalWidget() || QApplication::activeModalWidget() == &title);
}

void TestForm0::endItemEndsAtOnceStoringNothing()
{
    m_settings->store("Chapter_no", "2");
    const QByteArray before = fileBytes(m_settings->file());
    Form0 title;
    QTimer::singleShot(0, &title, [&] { QTest::mouseClick(title.pic_end[0], Qt::LeftButton); });
    QCOMPARE(title.exec(), int(QDialog::Accepted));
    QVERIFY(!title.isVisible());
    QCOMPARE(fileBytes(m_settings->file()), before);
}

void TestForm0::noOtherWayOut()
{
    Form0 title;
    title.show();
    QTest::keyClick(&title, Qt::Key_Escape);
    QVERIFY(title.isVisible());
    title.close();
    QVERIFY(title.isVisible());
    // A press that ends outside the item is no click.
    QTest::mousePress(title.pic_end[0], Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseRelease(title.pic_end[0], Qt::LeftButton, {}, QPoint(200, 3));
    QVERIFY(title.isVisible());
}

void TestForm0::itemPictures()
{
    using namespace dialogs::Artwork;
    QCOMPARE(titleArtImage().size(), QSize(300, 300));
    for (MenuItem item : {MenuItem::NewGame, MenuItem::Continue, MenuItem::End, MenuItem::Version, MenuItem::Profile}) {
        const QImage normal = menuItem(item, ItemLook::Normal).toImage();
        const QImage lit = menuItem(item, ItemLook::Highlighted).toImage();
        QCOMPARE(normal.size(), menuItemSize(item));
        QCOMPARE(lit.size(), menuItemSize(item));
        QVERIFY(normal != lit);
        // Drawn over the title art: clear around the caption, opaque on it.
        QCOMPARE(qAlpha(normal.pixel(0, 0)), 0);
        QVERIFY(qAlpha(normal.pixel(normal.width() / 2, normal.height() / 2)) > 0 ||
                qAlpha(normal.pixel(normal.width() / 2 + 2, normal.height() / 2)) > 0);
    }
}

QTEST_MAIN(TestForm0)
#include "tst_form0.moc"
