#include "scenario/GameAccess.h"

#include "platform/language/Language.h"
#include "platform/speech/Speech.h"
#include "platform/speech/SpokenFocus.h"
#include "script/MessageText.h"
#include "stage/BacklogView.h"
#include "stage/MessageWindow.h"
#include "platform/toolkit/PictureSurface.h"

#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTimer>

namespace scenario {

GameAccess::GameAccess(QWidget* form, QWidget* scene, stage::MessageWindow& window, stage::BacklogView& backlog)
    : QObject(form), m_reading(window)
{
    scene->setAccessibleName(sceneName());
    // The game window's messages are spoken as they type, not as its
    // parts take the focus or the window comes to the front.
    platform::markSpokenElsewhere(form);
    platform::markSpokenElsewhere(window.msg1);
    platform::markSpokenElsewhere(window.msg0);
    window.addShownListener([](const script::MessageText& message, bool passedOver) {
        if (passedOver)
            return;
        platform::speak(message.name);
        platform::speak(script::readableLines(message.lines));
    });
    window.addEmptiedListener([] { platform::stopSpeaking(); });
    watchBacklog(backlog.list());
}

QString GameAccess::sceneName()
{
    return platform::translate("scenario", "The scene. A click opens the settings");
}

void GameAccess::chapterTitleShown(const QString& caption)
{
    m_reading.announce(caption);
    platform::speak(caption);
}

// The entry in view is the current one while it shows, else the one at the
// top of the list: the wheel and the scroll bar move the view without
// moving the current entry.
void GameAccess::watchBacklog(QListWidget* list)
{
    m_backlogList = list;
    platform::markSpokenElsewhere(list);
    // Both signals come for one key press: the entry is looked at once,
    // after both.
    const auto queue = [this] {
        if (m_backlogCheckQueued)
            return;
        m_backlogCheckQueued = true;
        QTimer::singleShot(0, this, [this] {
            m_backlogCheckQueued = false;
            backlogMoved();
        });
    };
    connect(list, &QListWidget::currentItemChanged, this, queue);
    connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this, queue);
}

void GameAccess::backlogMoved()
{
    if (!m_backlogList || !m_backlogList->isVisible()) {
        m_entrySpoken = nullptr;
        return;
    }
    const QRect view = m_backlogList->viewport()->rect();
    const QListWidgetItem* entry = m_backlogList->currentItem();
    if (!entry || !view.intersects(m_backlogList->visualItemRect(entry)))
        entry = m_backlogList->itemAt(view.topLeft());
    if (!entry || entry == m_entrySpoken)
        return;
    m_entrySpoken = entry;
    platform::speak(entry->text(), platform::Utterance::Interrupting);
}

} // namespace scenario
