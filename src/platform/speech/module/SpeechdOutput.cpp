// The speech module: SpeechOutput over libspeechd, speech-dispatcher's own
// client library. Chosen over Qt TextToSpeech's speechd engine by
// bench/speech/compare.sh: both hand a text to the server's module in under
// 2 ms, but Qt's engine takes about ten times as long to connect (it loads a
// plugin and lists every voice) and refuses to start at all when the
// process's locale has no voice, which is the usual case for a Japanese
// story on an English desktop.

#include "platform/speech/module/SpeechOutput.h"

#include <libspeechd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <QByteArray>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

namespace speechdevice {
namespace {

// The server tells of each text's end (or cancellation) on libspeechd's own
// thread, with no pointer of ours: the one output of the process hears it.
class SpeechdOutput;
std::mutex g_instanceMutex;
SpeechdOutput* g_instance = nullptr;

void onSpoken(size_t id, size_t client, SPDNotificationType type);

// Kana, kanji, Japanese punctuation or full-width forms.
bool holdsJapanese(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0x3000 && u <= 0x30FF) || (u >= 0x3400 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF)
            || (u >= 0xFF00 && u <= 0xFFEF) || c.isSurrogate();
    });
}

class SpeechdOutput final : public SpeechOutput {
public:
    SpeechdOutput()
    {
        const std::lock_guard lock(g_instanceMutex);
        g_instance = this;
    }
    ~SpeechdOutput() override
    {
        {
            const std::lock_guard lock(g_instanceMutex);
            g_instance = nullptr;
        }
        if (m_connection)
            spd_close(m_connection);
    }

    bool open(QString* why) override;
    bool say(const QString& text, QString* why) override;
    void cancel() override;
    void hold() override;
    void release() override;

    void ended(int id);

private:
    struct Said {
        int id;
        QString text;
    };
    // Forgets what was said up to now: its ends, when they come, are old news.
    void dropSaidLocked();

    SPDConnection* m_connection = nullptr;
    const char* m_language = "ja"; // the voice's, as open asked for it
    // Guards what follows; never held across a call into libspeechd, whose
    // thread takes it to tell of an end while a call waits for its answer.
    std::mutex m_mutex;
    std::vector<Said> m_unfinished;  // said and not yet ended, oldest first
    std::set<int> m_endedBeforeKnown; // ends told before spd_say returned the id
    int m_lastId = 0;
    int m_droppedUpTo = 0;            // ends of ids up to this are ignored
    bool m_holding = false;
    std::vector<QString> m_kept;      // to say again at release
};

bool SpeechdOutput::open(QString* why)
{
    char* error = nullptr;
    // Autospawn: a desktop whose speech server is not running yet starts it
    // as any speech client would.
#if defined(__SANITIZE_ADDRESS__)
    // libspeechd 0.11 keeps a text of its own from a failed connection
    // (its error's parts): the library's, once a run, and no leak of ours.
    __lsan_disable();
#endif
    m_connection = spd_open2("arnelia", "game", nullptr, SPD_MODE_THREADED, nullptr, 1, &error);
#if defined(__SANITIZE_ADDRESS__)
    __lsan_enable();
#endif
    if (!m_connection) {
        // The reasons are English, marked for lupdate: the game gives them
        // in the player's language.
        *why = error ? QString::fromUtf8(error).trimmed() : QStringLiteral(QT_TRANSLATE_NOOP("speech", "no speech server answered"));
        std::free(error);
        return false;
    }
    m_connection->callback_end = onSpoken;
    m_connection->callback_cancel = onSpoken;
    spd_set_notification_on(m_connection, SPD_END);
    spd_set_notification_on(m_connection, SPD_CANCEL);
    // The server picks its voice for the language: open_jtalk's, or
    // espeak-ng's "ja", whichever it has.
    if (spd_set_language(m_connection, "ja") != 0) {
        *why = QStringLiteral(QT_TRANSLATE_NOOP("speech", "the speech server does not take the language ja"));
        spd_close(m_connection);
        m_connection = nullptr;
        return false;
    }
    return true;
}

bool SpeechdOutput::say(const QString& text, QString* why)
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_holding) {
            m_kept.push_back(text);
            return true;
        }
    }
    // The story and the design's texts are Japanese; the game's own words
    // are in the player's language, which for a text without one Japanese
    // character is English: each is said in the voice of its language, as a
    // Japanese voice would spell English words letter by letter.
    const char* language = holdsJapanese(text) ? "ja" : "en";
    if (std::strcmp(language, m_language) != 0 && spd_set_language(m_connection, language) == 0)
        m_language = language;
    const int id = spd_say(m_connection, SPD_MESSAGE, text.toUtf8().constData());
    if (id < 0) {
        *why = QStringLiteral(QT_TRANSLATE_NOOP("speech", "the speech server did not take the text"));
        return false;
    }
    const std::lock_guard lock(m_mutex);
    m_lastId = std::max(m_lastId, id);
    if (m_endedBeforeKnown.erase(id) == 0)
        m_unfinished.push_back({id, text});
    return true;
}

void SpeechdOutput::dropSaidLocked()
{
    m_unfinished.clear();
    m_endedBeforeKnown.clear();
    m_droppedUpTo = m_lastId;
}

void SpeechdOutput::cancel()
{
    {
        const std::lock_guard lock(m_mutex);
        dropSaidLocked();
        m_kept.clear();
    }
    spd_cancel(m_connection);
}

void SpeechdOutput::hold()
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_holding)
            return;
        m_holding = true;
        for (const Said& said : m_unfinished)
            m_kept.push_back(said.text);
        dropSaidLocked();
    }
    spd_cancel(m_connection);
}

void SpeechdOutput::release()
{
    std::vector<QString> kept;
    {
        const std::lock_guard lock(m_mutex);
        m_holding = false;
        kept = std::exchange(m_kept, {});
    }
    QString why;
    for (const QString& text : kept) {
        if (!say(text, &why))
            return; // the next text said tells the game
    }
}

void SpeechdOutput::ended(int id)
{
    const std::lock_guard lock(m_mutex);
    if (id <= m_droppedUpTo)
        return;
    const auto found =
        std::find_if(m_unfinished.begin(), m_unfinished.end(), [id](const Said& said) { return said.id == id; });
    if (found != m_unfinished.end())
        m_unfinished.erase(found);
    else
        m_endedBeforeKnown.insert(id);
}

void onSpoken(size_t id, size_t, SPDNotificationType)
{
    const std::lock_guard lock(g_instanceMutex);
    if (g_instance)
        g_instance->ended(int(id));
}

} // namespace
} // namespace speechdevice

extern "C" __attribute__((visibility("default"))) speechdevice::SpeechOutput* arneliaCreateSpeechOutput()
{
    return new speechdevice::SpeechdOutput();
}
