/*
 * Writes a chapter number to the settings store, and reads from the open window and the fixture's
 * clock what the tests check.
 */
#include "form1_fixture.h"

#include "platform/toolkit/ClickLabel.h"
#include "stage/MessageWindow.h"
#include "state/GameState.h"
#include "state/SettingsStore.h"

#include <QLabel>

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
    // A negative deadline comes back as -1, while 0 means due now.
    return deadline < 0 ? -1 : deadline - m_clock->nowMs();
}
