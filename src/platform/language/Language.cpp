#include "platform/language/Language.h"

#include <QByteArray>
#include <QTranslator>

#include <clocale>
#include <memory>
#include <mutex>

namespace platform {
namespace {

// The language part of a locale name: "ja" of "ja_JP.UTF-8".
QString languageOf(const QByteArray& locale)
{
    const QString name = QString::fromLatin1(locale);
    return name.section(u'.', 0, 0).section(u'@', 0, 0).section(u'_', 0, 0).toLower();
}

// The messages' locale: as setlocale(LC_ALL, "") leaves it, named by the
// first of LC_ALL, LC_MESSAGES and LANG that is set, or "C" when none is.
// The program sets its locale from the environment here rather than first
// in QCoreApplication, which does the same, because the game's command line
// is answered before there is one. (newlocale would ask without setting,
// but glibc's keeps a copy of LOCPATH that it never frees.)
//
// A locale that names Japanese but was never generated on this machine
// (setlocale fails) still gives Japanese, as Qt's own choice of language
// does: the texts need no C library locale, since Qt writes UTF-8 whatever
// the locale, and a player who set LANG=ja_JP.UTF-8 asked for Japanese.
QByteArray messagesLocale()
{
    if (std::setlocale(LC_ALL, "")) {
        const char* messages = std::setlocale(LC_MESSAGES, nullptr);
        return messages ? QByteArray(messages) : QByteArrayLiteral("C");
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray name = qgetenv(variable);
        if (!name.isEmpty())
            return name;
    }
    return QByteArrayLiteral("C");
}

// As gettext decides: in the "C" locale texts are English whatever else is
// set; otherwise LANGUAGE, a list of languages by preference, goes first and
// the locale's language after it. Of the list the first language this
// program has is taken: Japanese, or English, its texts' own ("C" counts as
// English too); a language it has no catalogue for is passed over, as
// gettext passes it over.
QString chosenLanguage()
{
    const QByteArray locale = messagesLocale();
    if (locale == "C" || locale == "POSIX")
        return QStringLiteral("en");
    QList<QByteArray> preferred = qgetenv("LANGUAGE").split(':');
    preferred.append(locale);
    for (const QByteArray& entry : preferred) {
        const QString language = languageOf(entry);
        if (language == QLatin1String("ja"))
            return language;
        if (language == QLatin1String("en") || language == QLatin1String("c") || language == QLatin1String("posix"))
            return QStringLiteral("en");
    }
    return QStringLiteral("en");
}

struct Texts {
    QString language;
    std::unique_ptr<QTranslator> catalogue;
};

const Texts& texts()
{
    static Texts loaded;
    static std::once_flag once;
    std::call_once(once, [] {
        loaded.language = chosenLanguage();
        if (loaded.language == QLatin1String("en"))
            return;
        // The programs carry the catalogue as a resource (see
        // translations/); without it the texts stay English.
        auto catalogue = std::make_unique<QTranslator>();
        if (catalogue->load(QStringLiteral(":/arnelia/translations/arnelia_") + loaded.language))
            loaded.catalogue = std::move(catalogue);
    });
    return loaded;
}

} // namespace

QString translate(const char* context, const char* sourceText)
{
    const Texts& given = texts();
    if (given.catalogue) {
        const QString text = given.catalogue->translate(context, sourceText);
        if (!text.isEmpty())
            return text;
    }
    return QString::fromUtf8(sourceText);
}

QString translate(const char* context, const char* sourceText, const char* disambiguation, int n)
{
    QString text;
    if (const Texts& given = texts(); given.catalogue)
        text = given.catalogue->translate(context, sourceText, disambiguation, n);
    if (text.isEmpty()) {
        text = QString::fromUtf8(sourceText);
        // Only the "(s)" form: every counted word of the program's texts
        // takes a plain -s, and a source that needs another form says its
        // plural in full.
        text.replace(QStringLiteral("(s)"), n == 1 ? QString() : QStringLiteral("s"));
    }
    return text.replace(QStringLiteral("%n"), QString::number(n));
}

QString textLanguage()
{
    return texts().language;
}

} // namespace platform
