#include "platform/language/Language.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QTranslator>

#include <memory>
#include <mutex>

#ifndef ARNELIA_DATA_FROM_BINDIR
#define ARNELIA_DATA_FROM_BINDIR "../share/arnelia"
#endif

namespace platform {
namespace {

// The language part of a locale name: "ja" of "ja_JP.UTF-8".
QString languageOf(const QByteArray& locale)
{
    const QString name = QString::fromLatin1(locale);
    return name.section(u'.', 0, 0).section(u'@', 0, 0).section(u'_', 0, 0).toLower();
}

// As gettext decides: LANGUAGE (a list) goes first unless the locale is C.
QString chosenLanguage()
{
    QByteArray locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = qgetenv(name);
        if (!locale.isEmpty())
            break;
    }
    const QString base = languageOf(locale);
    if (base.isEmpty() || base == QLatin1String("c") || base == QLatin1String("posix"))
        return QStringLiteral("en");
    const QByteArray list = qgetenv("LANGUAGE");
    const QString first = list.isEmpty() ? base : languageOf(list.split(':').front());
    return first == QLatin1String("ja") ? first : QStringLiteral("en");
}

// The catalogues lie beside the program in a build folder, and below the
// installed data folder otherwise (found relative to the program, so that a
// moved prefix keeps them).
QStringList catalogueFolders()
{
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const QString folder = QFileInfo(program).absolutePath();
    return {QDir(folder).filePath(QStringLiteral("translations")),
            QDir(folder).filePath(QStringLiteral(ARNELIA_DATA_FROM_BINDIR "/translations"))};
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
        auto catalogue = std::make_unique<QTranslator>();
        for (const QString& folder : catalogueFolders()) {
            if (catalogue->load(QStringLiteral("arnelia_") + loaded.language, folder)) {
                loaded.catalogue = std::move(catalogue);
                return;
            }
        }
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
