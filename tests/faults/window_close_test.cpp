// Every window closed in every way a player has: a close request, the
// window system's close (close box, Alt+F4) and Escape. The title menu and
// the frameless dialogs leave only through their own buttons, also while
// the settings dialog types its preview and while the game window is open
// over them; the version box, a standard box, closes; the game window
// closes cleanly, also while the settings dialog it opened is still
// loading.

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
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <tuple>

namespace faults {
namespace {

enum class Way { CloseRequest, WindowSystem, Escape };

const char* nameOf(Way way)
{
    switch (way) {
    case Way::CloseRequest:
        return "CloseRequest";
    case Way::WindowSystem:
        return "WindowSystem";
    case Way::Escape:
        return "Escape";
    }
    return "";
}

void closeWay(QWidget* window, Way way)
{
    switch (way) {
    case Way::CloseRequest:
        window->close();
        break;
    case Way::WindowSystem:
        closeByWindowSystem(window);
        break;
    case Way::Escape:
        sendKey(window, Qt::Key_Escape, QStringLiteral("\x1b"));
        break;
    }
}

const auto kWays = ::testing::Values(Way::CloseRequest, Way::WindowSystem, Way::Escape);

void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// ---- the frameless windows ignore a close ----

struct FramelessCase {
    const char* name;
    std::function<QDialog*()> make;
    std::function<void(QDialog&)> leave; // the window's own way out
};

template <typename Dialog>
FramelessCase framelessCase(const char* name, void (*leave)(Dialog&))
{
    return {name, [] { return new Dialog; }, [leave](QDialog& d) { leave(static_cast<Dialog&>(d)); }};
}

const FramelessCase kFrameless[] = {
    framelessCase<Form0>("TitleMenu", [](Form0& d) { postClick(d.pic_end[0]); }),
    framelessCase<Form2>("Settings", [](Form2& d) { d.Command1->click(); }),
    framelessCase<Form3>("Name",
                         [](Form3& d) {
                             d.Text1Tag = QStringLiteral("1");
                             d.Command2->click();
                         }),
    framelessCase<Form4>("ChapterSelect", [](Form4& d) { d.Command1[5]->click(); }),
    framelessCase<Form5>("Profiles", [](Form5& d) { d.Command1->click(); }),
};

class FramelessWindow : public FaultsTest, public ::testing::WithParamInterface<std::tuple<size_t, Way>> {};

TEST_P(FramelessWindow, IgnoresTheCloseAndLeavesByItsButton)
{
    const FramelessCase& c = kFrameless[std::get<0>(GetParam())];
    const Way way = std::get<1>(GetParam());
    Module1::ResetNewGame();
    std::unique_ptr<QDialog> window(c.make());
    int finished = 0;
    bool visibleAfterClose = false;
    int finishedAfterClose = -1;
    QObject::connect(window.get(), &QDialog::finished, [&] { ++finished; });
    QTimer::singleShot(0, window.get(), [&] {
        closeWay(window.get(), way);
        visibleAfterClose = window->isVisible();
        finishedAfterClose = finished;
        c.leave(*window);
    });
    EXPECT_EQ(window->exec(), int(QDialog::Accepted));
    EXPECT_TRUE(visibleAfterClose);
    EXPECT_EQ(finishedAfterClose, 0);
    EXPECT_EQ(finished, 1);
    window.reset();
    settle();
}

INSTANTIATE_TEST_SUITE_P(Windows, FramelessWindow, ::testing::Combine(::testing::Range<size_t>(0, std::size(kFrameless)), kWays),
                         [](const ::testing::TestParamInfo<std::tuple<size_t, Way>>& row) {
                             return std::string(kFrameless[std::get<0>(row.param)].name) + nameOf(std::get<1>(row.param));
                         });

// ---- the settings dialog during its preview ----

class SettingsPreview : public FaultsTest, public ::testing::WithParamInterface<Way> {};

TEST_P(SettingsPreview, IgnoresACloseAtEveryCharacter)
{
    const QString sample = Form2::sampleText();
    for (int k = 1; k <= int(sample.size()); ++k) {
        SCOPED_TRACE(testing::Message() << "closed after character " << k);
        freshSettings();
        Module1::ResetNewGame();
        Module1::state.Message_speed = 3; // opens without a preview
        Form2 dialog;
        dialog.show();
        QCoreApplication::processEvents();
        int finished = 0;
        QObject::connect(&dialog, &QDialog::finished, [&] { ++finished; });
        m_clock->clearSleeps();
        bool closed = false;
        PassProbe probe([&](int) {
            if (!closed && int(m_clock->sleeps().size()) == k) {
                closed = true;
                closeWay(&dialog, GetParam());
            }
        });
        dialog.Option1[0]->click(); // "速い": types the sample, pumping after each character
        probe.stop();

        EXPECT_TRUE(closed);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(finished, 0);
        EXPECT_EQ(dialog.Label4->text(), sample);
        EXPECT_EQ(int(m_clock->sleeps().size()), int(sample.size()));
        EXPECT_EQ(dialog.Preview_busy, 0);
        EXPECT_TRUE(stored().isEmpty()) << describe(stored());
        dialog.Command1->click();
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(stored().value(QStringLiteral("Message_speed")), QStringLiteral("0"));
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, SettingsPreview, kWays,
                         [](const ::testing::TestParamInfo<Way>& row) { return std::string(nameOf(row.param)); });

// ---- the version box, a standard box, closes ----

class VersionBox : public FaultsTest, public ::testing::WithParamInterface<Way> {};

TEST_P(VersionBox, ClosesEveryWay)
{
    Form0 title;
    title.show();
    bool stillOpen = false;
    QTimer::singleShot(0, &title, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        closeWay(box, GetParam());
        // Should it stay, OK ends the test instead of a hang.
        QTimer::singleShot(0, &title, [&] {
            if (auto* left = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                stillOpen = true;
                left->buttons().value(0)->click();
            }
        });
    });
    menus::ShowVersionBox(&title);
    settle();
    EXPECT_FALSE(stillOpen);
    EXPECT_TRUE(title.isVisible());
    EXPECT_EQ(strayWindows({&title}), "");
}

INSTANTIATE_TEST_SUITE_P(Ways, VersionBox, kWays,
                         [](const ::testing::TestParamInfo<Way>& row) { return std::string(nameOf(row.param)); });

// ---- the windows under the game window ----

class UnderTheGame : public FaultsTest, public ::testing::WithParamInterface<std::tuple<bool, Way>> {};

// The title menu (new game) or the chapter select (chapter 1) with the game
// window over it, pausing: the window underneath gets the close and ignores
// it; the game goes on until its own window is closed.
TEST_P(UnderTheGame, TheWindowBelowIgnoresACloseAndTheGameGoesOn)
{
    const bool fromTitle = std::get<0>(GetParam());
    const Way way = std::get<1>(GetParam());
    writeStory({{0, {QStringLiteral("0,30")}}, {1, {QStringLiteral("0,30")}}});
    SettingsStore::WriteValue(QStringLiteral("Chapter_no"), QStringLiteral("3"));
    std::unique_ptr<QDialog> below(fromTitle ? static_cast<QDialog*>(new Form0) : new Form4);
    below->show();
    QCoreApplication::processEvents();

    bool acted = false;
    bool belowVisible = false;
    bool gameOpenAfter = false;
    PassProbe probe([&](int) {
        auto* game = qobject_cast<Form1*>(QApplication::activeModalWidget());
        if (!game || acted)
            return;
        if (!game->isScriptOpen()) {
            m_clock->sleepMs(100); // tm_Start
            return;
        }
        acted = true;
        closeWay(below.get(), way);
        belowVisible = below->isVisible();
        gameOpenAfter = !game->isUnloaded() && game->isVisible();
        game->close();
    });
    if (fromTitle)
        postClick(static_cast<Form0*>(below.get())->pic_new[0]);
    else
        postClick(static_cast<Form4*>(below.get())->Command1[0]);
    settle();
    probe.stop();
    EXPECT_TRUE(acted);
    EXPECT_TRUE(belowVisible);
    EXPECT_TRUE(gameOpenAfter);
    EXPECT_TRUE(below->isVisible());
    EXPECT_EQ(stored().value(QStringLiteral("Chapter_no")), QStringLiteral("3"));
    EXPECT_EQ(strayWindows({below.get()}), "");
}

INSTANTIATE_TEST_SUITE_P(Windows, UnderTheGame, ::testing::Combine(::testing::Bool(), kWays),
                         [](const ::testing::TestParamInfo<std::tuple<bool, Way>>& row) {
                             return std::string(std::get<0>(row.param) ? "TitleMenu" : "ChapterSelect") +
                                    nameOf(std::get<1>(row.param));
                         });

// ---- the game window while the settings dialog it opened loads ----

// A click on the scene while line 1 waits, at the fast speed: the dialog
// types its preview before it shows, and the game window is still the one
// on top. Closed after each character of it, the game window closes, the
// dialog never shows and nothing is stored; Escape does nothing and the
// dialog shows once the preview is typed.
class GameUnderLoadingSettings : public FaultsTest, public ::testing::WithParamInterface<Way> {
protected:
    void SetUp() override
    {
        FaultsTest::SetUp();
        writeStory({{1, {QStringLiteral("8,1,a"), QStringLiteral("8,1,b")}}});
    }
    // One game, `way` applied to its window after character k of the preview.
    void closeAfterCharacter(int k, Way way);
};

void GameUnderLoadingSettings::closeAfterCharacter(int k, Way way)
{
    freshSettings();
    Module1::ResetNewGame();
    Module1::state.Chapter_no = 1;
    Module1::state.Message_speed = 0;
    Form1 game;
    startChapter(game);
    ASSERT_FALSE(game.messageWindow().lbl_Next->isHidden());
    m_clock->clearSleeps();

    ShowCounter shown;
    int settingsPasses = 0;
    bool closed = false;
    PassProbe probe([&](int) {
        if (auto* settings = qobject_cast<Form2*>(QApplication::activeModalWidget())) {
            if (++settingsPasses == 2)
                settings->Command1->click();
            return;
        }
        if (!closed && int(m_clock->sleeps().size()) == k) {
            closed = true;
            closeWay(&game, way);
        }
    });
    postClick(game.main);
    settle();
    probe.stop();

    EXPECT_TRUE(closed);
    // The preview types to its end either way, out of sight once the game
    // window has gone.
    EXPECT_EQ(m_clock->sleeps().size(), size_t(Form2::sampleText().size()));
    if (way == Way::Escape) {
        EXPECT_FALSE(game.isUnloaded());
        EXPECT_EQ(shown.count("Form2"), 1);
        EXPECT_EQ(game.currentLine().line, 1);
        EXPECT_FALSE(game.messageWindow().lbl_Next->isHidden());
        EXPECT_EQ(stored().value(QStringLiteral("Message_speed")), QStringLiteral("0"));
        game.close();
    } else {
        EXPECT_TRUE(game.isUnloaded());
        EXPECT_EQ(shown.count("Form2"), 0);
        EXPECT_TRUE(stored().isEmpty()) << describe(stored());
        EXPECT_FALSE(anyTimerOn(game));
    }
    EXPECT_EQ(strayWindows(windowsOf(game)), "");
}

TEST_P(GameUnderLoadingSettings, ClosesAtEveryCharacterOfThePreview)
{
    for (int k = 1; k <= int(Form2::sampleText().size()); ++k) {
        SCOPED_TRACE(testing::Message() << "closed after character " << k);
        closeAfterCharacter(k, GetParam());
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, GameUnderLoadingSettings, kWays,
                         [](const ::testing::TestParamInfo<Way>& row) { return std::string(nameOf(row.param)); });

} // namespace
} // namespace faults
