/*
 * Turns a burst of file events on one script into a single call of m_changed. watch picks the file
 * and records its stamp; each event reaches noticed, which starts m_settle, and the tick in
 * settleTicked compares the file with m_acted and m_seen to drop the event, look again or call
 * back. Separate from that, a program-wide flag is kept here, and startLineProblem reads a
 * chapter's script to judge a starting line.
 */
#include "scenario/ScriptWatch.h"

#include "diagnostics/Diagnostic.h"
#include "platform/files/DataPath.h"
#include "platform/files/ScriptFile.h"
#include "platform/language/Language.h"
#include "platform/toolkit/Timer.h"
#include "script/Command.h"
#include "script/Names.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>

namespace scenario {
namespace {

bool g_watching = false;

} // namespace

void setWatchingScripts(bool on)
{
    g_watching = on;
}

bool watchingScripts()
{
    return g_watching;
}

ScriptWatch::ScriptWatch(QObject* parent, std::function<void()> changed)
    : QObject(parent),
      m_watcher(new QFileSystemWatcher(this)),
      m_settle(new platform::Timer(this, kSettleMs)),
      m_changed(std::move(changed))
{
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &ScriptWatch::noticed);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &ScriptWatch::noticed);
    connect(m_settle, &platform::Timer::tick, this, &ScriptWatch::settleTicked);
}

ScriptWatch::Stamp ScriptWatch::stampOf(const QString& path)
{
    const QFileInfo info(path);
    return {info.size(), info.lastModified().toMSecsSinceEpoch()};
}

void ScriptWatch::watch(const QString& path)
{
    if (path == m_path)
        return;
    // Qt warns when removePaths is given an empty list.
    if (!m_watcher->files().isEmpty())
        m_watcher->removePaths(m_watcher->files());
    if (!m_watcher->directories().isEmpty())
        m_watcher->removePaths(m_watcher->directories());
    m_path = path;
    m_goneSaid = false;
    m_seen.reset();
    // The baseline for the new file: a tick still pending from the former one finds the stamp
    // unchanged and calls nobody.
    m_acted = stampOf(path);
    m_watcher->addPath(QFileInfo(path).absolutePath());
    m_watcher->addPath(path);
}

// Many events come for one save: each one starts the wait afresh.
void ScriptWatch::noticed()
{
    m_settle->start();
}

// Read once two looks a moment apart see the file the same, and not as it
// was last read.
void ScriptWatch::settleTicked()
{
    m_settle->stop();
    if (!QFileInfo::exists(m_path)) {
        m_seen.reset();
        if (!m_goneSaid) {
            m_goneSaid = true;
            diag::report({diag::Kind::FileMissing,
                          platform::translate("scenario", "the chapter script %1 is gone; the game goes on with the lines it has")
                              .arg(QDir::toNativeSeparators(m_path))});
        }
        return;
    }
    // A file replaced by a rename is a new file: watched again.
    if (!m_watcher->files().contains(m_path))
        m_watcher->addPath(m_path);
    const Stamp now = stampOf(m_path);
    // A file that was gone is taken again even if it comes back with its old size and time.
    if (now == m_acted && !m_goneSaid) {
        m_seen.reset();
        return; // something else in its folder changed
    }
    // An empty m_seen equals no stamp, so the first look asks for a second: after one event the
    // looks come about 300 and 600 ms later, and the second calls back if the stamp held.
    if (m_seen != now) {
        m_seen = now;
        m_settle->start();
        return;
    }
    m_acted = now;
    m_seen.reset();
    m_goneSaid = false;
    // Runs last, with the state already set, so that a callback which calls watch does not have
    // its new stamp overwritten.
    m_changed();
}

QString startLineProblem(int16_t chapter, int line)
{
    const script::DataName name = script::chapterName(chapter);
    const QString path = platform::dataPath(name.path());
    platform::ScriptFile script;
    if (path.isEmpty() || !script.open(path))
        return platform::translate("scenario", "the script of chapter %1 (%2) cannot be read").arg(chapter).arg(name.shown());
    while (!script.atEnd()) {
        // Held in a variable because parsed keeps views into it.
        const QString text = script.readLine();
        if (script.lineNumber() < line)
            continue;
        const script::ParsedLine parsed = script::parseLine(text);
        if (parsed.kind == script::LineKind::Command && std::holds_alternative<script::Message>(parsed.command.value))
            return {};
        return platform::translate("scenario", "line %1 of %2 is not a message (\"8\" or \"9\"): %3")
            .arg(line)
            .arg(name.shown(), text.left(40));
    }
    return platform::translate("scenario", "%1 has %2 lines; there is no line %3").arg(name.shown()).arg(script.lineNumber()).arg(line);
}

} // namespace scenario
