// Chapter 1 of the bundled story played with self-voicing on, against a
// real speech-dispatcher of the test's own: what it is handed is exactly the
// chapter's title and messages, each speaker then the text, in the order of
// the script, and each message is spoken before the player goes on.

#include "platform/speech/Speech.h"
#include "platform/text/Cp932.h"
#include "platform/toolkit/ClickLabel.h"
#include "scenario/Form1.h"
#include "script/MessageText.h"
#include "script/Names.h"
#include "stage/MessageWindow.h"
#include "state/GameState.h"
#include "support/DialogAnswerer.h"
#include "support/ManualClock.h"
#include "support/SpeechServer.h"
#include "support/TempSettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// What self-voicing is to say of a chapter, from its script as the build
// wrote it: the chapter title at "D", and for each message its speaker and
// its text, with the heroes' default names in place.
QStringList spokenScript(int chapter)
{
    QFile file(QCoreApplication::applicationDirPath() + QStringLiteral("/dat/f%1").arg(chapter, 2, 10, QChar(u'0')));
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("<no script>")};
    QStringList expected;
    const QString hero = QString::fromUtf16(Module1::kDefaultHero);
    const QString heroine = QString::fromUtf16(Module1::kDefaultHeroine);
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = platform::decodeCp932(raw.trimmed());
        if (line.startsWith(u'D'))
            expected << script::chapterCaption(int16_t(chapter));
        if (!line.startsWith(u'8') && !line.startsWith(u'9'))
            continue;
        const script::MessageText message = script::splitMessage(line.mid(2), hero, heroine);
        for (const QString& text : {message.name, script::readableLines(message.lines)}) {
            if (!text.trimmed().isEmpty())
                expected << support::SpeechServer::asHandedOn(text);
        }
    }
    return expected;
}

TEST(SpokenStory, ChapterOneIsSpokenExactlyAsItsMessages)
{
    if (!support::SpeechServer::installed())
        GTEST_SKIP() << "speech-dispatcher is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    support::TempSettings settings;
    ASSERT_TRUE(settings.isValid());
    support::SpeechServer server(dir.filePath(QStringLiteral("speechd")));
    ASSERT_TRUE(server.start());
    ManualClock clock;
    support::DialogAnswerer dialogs;

    // Chapter 1 replayed with the story finished before: the window closes
    // at the chapter's end.
    Module1::WriteProgress(Module1::kEpilogue);
    Module1::LoadSettings();
    Module1::state.Chapter_no = 1;
    Module1::state.Replay_mode = 1;
    Module1::state.Message_speed = 3;

    const QStringList expected = spokenScript(1);
    int shownTexts = 0; // what self-voicing has been handed so far
    int titleShown = 0; // the chapter title, spoken as it shows
    int steps = 0;
    bool spokenInTime = true;
    Form1 form;
    form.messageWindow().addShownListener([&](const script::MessageText& message, bool) {
        shownTexts += int(!message.name.trimmed().isEmpty()) + int(!script::readableLines(message.lines).isEmpty());
    });
    QTimer driver;
    driver.setInterval(0);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (++steps > 2000 || form.isUnloaded()) {
            form.close();
            return;
        }
        if (!form.lbl_Chapter->isHidden())
            titleShown = 1;
        // The player goes on, and time passes, only once what was handed on
        // has been spoken: going on cuts off what is being said.
        if (!server.waitForSpoken(shownTexts + titleShown))
            spokenInTime = false;
        if (!form.messageWindow().lbl_Next->isHidden()) {
            QTest::keyClick(&form, Qt::Key_Space);
            return;
        }
        clock.advance(250);
    });
    driver.start();
    form.exec();
    driver.stop();

    EXPECT_LT(steps, 2000);
    EXPECT_TRUE(spokenInTime);
    ASSERT_TRUE(server.waitForSpoken(int(expected.size()), 2000));
    EXPECT_EQ(server.spoken().join(u'\n').toStdString(), expected.join(u'\n').toStdString());
    EXPECT_GT(expected.size(), 40);
}

} // namespace
