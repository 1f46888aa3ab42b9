#include "edges_fixture.h"

#include "effects/DrawEffect.h"
#include "state/GameState.h"

#include <QApplication>

// Qt answers an allocation it cannot get by leaving the container empty (a
// settings case asks it for 128 GB). Under AddressSanitizer such a request
// must also return null rather than end the tests. Unused elsewhere.
extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=1";
}

namespace edges_test {

EdgesTest::EdgesTest() = default;
EdgesTest::~EdgesTest() = default;

void EdgesTest::SetUp()
{
    m_program = std::make_unique<support::ProgramFolder>();
    ASSERT_TRUE(m_program->isValid());
    m_settings = std::make_unique<support::TempSettings>();
    ASSERT_TRUE(m_settings->isValid());
    Module1::ResetNewGame();
    Module1::state.Message_speed = 3;
    // As the title menu sets them when the game starts.
    DrawEffect::Mask_color = gdi::RGB(255, 0, 128);
    DrawEffect::Plain_mask = -1;
    m_clock = std::make_unique<ManualClock>();
    m_dialogs = std::make_unique<support::DialogAnswerer>();
    Form1::setMessageBoxHook([this](const QString&, const QString&, QWidget*) { ++m_boxes; });
}

void EdgesTest::TearDown()
{
    m_form.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Form1::setMessageBoxHook({});
    m_dialogs.reset();
    m_clock.reset();
    m_settings.reset();
    m_program.reset();
}

QString EdgesTest::writeFile(const QString& relative, const QByteArray& bytes)
{
    return m_program->writeFile(relative, bytes);
}

Form1& EdgesTest::startChapter(int16_t chapter)
{
    Module1::state.Chapter_no = chapter;
    m_form = std::make_unique<Form1>();
    m_form->show();
    QCoreApplication::processEvents();
    advance(100);
    return *m_form;
}

std::string warningsOf(const std::function<void()>& work)
{
    testing::internal::CaptureStderr();
    work();
    return testing::internal::GetCapturedStderr();
}

QByteArray waveWithHeader(double seconds, int64_t claimedDataBytes, int64_t claimedRiffBytes, int rate,
                          int channels, int bits)
{
    // The samples follow the file's claim of 8 bits or not; other widths get
    // 16-bit samples, so that only the header is odd.
    const support::WaveSpec tone{bits == 8 ? support::WaveEncoding::Pcm8 : support::WaveEncoding::Pcm16, rate,
                                 channels, seconds, 0.3};
    return support::waveFile({1, channels, rate, bits, claimedDataBytes, claimedRiffBytes}, support::waveData(tone));
}

} // namespace edges_test
