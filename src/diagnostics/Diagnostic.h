#pragma once
// A problem found in the player's or the author's data, as a value: where it
// was found (a file, and a line when it came from one) and what was found (a
// kind that code and tests compare, and a sentence for a person). Loaders
// return their problems with their result; whoever called them decides
// whether they are printed (the game) or collected (the story checker).

#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace diag {

// What went wrong, for code and tests to tell cases apart without reading the
// sentence. Grouped by the part that finds it; add a kind where it belongs.
enum class Kind {
    // Files and names of the story folder.
    FileMissing,    // no file of that name (in any case)
    FileUnreadable, // there, but it cannot be opened or read
    NameRefused,    // a name that would reach outside the story folder
    FileLeadsOut,   // a file whose path, symlinks followed, lies outside the story folder
    FileNotRegular, // a folder, FIFO, device or socket where a file was wanted

    // Pictures.
    PictureUnknownKind,   // the data is not a picture format the game reads
    PictureUndecodable,   // a known format that cannot be decoded
    PictureTooLarge,      // more pixels than the game will hold
    PictureCutShort,      // shown, but the file ends before all its pixels
    PictureUnsupported,   // a variant of a known format that is refused

    // Sounds.
    SoundUndecodable, // the default sound plays instead
    SoundDevice,      // no device: sounds play silently

    // Speech.
    Speech, // no speech server or module: the game goes on silent

    // Script lines.
    ScriptLine,     // a line that does nothing or is malformed
    ScriptNumber,   // a number that is no number or out of range
    ScriptTooLong,  // more than the window can show
    ScriptRoster,   // a figure outside the roster in force

    // Settings.
    SettingValue, // a stored value that is not what the game writes
    SettingsFile, // the settings file cannot be read or written

    // Game controllers.
    PadMapping,  // a mapping line SDL refuses
    PadUnmapped, // a pad without a mapping: not used
    PadModule,   // the controller module or SDL's controller part cannot start

    // Drawing and the machine.
    Drawing, // a drawing request that cannot be honoured
    Font,    // a font that is not installed
};

// Where a problem was found. `file` is as the story names it ("dat/f02",
// "img/back03"); `line` is 1-based, 0 when the problem is not on a line.
struct Where {
    QString file;
    int line = 0;

    // "dat/f02 line 14", "img/back03", or an empty text when nothing is known.
    QString describe() const;
};

struct Diagnostic {
    Kind kind;
    QString what; // one sentence, without the place
    Where where = {};

    // "dat/f02 line 14: <what>", or just <what> when the place is unknown.
    QString describe() const;
};

// A result and the problems found while making it: a picture that shows but
// was cut short carries one problem, a picture that could not be read none of
// its own value and one problem.
template <typename T>
struct Checked {
    T value{};
    std::vector<Diagnostic> problems;

    bool clean() const { return problems.empty(); }
};

// Where reported problems go. The game prints each on standard error as
// "arnelia: warning: <describe()>" (the words after "arnelia:" in the player's
// language); the checker and tests install a sink that
// collects them instead, for as long as a `ScopedSink` lives.
using Sink = std::function<void(const Diagnostic&)>;

void report(const Diagnostic& problem);
void report(const std::vector<Diagnostic>& problems);

// The standard-error sink, the one in force when no other is installed.
// It prints the text as textForTerminal gives it.
void printToStandardError(const Diagnostic& problem);

// A folder the game reaches by another path than its name: the story
// folder whose name is not text, reached as /proc/self/fd/N. Texts printed
// on standard error show `shown` where `reachedAs` stands.
void setFolderShownAs(const QString& reachedAs, const QString& shown);

// A text as it is printed on standard error: folders shown by their names
// (setFolderShownAs), then escaped for a terminal (escapedForTerminal).
QString textForTerminal(QStringView text);

// Text that came from the story or the command line (names, script lines,
// folder names), made safe to print on a terminal: a line feed shown as
// "\n", a tab as "\t", any other control character as "\xNN", so that
// one finding stays one line and no escape sequence in a story can clear
// the screen or write the clipboard. Everything else is kept as it is.
QString escapedForTerminal(QStringView text);

// Installs a sink for its lifetime and restores the previous one after.
class ScopedSink {
public:
    explicit ScopedSink(Sink sink);
    ~ScopedSink();
    ScopedSink(const ScopedSink&) = delete;
    ScopedSink& operator=(const ScopedSink&) = delete;

private:
    Sink m_previous;
};

// A sink that keeps every problem reported while it lives.
class Collector {
public:
    Collector();
    const std::vector<Diagnostic>& problems() const { return m_problems; }
    bool has(Kind kind) const;
    int count(Kind kind) const;

private:
    std::vector<Diagnostic> m_problems;
    ScopedSink m_scope;
};

} // namespace diag
