/*
 * Builds what a test needs in a fixed order and drops it in reverse; resetting an empty pointer
 * does nothing, so cleanup() need not ask which extras were made.
 */
#include "ScreenTestCase.h"

#include <QTest>

namespace support {

void ScreenTestCase::init()
{
    m_settings = std::make_unique<TempSettings>();
    QVERIFY(m_settings->isValid());
    if (m_extras == Extras::ClockAndStory) {
        m_folder = std::make_unique<ProgramFolder>();
        QVERIFY(m_folder->isValid());
        for (int chapter = 0; chapter <= 5; ++chapter)
            m_folder->writeChapter(chapter, {});
    }
    if (m_extras != Extras::None)
        m_clock = std::make_unique<ManualClock>();
}

void ScreenTestCase::cleanup()
{
    m_clock.reset();
    m_folder.reset();
    m_settings.reset();
}

} // namespace support
