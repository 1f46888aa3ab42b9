#include "GameWindowTest.h"

#include "scenario/Controller.h"
#include "state/GameState.h"

#include <QCoreApplication>
#include <QEvent>

namespace support {

void GameWindowTest::SetUp()
{
    m_program = std::make_unique<ProgramFolder>();
    ASSERT_TRUE(m_program->isValid());
    m_settings = std::make_unique<TempSettings>();
    ASSERT_TRUE(m_settings->isValid());
    Module1::ResetNewGame();
    // Whole lines at once, so that tests count no typing sleeps unless they
    // ask for a speed.
    Module1::state.Message_speed = 3;
    m_clock = std::make_unique<ManualClock>();
    m_dialogs = std::make_unique<DialogAnswerer>();
}

void GameWindowTest::TearDown()
{
    m_form.reset();
    // What the window left to be deleted goes while the clock and the
    // folders it may still use are there.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_dialogs.reset();
    m_clock.reset();
    m_settings.reset();
    m_program.reset();
}

QString GameWindowTest::writeFile(const QString& relative, const QByteArray& bytes)
{
    return m_program->writeFile(relative, bytes);
}

void GameWindowTest::writeChapter(int chapter, const QStringList& lines)
{
    m_program->writeChapter(chapter, lines);
}

Form1& GameWindowTest::openWindow()
{
    m_form = std::make_unique<Form1>();
    // The box that reports a missing script is answered here, so that
    // nothing blocks; its texts are kept for the tests.
    m_form->controller().setMessageBox([this](const QString& text, const QString&, QWidget*) { m_boxes << text; });
    m_form->show();
    QCoreApplication::processEvents();
    return *m_form;
}

Form1& GameWindowTest::startChapter()
{
    Form1& form = openWindow();
    advance(100);
    return form;
}

} // namespace support
