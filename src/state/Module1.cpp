/*
 * Moves names and options between the shared state and the settings store, driven by table rows
 * that pair a key with a state member and a fallback. Numbers pass through readNumber, which
 * replaces an unusable stored value and warns; the progress uses the same path but is returned or
 * passed in, leaving state alone.
 */
#include "diagnostics/Diagnostic.h"
#include "platform/language/Language.h"
#include "state/GameState.h"
#include "state/Int16.h"
#include "state/SettingsStore.h"
#include "state/SettingsTable.h"

namespace Module1 {
namespace {

QString keyOf(const char* key) { return QString::fromLatin1(key); }

// A text that is not a 16-bit number, or lies outside what the program itself
// writes, gives the key's default: a hand-edited file must not leave the game
// with, say, a speed it has no setting for.
int16_t fallBack(const settings::NumberKey& row, const QString& text)
{
    // One arg() call fills all places in a single pass, so a stored text that itself contains "%3"
    // is shown as it is.
    warnSetting(platform::translate("state", "stored %1 \"%2\" is not a number from %3 to %4; using %5")
                    .arg(keyOf(row.key), text, QString::number(row.lowest), QString::number(row.highest),
                         QString::number(row.fallback)));
    return row.fallback;
}

// Expects a value the row has refused: anything not below the lowest gives the highest. For the
// chapter's 0 to 5, -2 becomes 0 and 9 becomes 5.
int16_t nearestBound(const settings::NumberKey& row, int16_t value)
{
    const int16_t bound = value < row.lowest ? row.lowest : row.highest;
    warnSetting(platform::translate("state", "stored %1 %2 lies outside %3 to %4; using %5")
                    .arg(keyOf(row.key), QString::number(value), QString::number(row.lowest),
                         QString::number(row.highest), QString::number(bound)));
    return bound;
}

} // namespace

void warnSetting(const QString& what) { diag::report(diag::Diagnostic{diag::Kind::SettingValue, what}); }

int16_t readNumber(const settings::NumberKey& row)
{
    const QString text = SettingsStore::ReadValue(keyOf(row.key), row.fallback);
    // A number too large for 16 bits, such as 70000, gives no value here, so it ends at the
    // fallback and not at the nearest bound.
    const std::optional<int16_t> value = parseInt16(text);
    if (value && row.holds(*value))
        return *value;
    if (row.outside == settings::Outside::Fallback)
        return fallBack(row, text);
    if (value)
        return nearestBound(row, *value);
    warnSetting(platform::translate("state", "stored %1 \"%2\" is not a number; using %3")
                    .arg(keyOf(row.key), text, QString::number(row.fallback)));
    return row.fallback;
}

// Writes the value unchecked; the range is applied only when it is read back.
void writeNumber(const settings::NumberKey& row, int16_t value)
{
    SettingsStore::WriteValue(keyOf(row.key), QString::number(value));
}

// Changes memory only: the store keeps its values until something is written. Replay_mode is reset
// by hand, and Roster is left as it is.
void ResetNewGame()
{
    state.Replay_mode = 0;
    state.*settings::kChapterNo.member = settings::kChapterNo.fallback;
    for (const settings::TextKey& row : settings::kNames)
        state.*row.member = QString::fromUtf16(row.fallback);
    for (const settings::NumberKey& row : settings::kOptions)
        state.*row.member = row.fallback;
}

void LoadSettings()
{
    for (const settings::TextKey& row : settings::kNames)
        state.*row.member = SettingsStore::ReadValue(keyOf(row.key), QString::fromUtf16(row.fallback));
    for (const settings::NumberKey& row : settings::kOptions)
        state.*row.member = readNumber(row);
}

// Writes each row of both tables, changed or not, under the keys LoadSettings reads.
void StoreSettings()
{
    for (const settings::TextKey& row : settings::kNames)
        SettingsStore::WriteValue(keyOf(row.key), state.*row.member);
    for (const settings::NumberKey& row : settings::kOptions)
        writeNumber(row, state.*row.member);
}

int16_t ReadProgress() { return readNumber(settings::kChapterNo); }

void WriteProgress(int16_t chapter) { writeNumber(settings::kChapterNo, chapter); }

} // namespace Module1
