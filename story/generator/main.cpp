// story_generator: writes the bundled story's data for the build.
//   story_generator pictures <img folder> [name ...]
//   story_generator sounds <snd folder> [name ...]
//   story_generator scripts <dat folder> <f00.txt> ...
// Scripts are written under their own base name (f00.txt becomes f00).
#include "Pictures.h"
#include "ScriptConverter.h"
#include "Sounds.h"

#include <QDir>
#include <QFileInfo>
#include <QCoreApplication>

#include <cstdio>

namespace {

int usage()
{
    std::fputs("usage: story_generator pictures|sounds <folder> [name ...]\n"
               "       story_generator scripts <folder> <script.txt> ...\n",
               stderr);
    return 2;
}

int fail(const QString& message)
{
    std::fprintf(stderr, "story_generator: error: %s\n", qPrintable(message));
    return 1;
}

int convertScripts(const QString& folder, const QStringList& sources)
{
    for (const QString& source : sources) {
        const QString target = QDir(folder).filePath(QFileInfo(source).completeBaseName());
        QString error;
        if (!story::convertScriptFile(source, target, &error))
            return fail(error);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return usage();
    const QString mode = args[1];
    const QString folder = args[2];
    const QStringList rest = args.mid(3);
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("cannot make the folder %1").arg(folder));

    QString error;
    if (mode == QLatin1String("pictures"))
        return story::writePictures(folder, rest, &error) ? 0 : fail(error);
    if (mode == QLatin1String("sounds"))
        return story::writeSounds(folder, rest, &error) ? 0 : fail(error);
    if (mode == QLatin1String("scripts"))
        return rest.isEmpty() ? usage() : convertScripts(folder, rest);
    return usage();
}
