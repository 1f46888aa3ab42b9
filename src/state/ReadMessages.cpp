/*
 * Remembers which story messages were read, as a set of 64-bit keys backed by a text file with a
 * header line and one hex mark per line. Both isRead() and markRead() load that file on first use,
 * so the set holds the old marks before new ones join it. That order matters because save()
 * rewrites the whole file from the set.
 */
#include "state/ReadMessages.h"

#include "diagnostics/Diagnostic.h"
#include "platform/language/Language.h"
#include "state/SideFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QList>

#include <algorithm>

namespace state {
namespace {

const QByteArray kHeader = "arnelia read messages 1";
// Each mark is a line of 17 bytes; the bundled story has 275 messages.
constexpr qint64 kLargestFile = 4 * 1024 * 1024;

} // namespace

ReadMessages::ReadMessages(QString file, Saving saving) : m_file(std::move(file)), m_saving(saving == Saving::On) {}

ReadMessages::~ReadMessages()
{
    // Writes the last marks, too few to have reached kSaveEvery.
    save();
}

QString ReadMessages::fileForSettings(const QString& settingsFile)
{
    return sideFile(settingsFile, QStringLiteral(".read"));
}

// The first 64 bits of the SHA-1 of the chapter and the line: the same in
// every run and on every machine, unlike Qt's seeded hashes.
quint64 ReadMessages::keyOf(int16_t chapter, QStringView line)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    // The line end keeps the two parts apart: without it chapter 1 with "23" and chapter 12 with
    // "3" would both hash "123".
    hash.addData(QByteArray::number(chapter) + '\n');
    hash.addData(line.toUtf8());
    const QByteArray digest = hash.result();
    quint64 key = 0;
    // The first digest byte ends up highest: 0x12 then 0x34 gives 0x1234. The cast to quint8 stops
    // a negative char from spreading ones over the higher bits.
    for (int i = 0; i < 8; ++i)
        key = (key << 8) | quint8(digest[i]);
    return key;
}

void ReadMessages::load()
{
    // Set before the early returns, so a missing or damaged file is not tried again at each
    // question.
    m_loaded = true;
    if (m_file.isEmpty())
        return;
    const SideContent content = readSideFile(m_file, kLargestFile);
    if (content.outcome == SideRead::Missing)
        return;
    const auto damaged = [this](const QString& why) {
        diag::report({diag::Kind::SettingsFile,
                      platform::translate("state", "the file of read messages %1 cannot be used (%2); every message counts as "
                                     "unread, and the file is written afresh")
                          .arg(QDir::toNativeSeparators(m_file), why)});
        // Drops the marks taken from lines before the bad one: a file counts whole or not at all.
        m_read.clear();
    };
    if (content.outcome == SideRead::Refused) {
        damaged(content.why);
        return;
    }
    const QList<QByteArray> lines = content.bytes.split('\n');
    if (lines.isEmpty() || lines.front() != kHeader) {
        damaged(platform::translate("state", "it does not begin as the game writes it"));
        return;
    }
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // The line end after the last mark leaves an empty piece in the split.
        if (lines[i].isEmpty())
            continue;
        bool ok = false;
        const quint64 key = lines[i].toULongLong(&ok, 16);
        // A shorter hex number would parse too, but save() pads each mark to 16 digits.
        if (!ok || lines[i].size() != 16) {
            damaged(platform::translate("state", "line %1 is not a mark").arg(i + 1));
            return;
        }
        m_read.insert(key);
    }
}

bool ReadMessages::isRead(int16_t chapter, QStringView line)
{
    if (!m_loaded)
        load();
    return m_read.contains(keyOf(chapter, line));
}

void ReadMessages::markRead(int16_t chapter, QStringView line)
{
    if (!m_loaded)
        load();
    // A message met again adds nothing to m_unsaved, so rereading a chapter causes no writes.
    if (m_read.contains(keyOf(chapter, line)))
        return;
    m_read.insert(keyOf(chapter, line));
    // The count falls to 0 only after a successful write: if the save at 5 fails, the mark that
    // makes it 6 tries again.
    if (++m_unsaved >= kSaveEvery)
        save();
}

void ReadMessages::save()
{
    if (m_unsaved == 0 || m_file.isEmpty() || !m_saving)
        return;
    // Sorted, so that the same marks always make the same file.
    QList<quint64> keys(m_read.begin(), m_read.end());
    std::sort(keys.begin(), keys.end());
    QByteArray bytes = kHeader + '\n';
    bytes.reserve(bytes.size() + keys.size() * 17);
    for (quint64 key : keys)
        bytes += QByteArray::number(key, 16).rightJustified(16, '0') + '\n';
    const std::optional<QString> failed = writeSideFile(m_file, bytes);
    if (!failed) {
        m_unsaved = 0;
        return;
    }
    // Kept in memory for the run; tried again with the next marks.
    if (!m_saveFailed) {
        m_saveFailed = true;
        diag::report({diag::Kind::SettingsFile,
                      platform::translate("state", "the file of read messages %1 could not be saved (%2); the messages read "
                                     "since are kept for this run only")
                          .arg(QDir::toNativeSeparators(m_file), *failed)});
    }
}

} // namespace state
