#pragma once
// What the game window gives a player who does not see it: the message
// window read by a screen reader (stage::MessageReading), and self-voicing
// of each message as it has typed (the speaker, then the text), the chapter
// title and the backlog entry in view. Going on (every run of lines, command
// A) cuts off what is being said. Owned by the game window.

#include "stage/MessageReading.h"

#include <QObject>
#include <QPointer>

class QListWidget;
class QListWidgetItem;
class QWidget;
namespace stage {
class BacklogView;
class MessageWindow;
}

namespace scenario {

class GameAccess : public QObject {
    Q_OBJECT
public:
    // `form` is the game window; its scene and end panel get their names.
    GameAccess(QWidget* form, QWidget* scene, stage::MessageWindow& window, stage::BacklogView& backlog);

    // The caption of the chapter title, as it comes to show.
    void chapterTitleShown(const QString& caption);

    const stage::MessageReading& reading() const { return m_reading; }

    // The name of the scene, a picture that a click on opens the settings.
    static QString sceneName();

private:
    void watchBacklog(QListWidget* list);
    void backlogMoved();

    stage::MessageReading m_reading;
    QPointer<QListWidget> m_backlogList;
    const QListWidgetItem* m_entrySpoken = nullptr;
    bool m_backlogCheckQueued = false;
};

} // namespace scenario
