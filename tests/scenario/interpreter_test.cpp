// RunScriptLine, one command at a time, on a real game window.

#include "form1_fixture.h"

#include "dialogs/Form3.h"
#include "platform/toolkit/ClickLabel.h"
#include "platform/toolkit/PictureSurface.h"
#include "platform/toolkit/Timer.h"
#include "platform/toolkit/Twips.h"
#include "stage/MessageWindow.h"
#include "state/GameState.h"
#include "support/WaveFiles.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QtEndian>

#include <utility>
#include <vector>

namespace {

using InterpreterTest = Form1Fixture;

// The pixel comes from the picture's own image, not from the screen, as a COLORREF that compares
// directly with gdi::RGB.
gdi::COLORREF scenePixel(Form1& form, int x, int y)
{
    return form.main->image()->pixel(x, y);
}

// A mono 16-bit PCM wave of `ms` milliseconds of a quiet tone.
QByteArray makeWave(int ms)
{
    const int rate = 22050;
    // For 300 ms this gives 22050 * 300 / 1000 = 6615 samples, so 13230 bytes of data. The product
    // is an int and overflows from 97392 ms on.
    const int samples = rate * ms / 1000;
    QByteArray data(samples * 2, '\0');
    // The level flips between -800 and 800 every 20 samples, a square wave of about 551 Hz (22050
    // / 40). Wave data is little-endian on any host, hence the conversion.
    for (int i = 0; i < samples; ++i)
        qToLittleEndian<int16_t>(static_cast<int16_t>((i / 20) % 2 ? 800 : -800), data.data() + 2 * i);
    return support::waveFile({1, 1, rate, 16}, data);
}

// ---- lines that do nothing ----

class LinesThatDoNothing : public Form1Fixture, public ::testing::WithParamInterface<const char16_t*> {};

// A command that ran can return 0 too, so the result alone proves little. The test also looks for
// the traces a command could leave: a pause, the mark, the chapter title, a name dialog, a changed
// scene.
TEST_P(LinesThatDoNothing, ResultZeroAndNoChange)
{
    Form1& form = openWindow();
    const QString line = QString::fromUtf16(GetParam());
    EXPECT_EQ(form.RunScriptLine(line), 0);
    EXPECT_FALSE(form.tm_Wait->isEnabled());
    EXPECT_FALSE(markShown());
    EXPECT_TRUE(form.lbl_Chapter->isHidden());
    EXPECT_EQ(m_dialogs->names.size(), 0u);
    // A fresh scene is black, and a 3,0 that ran would turn this pixel white. That is how the tab
    // and # lines would give themselves away.
    EXPECT_EQ(scenePixel(form, 300, 200), gdi::RGB(0, 0, 0));
}

// The first character must match exactly: lower-case a to f are not the commands A to F,
// full-width ０ and Ａ are not their ASCII forms, and a leading blank, tab or # keeps the command
// behind it from running.
INSTANTIATE_TEST_SUITE_P(Lines, LinesThatDoNothing,
                         ::testing::Values(u"", u"a,1", u"b,1", u"c", u"d", u"e", u"f", u"G,1", u" 8,1,a",
                                           u"０,5", u"Ａ", u"\t3,0", u"#,3,0", u"　"));

// ---- pause ----

struct PauseCase {
    const char16_t* line;
    int result;
    // Compared only when result is 1; the cases without a pause carry 0.
    int intervalMs; // tm_Wait's interval when it starts
    bool warns;
};

class PauseLines : public Form1Fixture, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(PauseLines, IntervalAndResult)
{
    const PauseCase c = GetParam();
    Form1& form = openWindow();
    // Created after the window has opened, so that only problems of this one line are counted.
    const diag::Collector problems;
    EXPECT_EQ(form.RunScriptLine(QString::fromUtf16(c.line)), c.result);
    EXPECT_EQ(form.tm_Wait->isEnabled(), c.result == 1);
    if (c.result == 1) {
        EXPECT_EQ(form.tm_Wait->interval(), c.intervalMs);
        EXPECT_EQ(dueIn(form.tm_Wait), c.intervalMs);
    }
    // One problem of the line: its number, or the argument it lacks.
    EXPECT_EQ(problems.problems().size(), c.warns ? 1u : 0u);
    // With the total checked above, this also rules out a problem of any other kind.
    EXPECT_EQ(problems.count(diag::Kind::ScriptNumber) + problems.count(diag::Kind::ScriptLine), c.warns ? 1 : 0);
}

// Arguments are whole seconds: 0x3 is read as hexadecimal and gives 3000 ms, and blanks around 7
// or a plus sign before 2 do no harm. From 33 to 32767 the pause is cut to 32 s with a warning,
// but 40000 no longer fits 16 bits and counts as no number at all, so there is no pause.
INSTANTIATE_TEST_SUITE_P(
    Lines, PauseLines,
    ::testing::Values(PauseCase{u"0,5", 1, 5000, false}, PauseCase{u"0,1", 1, 1000, false},
                      PauseCase{u"0,32", 1, 32000, false}, PauseCase{u"0x3", 1, 3000, false},
                      PauseCase{u"0, 7 ", 1, 7000, false}, PauseCase{u"0,+2", 1, 2000, false},
                      // Held at the longest pause.
                      PauseCase{u"0,33", 1, 32000, true}, PauseCase{u"0,32767", 1, 32000, true},
                      // No pause: reading goes on at once, never a wait for ever.
                      PauseCase{u"0,0", 0, 0, true}, PauseCase{u"0,-4", 0, 0, true},
                      PauseCase{u"0,abc", 0, 0, true}, PauseCase{u"0,1.5", 0, 0, true},
                      PauseCase{u"0,40000", 0, 0, true}, PauseCase{u"0,", 0, 0, true},
                      PauseCase{u"0", 0, 0, true}));

TEST_F(InterpreterTest, WarningsNameTheScriptAndTheLine)
{
    Module1::state.Chapter_no = 2;
    // Good and bad lines alternate, so the expected line numbers also show that counting starts at
    // 1 and includes lines that ran without a problem.
    writeChapter(2, {QStringLiteral("3,0"), QStringLiteral("0,abc"), QStringLiteral("8"), QStringLiteral("0,99"),
                     QStringLiteral("8,1,a")});
    const diag::Collector problems;
    Form1& form = startChapter();
    std::vector<std::pair<diag::Kind, int>> seen;
    for (const diag::Diagnostic& problem : problems.problems()) {
        EXPECT_EQ(problem.where.file, QStringLiteral("dat/f02"));
        seen.emplace_back(problem.kind, problem.where.line);
    }
    // 99 s is held at 32 s: the run waits there.
    const std::vector<std::pair<diag::Kind, int>> expected{
        {diag::Kind::ScriptNumber, 2}, {diag::Kind::ScriptLine, 3}, {diag::Kind::ScriptNumber, 4}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(form.currentLine().line, 4);
    EXPECT_EQ(dueIn(form.tm_Wait), 32000);
    advance(32000);
    EXPECT_TRUE(markShown());
}

// ---- sound ----

TEST_F(InterpreterTest, SoundsPlayOnlyWhenSoundUseIsOne)
{
    Form1& form = openWindow();
    // Only exactly 1 turns sound on; 2 and -1 are here because a plain test for non-zero would let
    // them through.
    for (int16_t use : {int16_t(0), int16_t(2), int16_t(-1)}) {
        Module1::state.Sound_use = use;
        // The missing file serves as the probe: trying to play it writes its name to stderr, so
        // empty output means no attempt was made. Each capture must be ended before the next
        // begins, as googletest allows one at a time.
        testing::internal::CaptureStderr();
        EXPECT_EQ(form.RunScriptLine(QStringLiteral("1,absent.wav")), 0);
        EXPECT_EQ(form.RunScriptLine(QStringLiteral("2,absent.wav")), 0);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << use;
    }
    Module1::state.Sound_use = 1;
    testing::internal::CaptureStderr();
    EXPECT_EQ(form.RunScriptLine(QStringLiteral("2,absent.wav")), 0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("absent.wav"), std::string::npos) << err;
}

TEST_F(InterpreterTest, SynchronousSoundReturnsWhenItHasEnded)
{
    // The argument is the file name as it stands, a leading blank included.
    writeFile(QStringLiteral("snd/ chime.wav"), makeWave(300));
    Module1::state.Sound_use = 1;
    Form1& form = openWindow();
    testing::internal::CaptureStderr();
    // Real time is measured here, since the sound plays for real and the fixture's clock says
    // nothing about it.
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_EQ(form.RunScriptLine(QStringLiteral("1, chime.wav")), 0);
    const qint64 ms = elapsed.elapsed();
    const std::string err = testing::internal::GetCapturedStderr();
    // The wave lasts 300 ms; the 50 ms of slack allow for a player that reports the end a little
    // early. A command that did not wait would return far sooner.
    EXPECT_GE(ms, 250);
    // No complaint about the file means it was found under its name with the leading blank.
    EXPECT_EQ(err.find("chime"), std::string::npos) << err;
}

TEST_F(InterpreterTest, SoundNamesStayInTheSoundFolder)
{
    // The file really exists, so the refusal below is due to the name and not to a missing file.
    writeFile(QStringLiteral("dat/f00"), "9,1,x\r\n");
    Module1::state.Sound_use = 1;
    Form1& form = openWindow();
    {
        const diag::Collector problems;
        EXPECT_EQ(form.RunScriptLine(QStringLiteral("2,../dat/f00")), 0);
        EXPECT_EQ(form.RunScriptLine(QStringLiteral("2,..\\..\\etc\\passwd")), 0);
        // The data name refused, and the line's sound not played: two each.
        EXPECT_EQ(problems.count(diag::Kind::NameRefused), 4);
    }
    // An empty name names the folder itself, which is not a sound.
    testing::internal::CaptureStderr();
    EXPECT_EQ(form.RunScriptLine(QStringLiteral("2,")), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("folder"), std::string::npos);
}

// ---- scene commands ----

TEST_F(InterpreterTest, BackgroundCommandsReachTheScene)
{
    Form1& form = openWindow();
    EXPECT_EQ(form.RunScriptLine(QStringLiteral("3,0")), 0);
    EXPECT_EQ(scenePixel(form, 300, 200), gdi::RGB(255, 255, 255));
    // Back to black first, so that the white after the next command can only come from that
    // command.
    EXPECT_EQ(form.RunScriptLine(QStringLiteral("3,-1")), 0);
    EXPECT_EQ(scenePixel(form, 300, 200), gdi::RGB(0, 0, 0));
    // The second character is never read.
    EXPECT_EQ(form.RunScriptLine(QStringLiteral("3x0")), 0);
    EXPECT_EQ(scenePixel(form, 300, 200), gdi::RGB(255, 255, 255));
}

TEST_F(InterpreterTest, SceneCommandsWithoutArgumentAreSkipped)
{
    Form1& form = openWindow();
    // A white scene first, so that a skipped line that still cleared the picture to black would be
    // noticed.
    form.RunScriptLine(QStringLiteral("3,0"));
    for (const char* line : {"3", "4", "5", "6", "7", "B"}) {
        // A new collector for each line, so that one line's problem cannot make up for another's
        // silence.
        const diag::Collector problems;
        EXPECT_EQ(form.RunScriptLine(QString::fromLatin1(line)), 0) << line;
        EXPECT_EQ(problems.count(diag::Kind::ScriptLine), 1) << line;
        EXPECT_EQ(problems.problems().size(), 1u) << line;
    }
    EXPECT_EQ(scenePixel(form, 300, 200), gdi::RGB(255, 255, 255));
}

TEST_F(InterpreterTest, OtherSceneCommandsGoOn)
{
    Form1& form = openWindow();
    // A stands without an argument: it needs none, and so is not among the skipped lines of the
    // test above.
    for (const char* line : {"4,0", "5,0", "6,0", "7,0", "B,0", "A"})
        EXPECT_EQ(form.RunScriptLine(QString::fromLatin1(line)), 0) << line;
    EXPECT_EQ(scenePixel(form, 300, 200), gdi::RGB(0, 0, 0));
}

// ---- messages ----

TEST_F(InterpreterTest, WaitingMessageShowsTheMarkAndLetsKeysThrough)
{
    Form1& form = openWindow();
    // The full-width ＠ stands for the first hero's name, here still the default. Result 1 stops
    // the run until the player goes on.
    EXPECT_EQ(form.RunScriptLine(QStringLiteral("8,1,＠,こんにちは")), 1);
    EXPECT_EQ(form.messageWindow().msg0->text(), QStringLiteral("ロウェン"));
    EXPECT_TRUE(markShown());
    EXPECT_TRUE(form.keyPreview());
    EXPECT_FALSE(form.tm_Auto->isEnabled());
}

TEST_F(InterpreterTest, WaitingMessageStartsAutomaticAdvanceInAutomaticMode)
{
    Module1::state.Message_type = 1;
    Module1::state.Message_timer = 6;
    Form1& form = openWindow();
    EXPECT_EQ(form.RunScriptLine(QStringLiteral("8,2,＊,やあ")), 1);
    EXPECT_EQ(form.messageWindow().msg0->text(), QStringLiteral("リッカ"));
    // Message_timer is in seconds: 6 makes the automatic advance due after 6000 ms.
    EXPECT_EQ(dueIn(form.tm_Auto), 6000);
}

TEST_F(InterpreterTest, MessageThatGoesOn)
{
    Form1& form = openWindow();
    // Command 9 returns 0 and the run goes straight on, so neither the mark nor the key preview
    // may be switched on. A speaker without a placeholder is shown as written.
    EXPECT_EQ(form.RunScriptLine(QStringLiteral("9,0,語り手,ある日")), 0);
    EXPECT_EQ(form.messageWindow().msg0->text(), QStringLiteral("語り手"));
    EXPECT_FALSE(markShown());
    EXPECT_FALSE(form.keyPreview());
}

TEST_F(InterpreterTest, MessageCommandsWithoutArgumentAreSkipped)
{
    Form1& form = openWindow();
    const diag::Collector problems;
    EXPECT_EQ(form.RunScriptLine(QStringLiteral("8")), 0);
    EXPECT_EQ(form.RunScriptLine(QStringLiteral("9")), 0);
    EXPECT_EQ(form.RunScriptLine(QStringLiteral("1")), 0);
    EXPECT_EQ(problems.count(diag::Kind::ScriptLine), 3);
    EXPECT_FALSE(markShown());
}

// ---- chapter title ----

struct TitleCase {
    int16_t chapter;
    const char* text;
};

class ChapterTitle : public Form1Fixture, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(ChapterTitle, ShowAndHide)
{
    Module1::state.Chapter_no = GetParam().chapter;
    Form1& form = openWindow();
    EXPECT_EQ(form.RunScriptLine(QStringLiteral("D")), 0);
    EXPECT_EQ(form.lbl_Chapter->text(), QString::fromLatin1(GetParam().text));
    EXPECT_FALSE(form.lbl_Chapter->isHidden());
    // The argument is never read.
    EXPECT_EQ(form.RunScriptLine(QStringLiteral("E,whatever")), 0);
    EXPECT_TRUE(form.lbl_Chapter->isHidden());
}

// Chapters up to 4 show their number, 0 included, while 5 has a title of its own.
INSTANTIATE_TEST_SUITE_P(Chapters, ChapterTitle,
                         ::testing::Values(TitleCase{0, "Chapter 0"}, TitleCase{1, "Chapter 1"},
                                           TitleCase{3, "Chapter 3"}, TitleCase{4, "Chapter 4"},
                                           TitleCase{5, "Epilogue"}));

// ---- name prompts ----

TEST_F(InterpreterTest, NamePromptsWithTheirTextsTagsAndPlace)
{
    // Names other than the defaults are set first, to show that the dialogs propose the defaults
    // and not the names in use.
    Module1::state.Chara_nm = QStringLiteral("既存の名");
    Module1::state.Chara_nm2 = QStringLiteral("別の名");
    Form1& form = openWindow();
    form.move(100, 50);
    // Lets the move take effect before the window's corner is read.
    QCoreApplication::processEvents();
    const QPoint corner = form.frameGeometry().topLeft();
    EXPECT_EQ(form.RunScriptLine(QStringLiteral("C")), 0);
    EXPECT_EQ(form.RunScriptLine(QStringLiteral("F,ignored")), 0);
    // An assertion that ends the test, because the entries are indexed right below.
    ASSERT_EQ(m_dialogs->names.size(), 2u);
    const auto& first = m_dialogs->names[0];
    EXPECT_EQ(first.prompt, QStringLiteral("彼の名前を入力してください"));
    EXPECT_EQ(first.text, QStringLiteral("ロウェン"));
    EXPECT_EQ(first.tag, QStringLiteral("1"));
    const auto& second = m_dialogs->names[1];
    EXPECT_EQ(second.prompt, QStringLiteral("彼女の名前を入力してください"));
    EXPECT_EQ(second.text, QStringLiteral("リッカ"));
    EXPECT_EQ(second.tag, QStringLiteral("2"));
    // 6500 twips below and 1600 right of the window's corner (433 and 106 px).
    for (const auto& seen : m_dialogs->names) {
        // Twips are 1/15 of a pixel here, so both offsets have fractions; one pixel of tolerance
        // covers the rounding.
        EXPECT_NEAR(seen.topLeft.y(), corner.y() + platform::twips(6500), 1);
        EXPECT_NEAR(seen.topLeft.x(), corner.x() + platform::twips(1600), 1);
    }
    // OK stored the proposed names.
    EXPECT_EQ(Module1::state.Chara_nm, QStringLiteral("ロウェン"));
    EXPECT_EQ(stored(QStringLiteral("Chara_nm2")), QStringLiteral("リッカ"));
}

TEST_F(InterpreterTest, NextLineRunsOnlyAfterTheNameDialogHasClosed)
{
    Module1::state.Chapter_no = 1;
    writeChapter(1, {QStringLiteral("C"), QStringLiteral("8,1,＠,よろしく")});
    // Starts as true, so the check below also fails if the dialog was never asked.
    bool markWhileAsking = true;
    m_dialogs->onName = [&](Form3& dialog) {
        markWhileAsking = markShown();
        dialog.Text1->setText(QStringLiteral("ユウ"));
    };
    Form1& form = startChapter();
    EXPECT_FALSE(markWhileAsking);
    EXPECT_TRUE(markShown());
    EXPECT_EQ(form.currentLine().line, 2);
    // The message took the name just entered.
    EXPECT_EQ(form.messageWindow().msg0->text(), QStringLiteral("ユウ"));
    EXPECT_EQ(stored(QStringLiteral("Chara_nm")), QStringLiteral("ユウ"));
}

} // namespace
