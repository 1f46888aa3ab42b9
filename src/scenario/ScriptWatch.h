#pragma once
// For authors (--watch): the open chapter's script watched while the game
// plays, so that a saved edit shows at once. Changes come from inotify
// through Qt (no polling, no wake-up while nothing changes); the file's
// folder is watched too, since many editors save by writing a new file and
// renaming it over the old one. A change is acted on once the file has
// settled (the same size and time twice, a moment apart), so that a save
// still being written is never read half. A script that goes away is said
// once; the game goes on with the lines it has, and takes the file again
// when it comes back.

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QFileSystemWatcher;
namespace platform {
class Timer;
}

namespace scenario {

class ScriptWatch : public QObject {
    Q_OBJECT
public:
    // `changed` runs when the watched script has changed and settled.
    ScriptWatch(QObject* parent, std::function<void()> changed);

    // Watches this file from now on (the chapter just opened).
    void watch(const QString& path);

    // How long a change must rest before it is read, in milliseconds.
    static constexpr int kSettleMs = 300;

private:
    void noticed();
    void settleTicked();

    QFileSystemWatcher* m_watcher;
    platform::Timer* m_settle;
    std::function<void()> m_changed;
    // A file's size and time of change, as last looked at.
    struct Stamp {
        qint64 size = -1;
        qint64 modified = -1;
        bool operator==(const Stamp&) const = default;
    };
    static Stamp stampOf(const QString& path);

    QString m_path;
    Stamp m_acted;                 // the file as last read
    std::optional<Stamp> m_seen;   // as seen at the last look, while settling
    bool m_goneSaid = false;
};

// Whether the game plays with a watch on its scripts (--watch).
void setWatchingScripts(bool on);
bool watchingScripts();

// Why `line` of chapter `chapter`'s script cannot be started at (it is no
// message, or the script is shorter), or empty when it can.
QString startLineProblem(int16_t chapter, int line);

} // namespace scenario
