// Clicks that pile up before a modal window opens: ten clicks on an item of
// the title menu, ten on the next mark as the name dialog opens, a chapter
// button clicked twice, a double click on the button that closes each
// dialog. Exactly one window opens, nothing runs twice, nothing is left.

#include "faults_fixture.h"

#include "dialogs/Form2.h"
#include "dialogs/Form3.h"
#include "menus/Form0.h"
#include "menus/Form4.h"
#include "menus/Form5.h"
#include "menus/ItemPicture.h"
#include "menus/VersionBox.h"
#include "platform/toolkit/ClickLabel.h"
#include "platform/toolkit/PictureSurface.h"
#include "scenario/Form1.h"
#include "stage/MessageWindow.h"
#include "state/GameState.h"
#include "state/SettingsStore.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace faults {
namespace {

constexpr int kClicks = 10;

// Leaves the window on top once it has been there for two passes, as a
// player who takes a moment would; the title menu stays.
class PatientPlayer {
public:
    explicit PatientPlayer(QWidget* stays = nullptr)
        : m_stays(stays), m_probe([this](int) { onPass(); })
    {
    }

private:
    void onPass()
    {
        QWidget* top = QApplication::activeModalWidget();
        if (!top || top == m_stays || top != m_top) {
            m_top = top;
            m_passes = 0;
            return;
        }
        if (++m_passes == 2)
            leaveWindow(top);
    }

    QWidget* m_stays;
    QPointer<QWidget> m_top;
    int m_passes = 0;
    PassProbe m_probe;
};

void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

struct TitleItemCase {
    const char* name;
    Form0::Item Form0::*item;
    const char* opens;
};

class TitleItemClickedTenTimes : public FaultsTest, public ::testing::WithParamInterface<TitleItemCase> {};

TEST_P(TitleItemClickedTenTimes, OneWindowOpens)
{
    const TitleItemCase c = GetParam();
    writeStory({{0, {QStringLiteral("0,30")}}});
    SettingsStore::WriteValue(QStringLiteral("Chapter_no"), QStringLiteral("5")); // every item shows
    const Stored before = stored();
    Form0 title;
    title.show();
    QCoreApplication::processEvents();
    ShowCounter shown;
    PatientPlayer player(&title);
    for (int i = 0; i < kClicks; ++i)
        postClick((title.*c.item)[0]);
    settle();

    EXPECT_EQ(shown.count(c.opens), 1);
    EXPECT_EQ(shown.total(), 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(title.isVisible());
    EXPECT_EQ(strayWindows({&title}), "");
    // The game window was closed before its chapter opened.
    EXPECT_EQ(stored(), before) << describe(stored());
}

INSTANTIATE_TEST_SUITE_P(
    Items, TitleItemClickedTenTimes,
    ::testing::Values(TitleItemCase{"NewGame", &Form0::pic_new, "Form1"},
                      TitleItemCase{"Continue", &Form0::pic_load, "Form4"},
                      TitleItemCase{"Version", &Form0::pic_info, "QMessageBox"},
                      TitleItemCase{"Profiles", &Form0::pic_aboutnn, "Form5"}),
    [](const ::testing::TestParamInfo<TitleItemCase>& row) { return std::string(row.param.name); });

TEST_F(FaultsTest, ChapterButtonClickedTwiceOpensOneGame)
{
    writeStory({{1, {QStringLiteral("0,30")}}});
    SettingsStore::WriteValue(QStringLiteral("Chapter_no"), QStringLiteral("3"));
    Form4 chapters;
    chapters.show();
    QCoreApplication::processEvents();
    ShowCounter shown;
    PatientPlayer player(&chapters);
    postClick(chapters.Command1[0]);
    postClick(chapters.Command1[0]);
    settle();
    EXPECT_EQ(shown.count("Form1"), 1);
    EXPECT_EQ(shown.total(), 1);
    EXPECT_TRUE(chapters.isVisible());
    EXPECT_EQ(stored().value(QStringLiteral("Chapter_no")), QStringLiteral("3"));
    EXPECT_EQ(strayWindows({&chapters}), "");
}

// Ten clicks on the mark's place at the last pump before line 3 opens the
// name dialog: they arrive while the dialog is up and go nowhere. The
// player then double-clicks OK: one name is taken, and the run stops at
// the message after it.
TEST_F(FaultsTest, TenClicksOnTheMarkAsTheNameDialogOpens)
{
    writeStory({{1,
                 {QStringLiteral("8,1,a"), QStringLiteral("9,1,x,yz"), QStringLiteral("C"), QStringLiteral("8,1,b"),
                  QStringLiteral("8,1,c")}}});
    Module1::ResetNewGame();
    Module1::state.Chapter_no = 1;
    Module1::state.Message_speed = 1;
    Form1 game;
    startChapter(game);
    ASSERT_EQ(game.currentLine().line, 1);

    ShowCounter shown;
    int okClicks = 0;
    int namePasses = 0;
    bool posted = false;
    PassProbe probe([&](int) {
        QWidget* top = QApplication::activeModalWidget();
        if (auto* name = qobject_cast<Form3*>(top)) {
            if (++namePasses == 2) {
                QObject::connect(name->Command2, &QPushButton::clicked, [&] { ++okClicks; });
                postClick(name->Command2, ClickKind::Double);
            }
            return;
        }
        // Line 2's two characters are typed: its last pump comes next.
        if (!posted && game.isRunning() && game.currentLine().line == 2 && m_clock->sleeps().size() == 2) {
            posted = true;
            for (int i = 0; i < kClicks; ++i)
                postClick(game.messageWindow().lbl_Next);
        }
    });
    m_clock->clearSleeps();
    testing::internal::CaptureStderr();
    postClick(game.messageWindow().lbl_Next);
    settle();
    const std::string errors = testing::internal::GetCapturedStderr();
    probe.stop();

    EXPECT_TRUE(posted);
    EXPECT_EQ(shown.count("Form3"), 1);
    EXPECT_EQ(okClicks, 1);
    EXPECT_EQ(game.currentLine().line, 4);
    EXPECT_FALSE(game.messageWindow().lbl_Next->isHidden());
    EXPECT_EQ(errors.find("an advance came while lines were running"), std::string::npos) << errors;
    EXPECT_EQ(stored().value(QStringLiteral("Chara_nm")), QStringLiteral("ロウェン"));
    EXPECT_EQ(strayWindows(windowsOf(game)), "");
    game.close();
}

// While line 1 waits at a display speed whose preview the settings dialog
// types as it loads: a click on the scene, then one on the mark, both
// queued. The dialog's preview delivers the second; the replayed chapter
// ends and its window closes. The dialog, never shown yet, is not shown
// over a game that has gone, and nothing is stored.
TEST_F(FaultsTest, GameClosedWhileTheSettingsDialogLoads)
{
    writeStory({{1, {QStringLiteral("8,1,a")}}});
    SettingsStore::WriteValue(QStringLiteral("Chapter_no"), QStringLiteral("3"));
    const Stored before = stored();
    Module1::ResetNewGame();
    Module1::state.Chapter_no = 1;
    Module1::state.Replay_mode = 1;
    Module1::state.Message_speed = 0;
    Form1 game;
    startChapter(game);
    ASSERT_FALSE(game.messageWindow().lbl_Next->isHidden());

    ShowCounter shown;
    PatientPlayer player;
    postClick(game.main);
    postClick(game.messageWindow().lbl_Next);
    settle();
    EXPECT_TRUE(game.isUnloaded());
    EXPECT_EQ(shown.count("Form2"), 0);
    EXPECT_EQ(stored(), before) << describe(stored());
    EXPECT_EQ(strayWindows(windowsOf(game)), "");
}

// A double click on the button that closes each dialog: the first click
// closes it, the second finds it gone.
struct DoubleClickCase {
    const char* name;
    std::function<QDialog*()> make;
    std::function<QAbstractButton*(QDialog&)> button;
};

class DoubleClickOnTheWayOut : public FaultsTest, public ::testing::WithParamInterface<DoubleClickCase> {};

TEST_P(DoubleClickOnTheWayOut, TheHandlerRunsOnce)
{
    const DoubleClickCase& c = GetParam();
    Module1::ResetNewGame();
    std::unique_ptr<QDialog> dialog(c.make());
    int clicks = 0;
    int finished = 0;
    QObject::connect(c.button(*dialog), &QAbstractButton::clicked, [&] { ++clicks; });
    QObject::connect(dialog.get(), &QDialog::finished, [&] { ++finished; });
    QTimer::singleShot(0, dialog.get(), [&] { postClick(c.button(*dialog), ClickKind::Double); });
    EXPECT_EQ(dialog->exec(), int(QDialog::Accepted));
    settle();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(dialog->isVisible());
    dialog.reset();
    settle();
}

template <typename Dialog>
DoubleClickCase dialogCase(const char* name, QAbstractButton* (*button)(Dialog&))
{
    return {name, [] { return new Dialog; }, [button](QDialog& d) { return button(static_cast<Dialog&>(d)); }};
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DoubleClickOnTheWayOut,
    ::testing::Values(dialogCase<Form2>("SettingsOk", [](Form2& d) -> QAbstractButton* { return d.Command1; }),
                      dialogCase<Form3>("NameOk",
                                        [](Form3& d) -> QAbstractButton* {
                                            d.Text1Tag = QStringLiteral("1");
                                            return d.Command2;
                                        }),
                      dialogCase<Form4>("ChapterSelectBack", [](Form4& d) -> QAbstractButton* { return d.Command1[5]; }),
                      dialogCase<Form5>("ProfilesClose", [](Form5& d) -> QAbstractButton* { return d.Command1; })),
    [](const ::testing::TestParamInfo<DoubleClickCase>& row) { return std::string(row.param.name); });

TEST_F(FaultsTest, DoubleClickOnTheVersionBoxOk)
{
    Form0 title;
    title.show();
    int clicks = 0;
    int boxes = 0;
    QTimer::singleShot(0, &title, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        ++boxes;
        QObject::connect(box->buttons().value(0), &QAbstractButton::clicked, [&] { ++clicks; });
        postClick(box->buttons().value(0), ClickKind::Double);
    });
    menus::ShowVersionBox(&title);
    settle();
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(strayWindows({&title}), "");
}

TEST_F(FaultsTest, DoubleClickOnTheEndItemEndsOnce)
{
    Form0 title;
    int ends = 0;
    QObject::connect(&title, &QDialog::finished, [&] { ++ends; });
    QTimer::singleShot(0, &title, [&] { postClick(title.pic_end[0], ClickKind::Double); });
    EXPECT_EQ(title.exec(), int(QDialog::Accepted));
    settle();
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(stored().isEmpty()) << describe(stored());
}

} // namespace
} // namespace faults
