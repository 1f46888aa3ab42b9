#include "platform/toolkit/Fonts.h"

#include "diagnostics/Diagnostic.h"
#include "platform/language/Language.h"

#include <QFontDatabase>
#include <QStringList>
#include <QtMath>

#include <algorithm>

namespace platform {
namespace {

const QString kIpaPGothic = QStringLiteral("IPAPGothic");
const QString kIpaGothic = QStringLiteral("IPAGothic");

// Listing the families fills Qt's font database, which costs milliseconds
// that the title menu (pictures only) does not need: the check waits for the
// first text that is laid out in the design's fonts.
void warnOfMissingFonts()
{
    // In a Japanese locale fontconfig lists IPA Gothic by its Japanese name,
    // "IPA Pゴシック": hasFamily knows a font by any of its names, but only
    // once the database is filled (Qt 6.4 misses the first alias asked
    // for before), which listing the families does.
    (void)QFontDatabase::families();
    for (const QString& family : {kIpaPGothic, kIpaGothic}) {
        if (!QFontDatabase::hasFamily(family)) {
            diag::report({diag::Kind::Font, platform::translate("toolkit", "the font %1 is not installed (package fonts-ipafont-gothic); "
                                                          "Japanese text may not fit its cells")
                                               .arg(family)});
        }
    }
}

} // namespace

void installFontSubstitutes()
{
    // IPA Gothic has the metrics the layouts were drawn for: full-width
    // characters as wide as the pixel size, half-width ones half as wide.
    // Noto comes next where IPA is missing; the cells may then differ.
    QFont::insertSubstitutions(kPGothic, {kIpaPGothic, QStringLiteral("Noto Sans CJK JP")});
    QFont::insertSubstitutions(kGothic, {kIpaGothic, QStringLiteral("Noto Sans Mono CJK JP")});
}

QFont designFont(const QString& family, double points, bool bold)
{
    static const bool checked = (warnOfMissingFonts(), true);
    (void)checked;
    QFont font(family);
    // A size below one pixel cannot be drawn; it gets the smallest one.
    font.setPixelSize(std::max(1, qRound(points * 96.0 / 72.0)));
    font.setBold(bold);
    return font;
}

} // namespace platform
