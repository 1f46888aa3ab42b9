// The menus and dialogs as a screen reader sees them: every window, control
// and text by its accessible name and role, the option buttons with their
// state, and the title menu's pictures as buttons that its press action
// clicks.

#include "dialogs/Form2.h"
#include "dialogs/Form3.h"
#include "dialogs/ResumeDialog.h"
#include "menus/Form0.h"
#include "menus/Form4.h"
#include "menus/Form5.h"
#include "menus/ItemPicture.h"
#include "state/GameState.h"
#include "support/ScreensFixture.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

namespace {

// Qt keeps the interface in its own cache, so callers must not delete it. The result can be null
// when no accessibility factory knows the object.
QAccessibleInterface* faceOf(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// A missing interface becomes the text "<no face>", so a comparison fails with a readable message
// instead of dereferencing null.
QString nameOf(QObject* object)
{
    QAccessibleInterface* face = faceOf(object);
    return face ? face->text(QAccessible::Name) : QStringLiteral("<no face>");
}

} // namespace

// QtTest runs the private slots as separate tests. Each builds its own windows on the stack, and
// state a window reads on loading must be set before that window is constructed.
class TestAccess : public support::ScreenTestCase {
    Q_OBJECT
private slots:
    void titleMenuItemsAreButtonsNamedByTheirWords();
    void anItemsPressActionClicksItOnceTheLoopRuns();
    void settingsOptionsHaveTheirCaptionsAndState();
    void nameEntryBoxIsNamedByItsPrompt();
    void windowsWithoutCaptionAreNamed();
};

void TestAccess::titleMenuItemsAreButtonsNamedByTheirWords()
{
    Form0 title;
    // Each row pairs a pointer to a member of Form0 with the name expected for it, so one loop can
    // reach all five items through title.*item.item.
    const struct {
        Form0::Item Form0::*item;
        const char* name;
    } items[] = {
        {&Form0::pic_new, "はじめから"}, {&Form0::pic_load, "つづきから"}, {&Form0::pic_end, "おわる"},
        {&Form0::pic_info, "Version"},   {&Form0::pic_aboutnn, "Profile"},
    };
    for (const auto& item : items) {
        // An item holds a plain picture and a highlighted one, and both must carry the same role,
        // name and action. Visibility is not consulted, so items hidden at the current progress
        // are checked as well.
        for (menus::ItemPicture* picture : title.*item.item) {
            QAccessibleInterface* face = faceOf(picture);
            // QVERIFY leaves the test function on failure, so the dereferences below are not
            // reached with a null interface.
            QVERIFY(face);
            QCOMPARE(face->role(), QAccessible::Button);
            QCOMPARE(face->text(QAccessible::Name), QString::fromUtf8(item.name));
            QVERIFY(face->actionInterface());
            // The whole list is compared, so an item offering a second action besides the press
            // would fail too.
            QCOMPARE(face->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        }
    }
    QCOMPARE(nameOf(&title), QStringLiteral("アルネリア"));
}

// The press comes inside a screen reader's request, which would wait for
// the window the click opens: it acts only once the loop runs again.
void TestAccess::anItemsPressActionClicksItOnceTheLoopRuns()
{
    QWidget parent;
    // The picture stands on a bare widget rather than in the menu, so its click reaches only the
    // counter and opens no window.
    menus::ItemPicture picture(QPixmap(10, 10), QRect(0, 0, 10, 10), &parent);
    int clicks = 0;
    connect(&picture, &menus::ItemPicture::clicked, [&] { ++clicks; });
    // This must come before the first query for the picture, because Qt caches the interface an
    // object is first given.
    Form0 title; // installs the menu's accessibility
    faceOf(&picture)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // No events have been processed since doAction, so a count of 1 here would mean the click was
    // emitted inside the request. QTRY_COMPARE then runs the loop until the queued click arrives
    // or its timeout ends.
    QCOMPARE(clicks, 0);
    QTRY_COMPARE(clicks, 1);
}

void TestAccess::settingsOptionsHaveTheirCaptionsAndState()
{
    Module1::state.Message_speed = 3;
    Module1::state.Message_type = 1;
    Module1::state.Sound_use = 0;
    Module1::state.Message_timer = 3;
    Form2 settings;
    QCOMPARE(nameOf(&settings), QStringLiteral("Settings"));
    // The button's index is not always the stored value. Message_speed 3 checks Option1[3] and
    // Message_type 1 checks Option2[1], but Sound_use 0 checks Option3[1], the "OFF" button.
    const struct {
        QRadioButton* button;
        const char* name;
        bool checked;
    } options[] = {
        {settings.Option1[3], "最速", true},      {settings.Option1[0], "速い", false},
        {settings.Option1[1], "普通", false},     {settings.Option1[2], "遅い", false},
        {settings.Option2[0], "マニュアル", false}, {settings.Option2[1], "オート", true},
        {settings.Option3[0], "ON", false},       {settings.Option3[1], "OFF", true},
    };
    for (const auto& option : options) {
        QAccessibleInterface* face = faceOf(option.button);
        QCOMPARE(face->role(), QAccessible::RadioButton);
        QCOMPARE(face->text(QAccessible::Name), QString::fromUtf8(option.name));
        // The checked flag is a bit field, so it is converted to bool to give QCOMPARE two values
        // of one type.
        QCOMPARE(bool(face->state().checked), option.checked);
    }
    QCOMPARE(nameOf(settings.VScroll1), QStringLiteral("Seconds before the next message in automatic advance"));
    QCOMPARE(nameOf(settings.Command1), QStringLiteral("OK"));
    // No option has been clicked yet, so this help text must come from loading with Sound_use at
    // 0.
    QCOMPARE(nameOf(settings.Label4), QStringLiteral("効果音を再生しません"));
}

void TestAccess::nameEntryBoxIsNamedByItsPrompt()
{
    Form3 names;
    // The prompt is set after the dialog is built, so the name expected below does not rest on
    // whatever prompt the dialog starts with.
    names.Label4->setText(QStringLiteral("彼女の名前を入力してください"));
    names.show();
    QCOMPARE(nameOf(names.Text1), QStringLiteral("彼女の名前を入力してください"));
    QCOMPARE(faceOf(names.Text1)->role(), QAccessible::EditableText);
    QCOMPARE(nameOf(&names), QStringLiteral("Name entry"));
    QCOMPARE(nameOf(names.Command2), QStringLiteral("OK"));
}

void TestAccess::windowsWithoutCaptionAreNamed()
{
    Form4 chapters;
    QCOMPARE(nameOf(&chapters), QStringLiteral("Chapter select"));
    QCOMPARE(nameOf(chapters.Command1[5]), QStringLiteral("BACK"));
    Form5 profiles;
    QCOMPARE(nameOf(&profiles), QStringLiteral("Profiles"));
    QCOMPARE(nameOf(profiles.Command1), QStringLiteral("CLOSE"));
    // Declared before the dialog so that it is destroyed after it. In the other order the parent
    // would try to delete a child that lives on the stack.
    QWidget parent;
    dialogs::ResumeDialog resume(&parent);
    QCOMPARE(nameOf(&resume), QStringLiteral("Resume where you left off?"));
    // The question is the program's own, in the player's language, in a
    // window of the design's size: it must show whole.
    QVERIFY(resume.prompt->fontMetrics().horizontalAdvance(resume.prompt->text()) <= resume.prompt->contentsRect().width());
}

// The macro supplies main with the application object that widgets need. The .moc include is
// needed because a Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestAccess)
#include "tst_access.moc"
