/*
 * Keeps a single reading place as a header line followed by name=value lines. save() replaces the
 * whole file, load() reads it anew at each call and checks it before handing a place back, and
 * forget() removes it. An empty path turns all three into no-ops.
 */
#include "state/ReadingPlace.h"

#include "diagnostics/Diagnostic.h"
#include "platform/language/Language.h"
#include "state/GameState.h"
#include "state/SideFile.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QMap>

namespace state {
namespace {

const QByteArray kHeader = "arnelia reading place 1";
// The line text is a script line: far less than this.
constexpr qint64 kLargestFile = 1024 * 1024;

// Script lines may hold any character but a line end; kept whole, encoded.
QByteArray encoded(const QString& text)
{
    // Percent encoding also covers '=', '%' and line ends, so a value stays on its own line: "a=b"
    // is stored as "a%3Db".
    return text.toUtf8().toPercentEncoding();
}

QString decoded(const QByteArray& bytes)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(bytes));
}

} // namespace

QString ReadingPlaces::fileForSettings(const QString& settingsFile)
{
    return sideFile(settingsFile, QStringLiteral(".place"));
}

std::optional<ReadingPlace> ReadingPlaces::load()
{
    if (m_file.isEmpty())
        return std::nullopt;
    const SideContent content = readSideFile(m_file, kLargestFile);
    if (content.outcome == SideRead::Missing)
        return std::nullopt;
    // Returns the empty result itself, so each failed check below can report and leave in one
    // statement.
    const auto damaged = [this](const QString& why) -> std::optional<ReadingPlace> {
        diag::report({diag::Kind::SettingsFile,
                      platform::translate("state", "the reading place %1 cannot be used (%2); the chapter starts from its beginning")
                          .arg(QDir::toNativeSeparators(m_file), why)});
        return std::nullopt;
    };
    if (content.outcome == SideRead::Refused)
        return damaged(content.why);
    const QList<QByteArray> lines = content.bytes.split('\n');
    if (lines.isEmpty() || lines.front() != kHeader)
        return damaged(platform::translate("state", "it does not begin as the game writes it"));
    QMap<QByteArray, QByteArray> values;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype equals = lines[i].indexOf('=');
        // Splits at the first '='. Lines without one, or with nothing before it, are skipped,
        // which covers the empty piece after the last line end. If a name occurs twice, the later
        // value wins.
        if (equals > 0)
            values.insert(lines[i].left(equals), lines[i].mid(equals + 1));
    }
    bool chapterOk = false;
    bool lineOk = false;
    ReadingPlace place;
    // A missing name yields empty bytes, which fail toInt just as a non-number does, so the flags
    // cover both cases.
    const int chapter = values.value("chapter").toInt(&chapterOk);
    place.line = values.value("line").toInt(&lineOk);
    // The range is checked while chapter is still an int: 70000 cast to int16_t would become 4464.
    // The text may be empty but its name must be there, while a missing sound simply reads as
    // empty.
    if (!chapterOk || !lineOk || chapter < 0 || chapter > Module1::kEpilogue || place.line < 1 || !values.contains("text"))
        return damaged(platform::translate("state", "it does not name a chapter and a line"));
    place.chapter = int16_t(chapter);
    place.text = decoded(values.value("text"));
    place.sound = decoded(values.value("sound"));
    return place;
}

void ReadingPlaces::save(const ReadingPlace& place)
{
    if (m_file.isEmpty())
        return;
    const QByteArray bytes = kHeader + "\nchapter=" + QByteArray::number(place.chapter) + "\nline="
                             + QByteArray::number(place.line) + "\ntext=" + encoded(place.text)
                             + "\nsound=" + encoded(place.sound) + '\n';
    const std::optional<QString> failed = writeSideFile(m_file, bytes);
    // The flag is not cleared by a later success, so one object reports at most one failed save,
    // though each call still tries to write.
    if (failed && !m_saveFailed) {
        m_saveFailed = true;
        diag::report({diag::Kind::SettingsFile, platform::translate("state", "the reading place %1 could not be saved (%2)")
                                                    .arg(QDir::toNativeSeparators(m_file), *failed)});
    }
}

void ReadingPlaces::forget()
{
    if (m_file.isEmpty())
        return;
    // With the file gone, load() finds it missing and returns no place, without a report.
    QFile::remove(m_file);
}

} // namespace state
