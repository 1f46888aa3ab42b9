#include "form1_fixture.h"

#include "platform/ClickLabel.h"
#include "stage/MessageWindow.h"
#include "state/GameState.h"
#include "state/SettingsStore.h"

#include <QCoreApplication>
#include <QLabel>

void Form1Fixture::SetUp()
{
    m_program = std::make_unique<support::ProgramFolder>();
    ASSERT_TRUE(m_program->isValid());
    m_settings = std::make_unique<support::TempSettings>();
    ASSERT_TRUE(m_settings->isValid());
    Module1::ResetNewGame();
    // Whole lines at once, so that tests count no typing sleeps unless they
    // ask for a speed.
    Module1::state.Message_speed = 3;

    m_clock = std::make_unique<ManualClock>();
    m_dialogs = std::make_unique<support::DialogAnswerer>();
    Form1::setMessageBoxHook([this](const QString& text, const QString&, QWidget*) { m_boxes << text; });
}

void Form1Fixture::TearDown()
{
    m_form.reset();
    Form1::setMessageBoxHook({});
    m_dialogs.reset();
    m_clock.reset();
    m_settings.reset();
    m_program.reset();
}

void Form1Fixture::writeFile(const QString& relative, const QByteArray& bytes)
{
    m_program->writeFile(relative, bytes);
}

void Form1Fixture::writeChapter(int chapter, const QStringList& lines)
{
    m_program->writeChapter(chapter, lines);
}

Form1& Form1Fixture::openWindow()
{
    m_form = std::make_unique<Form1>();
    m_form->show();
    QCoreApplication::processEvents();
    return *m_form;
}

Form1& Form1Fixture::startChapter()
{
    Form1& form = openWindow();
    advance(100);
    return form;
}

QString Form1Fixture::stored(const QString& key) const
{
    return m_settings->stored(key);
}

void Form1Fixture::storeProgress(int progress)
{
    SettingsStore::WriteValue(QStringLiteral("Chapter_no"), QString::number(progress));
}

bool Form1Fixture::markShown() const
{
    return m_form && !m_form->messageWindow().lbl_Next->isHidden();
}

int64_t Form1Fixture::dueIn(const platform::Timer* timer) const
{
    const int64_t deadline = m_clock->deadlineOf(timer);
    return deadline < 0 ? -1 : deadline - m_clock->nowMs();
}
