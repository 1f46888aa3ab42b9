/*
 * Turns a picture file, or bytes already in memory, into a Picture. Both entry points decode first
 * and hand the result to pictureOf, which reports each problem and then chooses an icon or a
 * bitmap by the decoded kind. When no image was decoded, the Picture stays empty, of type None.
 */
#include "platform/files/DataPath.h"
#include "platform/files/Picture.h"
#include "platform/language/Language.h"
#include "platform/pictures/DecodedPicture.h"

namespace platform {
namespace {

// The decoder's sentences follow the file's name; the game's warning line
// names the picture and the script line that asked for it.
diag::Diagnostic asWarning(const diag::Diagnostic& problem, const QString& path, const QString& context, bool shown)
{
    const QString where = context.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(context);
    const QString what = shown ? platform::translate("files", "picture %1%2 %3").arg(path, where, problem.what)
                               : platform::translate("files", "picture %1%2 not shown: %3").arg(path, where, problem.what);
    return {problem.kind, what};
}

Picture pictureOf(const diag::Checked<pictures::DecodedPicture>& decoded, const QString& path, const QString& context)
{
    // A picture can come with problems and still be shown, so they are reported before the null
    // test returns.
    for (const diag::Diagnostic& problem : decoded.problems)
        diag::report(asWarning(problem, path, context, !decoded.value.isNull()));
    if (decoded.value.isNull())
        return {};
    if (decoded.value.kind == pictures::PictureKind::Icon)
        return Picture::fromIcon(decoded.value.image, decoded.value.iconSizes);
    return Picture::fromImage(decoded.value.image, decoded.value.opacity);
}

} // namespace

Picture LoadPicture(const QString& path, const QString& context)
{
    // Only the decoder gets the resolved path; warnings name the file as the caller did.
    return pictureOf(pictures::decodePicture(storyPathOf(resolveExisting(path))), path, context);
}

Picture LoadPictureData(const QByteArray& bytes, const QString& path, const QString& context)
{
    return pictureOf(pictures::decodePictureData(bytes), path, context);
}

} // namespace platform
