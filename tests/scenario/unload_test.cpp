// The player closes the game window while a run of lines is pumping events:
// the run ends there, reads nothing more, draws nothing more, stores nothing.
// Run these under AddressSanitizer too.

#include "form1_fixture.h"

#include "dialogs/Form2.h"
#include "dialogs/Form3.h"
#include "platform/toolkit/ClickLabel.h"
#include "platform/toolkit/PictureSurface.h"
#include "platform/toolkit/Timer.h"
#include "stage/MessageWindow.h"
#include "state/GameState.h"
#include "platform/sound/Sound.h"
#include "support/EnvGuard.h"
#include "support/WaveFiles.h"

#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <cstdint>
#include <cstdlib>
#include <thread>

namespace {

// When `watched` gets an event of `type` while the window runs line `line`,
// runs `action` (close or delete the window): posted, so that the pump that
// comes next in that line runs it, or at once, for an event that the pump
// itself delivers (a paint asked for with update()).
class ActAtEvent : public QObject {
public:
    enum class When { Posted, AtOnce };
    ActAtEvent(QObject* watched, QEvent::Type type, std::function<int()> currentLine, int line,
               std::function<void()> action, When when = When::Posted)
        : m_watched(watched), m_type(type), m_currentLine(std::move(currentLine)), m_line(line),
          m_action(std::move(action)), m_when(when)
    {
        m_watched->installEventFilter(this);
    }
    ~ActAtEvent() override
    {
        if (m_watched)
            m_watched->removeEventFilter(this);
    }
    bool fired() const { return m_fired; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (!m_fired && event->type() == m_type && m_currentLine() == m_line) {
            m_fired = true;
            if (m_when == When::AtOnce)
                m_action();
            else
                QMetaObject::invokeMethod(this, m_action, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QPointer<QObject> m_watched;
    QEvent::Type m_type;
    std::function<int()> m_currentLine;
    int m_line;
    std::function<void()> m_action;
    When m_when;
    bool m_fired = false;
};

// CloseInPump closes from inside an event that the pump delivers.
enum class Ending { Close, Delete, CloseInPump };

struct PumpCase {
    const char* name;
    // Chapter 1: line 1 waits; the click on the mark runs from line 2 on.
    std::vector<const char16_t*> lines;
    int closingLine;      // the line whose pump sees the window go
    const char* watched;  // "main", "msg1", "lbl_Next", "lbl_Chapter"
    QEvent::Type type;
    Ending ending;
};

class ClosedInsideAPump : public Form1Fixture, public ::testing::WithParamInterface<PumpCase> {};

QObject* watchedControl(Form1& form, const std::string& name)
{
    if (name == "main")
        return form.main;
    if (name == "msg1")
        return form.messageWindow().msg1;
    if (name == "lbl_Next")
        return form.messageWindow().lbl_Next;
    return form.lbl_Chapter;
}

TEST_P(ClosedInsideAPump, TheRunEndsThere)
{
    const PumpCase c = GetParam();
    Module1::state.Chapter_no = 1;
    Module1::state.Message_speed = 1;
    QStringList lines;
    for (const char16_t* line : c.lines)
        lines << QString::fromUtf16(line);
    writeChapter(1, lines);
    Form1& form = startChapter();
    ASSERT_TRUE(markShown());
    ASSERT_EQ(form.currentLine().line, 1);

    bool closedSeen = false;
    QPointer<Form1> alive(&form);
    auto action = [&] {
        closedSeen = true;
        if (c.ending != Ending::Delete)
            m_form->close();
        else
            m_form.reset();
    };
    ActAtEvent trigger(watchedControl(form, c.watched), c.type, [alive] { return alive ? alive->currentLine().line : -1; },
                       c.closingLine, action,
                       c.ending == Ending::CloseInPump ? ActAtEvent::When::AtOnce : ActAtEvent::When::Posted);
    m_clock->clearSleeps();
    form.Command1->click();

    ASSERT_TRUE(trigger.fired());
    EXPECT_TRUE(closedSeen);
    if (c.ending != Ending::Delete) {
        ASSERT_TRUE(alive);
        EXPECT_TRUE(form.isUnloaded());
        EXPECT_FALSE(form.isVisible());
        EXPECT_FALSE(form.isRunning());
        // Nothing after the closing line ran.
        EXPECT_EQ(form.currentLine().line, c.closingLine);
        EXPECT_TRUE(form.lbl_Chapter->isHidden() || std::string(c.watched) == "lbl_Chapter");
        EXPECT_FALSE(markShown());
        for (const platform::Timer* timer : {form.tm_Start, form.tm_Next, form.tm_Wait, form.tm_Auto})
            EXPECT_FALSE(armed(timer));
    } else {
        EXPECT_FALSE(alive);
    }
    // Nothing more happens, and nothing was stored.
    advance(60000);
    EXPECT_EQ(stored(QStringLiteral("Chapter_no")), QStringLiteral("<absent>"));
    EXPECT_EQ(m_dialogs->settingsShown, 0);
}

// The line after the closing one would change what the test looks at: a
// title, a pause, a waiting message, or the chapter's end.
INSTANTIATE_TEST_SUITE_P(
    PumpPoints, ClosedInsideAPump,
    ::testing::Values(
        // AdvanceScript's own pump, as the mark is hidden.
        PumpCase{"StepThreeClose", {u"8,1,a", u"D", u"0,5"}, 1, "lbl_Next", QEvent::Hide, Ending::Close},
        PumpCase{"StepThreeDelete", {u"8,1,a", u"D", u"0,5"}, 1, "lbl_Next", QEvent::Hide, Ending::Delete},
        // A message being typed: closed after its first character.
        PumpCase{"TypingClose", {u"8,1,a", u"9,1,語り,あいうえおかきくけこ", u"D", u"8,1,b"}, 2, "msg1",
                 QEvent::Paint, Ending::Close},
        PumpCase{"TypingDelete", {u"8,1,a", u"9,1,語り,あいうえおかきくけこ", u"D", u"8,1,b"}, 2, "msg1",
                 QEvent::Paint, Ending::Delete},
        PumpCase{"WaitingMessageClose", {u"8,1,a", u"8,1,語り,あいうえお", u"D"}, 2, "msg1", QEvent::Paint,
                 Ending::Close},
        PumpCase{"LeftFigureClose", {u"8,1,a", u"5,0", u"D", u"0,5"}, 2, "main", QEvent::Paint, Ending::Close},
        PumpCase{"CentreFigureClose", {u"8,1,a", u"6,0", u"D"}, 2, "main", QEvent::Paint, Ending::Close},
        PumpCase{"RightFigureDelete", {u"8,1,a", u"7,0", u"D"}, 2, "main", QEvent::Paint, Ending::Delete},
        // The black-out asks for its paint; the pump delivers it.
        PumpCase{"BlackOutClose", {u"8,1,a", u"A", u"D"}, 2, "main", QEvent::Paint, Ending::CloseInPump},
        PumpCase{"BlackOutDelete", {u"8,1,a", u"A", u"D"}, 2, "main", QEvent::Paint, Ending::Delete},
        PumpCase{"ChapterTitleClose", {u"8,1,a", u"D", u"0,5"}, 2, "lbl_Chapter", QEvent::Show, Ending::Close},
        PumpCase{"ChapterTitleDelete", {u"8,1,a", u"D", u"0,5"}, 2, "lbl_Chapter", QEvent::Show, Ending::Delete},
        // The last line: the chapter's end must not follow.
        PumpCase{"LastLineClose", {u"8,1,a", u"9,1,x,yz"}, 2, "msg1", QEvent::Paint, Ending::Close}),
    [](const ::testing::TestParamInfo<PumpCase>& row) { return std::string(row.param.name); });

TEST_F(Form1Fixture, ClosedWhileTypingStopsTheTyping)
{
    Module1::state.Chapter_no = 1;
    Module1::state.Message_speed = 1; // 100 ms a character
    writeChapter(1, {QStringLiteral("9,1,語り,あいうえおかきくけこ"), QStringLiteral("8,1,b")});
    Form1& form = openWindow();
    // A timer of the same clock closes the window while the line types.
    platform::Timer closer(nullptr, 450);
    QObject::connect(&closer, &platform::Timer::tick, [&] {
        closer.stop();
        form.close();
    });
    closer.start();
    // The run starts from tm_Start's tick at 100 ms and types until the
    // closer falls due at 450 ms, during the fourth character's pause.
    advance(100);
    EXPECT_TRUE(form.isUnloaded());
    EXPECT_LT(m_clock->sleeps().size(), 10u);
    EXPECT_EQ(form.currentLine().line, 1);
}

TEST_F(Form1Fixture, ClosedWhileTheSettingsDialogIsOpenOverAWaitingMessage)
{
    Module1::state.Chapter_no = 1;
    Module1::state.Message_type = 1;
    writeChapter(1, {QStringLiteral("8,1,a"), QStringLiteral("8,1,b")});
    Form1& form = startChapter();
    m_dialogs->onSettings = [&](Form2&) { form.close(); };
    QTest::mouseClick(form.main, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(form.isUnloaded());
    EXPECT_FALSE(form.tm_Auto->isEnabled());
    advance(60000);
    EXPECT_EQ(form.currentLine().line, 1);
}

TEST_F(Form1Fixture, ClosedWhileTheNameDialogIsOpen)
{
    Module1::state.Chapter_no = 1;
    writeChapter(1, {QStringLiteral("C"), QStringLiteral("D")});
    m_dialogs->onName = [this](Form3&) { m_form->close(); };
    Form1& form = startChapter();
    EXPECT_TRUE(form.isUnloaded());
    EXPECT_TRUE(form.lbl_Chapter->isHidden());
    EXPECT_EQ(stored(QStringLiteral("Chara_nm")), QStringLiteral("ロウェン")); // the dialog's OK still stored it
    EXPECT_EQ(stored(QStringLiteral("Chapter_no")), QStringLiteral("<absent>"));
}

TEST_F(Form1Fixture, ClosedWhileTheEndOfPrologueDialogIsOpenKeepsTheProgress)
{
    writeChapter(0, {QStringLiteral("9,1,x")});
    m_dialogs->onSettings = [this](Form2&) { m_form->close(); };
    Form1& form = startChapter();
    EXPECT_TRUE(form.isUnloaded());
    // The prologue was played to its end: its progress and options are kept.
    EXPECT_EQ(stored(QStringLiteral("Chapter_no")), QStringLiteral("1"));
    EXPECT_FALSE(form.tm_Next->isEnabled());
    advance(5000);
    EXPECT_EQ(form.currentLine().file, QStringLiteral("dat/f00"));
}

TEST_F(Form1Fixture, ASecondAdvanceInsideARunIsIgnored)
{
    Module1::state.Chapter_no = 1;
    Module1::state.Message_speed = 0;
    writeChapter(1, {QStringLiteral("8,1,a"), QStringLiteral("9,1,x,あいう"), QStringLiteral("8,1,b"),
                     QStringLiteral("8,1,c")});
    Form1& form = startChapter();
    QPointer<Form1> alive(&form);
    ActAtEvent trigger(form.messageWindow().msg1, QEvent::Paint, [alive] { return alive ? alive->currentLine().line : -1; },
                       2, [&] { form.Command1->click(); });
    testing::internal::CaptureStderr();
    form.Command1->click();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(trigger.fired());
    EXPECT_NE(err.find("ignored"), std::string::npos) << err;
    EXPECT_EQ(form.currentLine().line, 3);
    EXPECT_TRUE(markShown());
}

// Samples of the device's output at or above a quiet tone, in a raw file of
// 16-bit samples that SDL's disk driver writes as it plays.
qsizetype loudSamples(const QString& raw)
{
    QFile file(raw);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray bytes = file.readAll();
    const auto* samples = reinterpret_cast<const int16_t*>(bytes.constData());
    qsizetype loud = 0;
    for (qsizetype i = 0; i < bytes.size() / 2; ++i)
        loud += std::abs(int(samples[i])) > 1000 ? 1 : 0;
    return loud;
}

// A synchronous sound pumps events while it plays, like the other waits of a
// run; what the player did meanwhile arrives in the middle of the run, and
// must not start another.
// The player presses once the sound is heard on the device (SDL's disk
// driver writes it to a file at the pace it plays), and the test checks that
// more of the sound was still to come when the press was made.
TEST_F(Form1Fixture, InputDuringASynchronousSoundStartsNoSecondRun)
{
    // 400 ms of a loud square wave as 8-bit PCM.
    QByteArray samples(8820, char(0x20));
    for (qsizetype i = 0; i < samples.size(); ++i)
        samples[i] = (i / 10) % 2 ? char(0xE0) : char(0x20);
    writeFile(QStringLiteral("snd/long.wav"), support::waveFile({1, 1, 22050, 8}, samples));
    const QString raw = m_settings->folder() + QStringLiteral("/device.raw");
    platform::shutdownSound(); // the driver is chosen when the device opens
    const support::EnvGuard driver("SDL_AUDIODRIVER", "disk");
    const support::EnvGuard file("SDL_DISKAUDIOFILE", QFile::encodeName(raw));
    Module1::state.Chapter_no = 1;
    Module1::state.Sound_use = 1;
    writeChapter(1, {QStringLiteral("8,1,a"), QStringLiteral("1,long.wav"), QStringLiteral("9,1,x,y"),
                     QStringLiteral("8,1,b"), QStringLiteral("8,1,c")});
    Form1& form = startChapter();
    // Only posting crosses threads; the window outlives the thread.
    Form1* target = &form;
    QPushButton* button = form.Command1;
    // The event is made here: making it sets up Qt's keyboard device, which
    // belongs on the window's thread.
    auto* space = new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    qsizetype heardAtPress = -1;
    std::thread player([&raw, &heardAtPress, target, button, space] {
        // Ten seconds are a bound, not a pace.
        for (int i = 0; i < 5000 && heardAtPress <= 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            heardAtPress = loudSamples(raw);
        }
        QCoreApplication::postEvent(target, space);
        QMetaObject::invokeMethod(button, &QPushButton::click, Qt::QueuedConnection);
    });
    form.Command1->click();
    player.join();
    QCoreApplication::processEvents();
    platform::shutdownSound();

    // Stereo at 44.1 kHz: the sound is some 35000 loud samples. The call
    // returns only once the device has taken all of them, so with more than
    // two device buffers (2 x 1024 frames) still to come it was playing.
    const qsizetype heard = loudSamples(raw);
    EXPECT_GT(heard, 30000);
    EXPECT_GT(heardAtPress, 0) << "the sound was never heard";
    EXPECT_LT(heardAtPress, heard - 4 * 1024) << "pressed after the sound had played";
    EXPECT_EQ(form.currentLine().line, 4);
    EXPECT_TRUE(markShown());
}

} // namespace
