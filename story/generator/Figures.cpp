// The character figures, by number: the file names follow the game's
// rule (ed for 0..39, oa for 40..99, fo for 100..199, ig for 200..299,
// my from 300).
#include "Canvas.h"
#include "FigurePainter.h"
#include "Pictures.h"

namespace story {
namespace figure {
QImage paintRowen(Mood mood);
QImage paintRikka(Mood mood);
QImage paintMother();
QImage paintDoctorFigure(Mood mood);
QImage paintPedlarFigure(Mood mood);
QImage paintElderFigure(Mood mood);
} // namespace figure

namespace {

using figure::Mood;

// An opaque figure with a hard edge on the key colour.
PictureRecipe keyed(const char* name, PictureFormat format, std::function<QImage()> paint)
{
    return {QString::fromLatin1(name), format, [paint] { return cutOnKey(paint()); }};
}

// The mother is an icon: drawn with its own soft transparency, which a
// key colour cannot give. Icons hold at most 256 pixels a side, so it is
// kept at 128 x 256 and the game stretches it to the slot's 200 x 400.
QImage motherIcon()
{
    return figure::paintMother().scaled(128, 256, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

std::vector<PictureRecipe> figures()
{
    using namespace figure;
    const auto bmp = PictureFormat::Bmp24;
    const auto gif = PictureFormat::Gif;
    return {
        keyed("ed01", bmp, [] { return paintRowen(Mood::Neutral); }),
        keyed("ed02", bmp, [] { return paintRowen(Mood::Smile); }),
        keyed("ed03", bmp, [] { return paintRowen(Mood::Sad); }),
        keyed("ed04", bmp, [] { return paintRowen(Mood::Surprised); }),
        keyed("ed05", bmp, [] { return paintRowen(Mood::Serious); }),
        keyed("ed11", bmp, [] { return paintRikka(Mood::Neutral); }),
        keyed("ed12", bmp, [] { return paintRikka(Mood::Smile); }),
        keyed("ed13", bmp, [] { return paintRikka(Mood::Sad); }),
        keyed("ed14", bmp, [] { return paintRikka(Mood::Worried); }),
        keyed("ed15", bmp, [] { return paintRikka(Mood::Peaceful); }),
        keyed("oa00", bmp, [] { return paintDoctorFigure(Mood::Neutral); }),
        keyed("oa01", bmp, [] { return paintDoctorFigure(Mood::Serious); }),
        keyed("oa02", bmp, [] { return paintDoctorFigure(Mood::Smile); }),
        {QStringLiteral("fo00"), PictureFormat::Ico, motherIcon},
        keyed("ig00", gif, [] { return paintPedlarFigure(Mood::Neutral); }),
        keyed("ig01", gif, [] { return paintPedlarFigure(Mood::Smile); }),
        keyed("my00", bmp, [] { return paintElderFigure(Mood::Neutral); }),
        keyed("my01", bmp, [] { return paintElderFigure(Mood::Smile); }),
    };
}

} // namespace story
