// Two story folders played in turn each keep their own progress and
// options: a new game played through one story's prologue leaves the other
// story's file as it was, and the title menu of each reads its own.

#include "dialogs/Form2.h"
#include "menus/Form0.h"
#include "menus/ItemPicture.h"
#include "platform/files/DataPath.h"
#include "platform/program/StoryFolder.h"
#include "scenario/Form1.h"
#include "state/GameState.h"
#include "state/SettingsStore.h"
#include "support/ModalDriver.h"

#include <QPushButton>
#include <QSettings>
#include <QtTest>

namespace {

// A story folder whose prologue only blacks out the scene and whose
// chapter 1 pauses until the test closes it.
void writeStory(const QString& folder)
{
    QDir().mkpath(folder + QStringLiteral("/DAT"));
    for (int chapter = 0; chapter <= 5; ++chapter) {
        QFile file(folder + QStringLiteral("/DAT/F%1").arg(chapter, 2, 10, QLatin1Char('0')));
        if (!file.open(QIODevice::WriteOnly))
            continue;
        if (chapter == 0)
            file.write("3,-1\r\n");
        else if (chapter == 1)
            file.write("0,30\r\n");
    }
}

QString stored(const QString& file, const char* key)
{
    QSettings settings(file, QSettings::IniFormat);
    return settings.value(QStringLiteral("setting/") + QLatin1String(key), QStringLiteral("<absent>")).toString();
}

} // namespace

class TestStoryProgress : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        Module1::state = GameState{};
    }
    void cleanup()
    {
        SettingsStore::setFilePath({});
        platform::setProgramFolder({});
    }
    void twoStoriesPlayedInTurnKeepTheirOwn();

private:
    // Chooses `name` as the command line would, and returns its progress file.
    QString play(const QString& name)
    {
        const QString folder = m_dir.filePath(name);
        writeStory(folder);
        const platform::StorySearch nowhere{m_dir.filePath(QStringLiteral("bin")), {}, m_dir.filePath(QStringLiteral("none"))};
        const platform::StoryChoice choice = platform::chooseStory(folder, nowhere);
        platform::useStory(choice, m_dir.filePath(QStringLiteral("config")));
        return SettingsStore::filePath();
    }

    QTemporaryDir m_dir;
};

void TestStoryProgress::twoStoriesPlayedInTurnKeepTheirOwn()
{
    const QString first = play(QStringLiteral("First Story"));
    SettingsStore::WriteValue(QStringLiteral("Chapter_no"), QStringLiteral("3"));
    SettingsStore::WriteValue(QStringLiteral("Chara_nm"), QStringLiteral("ユウ"));
    SettingsStore::WriteValue(QStringLiteral("Message_speed"), QStringLiteral("3"));

    const QString second = play(QStringLiteral("Second Story"));
    QVERIFY(second != first);
    ManualClock clock;
    {
        Form0 title;
        title.show();
        QCOMPARE(Module1::state.Chapter_no, int16_t(0));
        ModalDriver driver(clock, [&](QWidget* top) {
            if (auto* settings = qobject_cast<Form2*>(top))
                settings->Command1->click();
            else if (auto* game = qobject_cast<Form1*>(top); game && !game->isRunning() && clock.isArmed(game->tm_Wait))
                game->close();
        });
        QTest::mouseClick(title.pic_new[0], Qt::LeftButton);
    }
    QCOMPARE(stored(second, "Chapter_no"), QStringLiteral("1"));
    QCOMPARE(stored(second, "Message_speed"), QStringLiteral("1"));
    QCOMPARE(stored(first, "Chapter_no"), QStringLiteral("3"));
    QCOMPARE(stored(first, "Chara_nm"), QStringLiteral("ユウ"));
    QCOMPARE(stored(first, "Message_speed"), QStringLiteral("3"));

    QCOMPARE(play(QStringLiteral("First Story")), first);
    Form0 again;
    QCOMPARE(Module1::state.Chapter_no, int16_t(3));
    QCOMPARE(Module1::state.Chara_nm, QStringLiteral("ユウ"));
    QVERIFY(again.pic_load[0]->isVisibleTo(&again));
}

QTEST_MAIN(TestStoryProgress)
#include "tst_story_progress.moc"
