// Pictures whose files make pixels transparent, as Pillow and ImageMagick
// write them (make_see_through.py): where the scene lets the background
// through (a figure in its slot, an event picture laid over with 4,-n) a
// clear pixel shows what is under it, a half see-through one is blended over
// it and an opaque one in the key colour is still transparent; a background
// or an event picture shown whole shows its clear parts black, as before.
// The checker finds nothing to say of any of them.
#include "scene_rules.h"
#include "stage_fixture.h"

#include "check/ScriptCheckFiles.h"
#include "support/PythonTools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

using namespace stage_test;

namespace {

// A file the script wrote and the pixels Pillow reads from it.
struct Made {
    QString file;
    QImage pixels; // straight ARGB32
};

class SeeThroughTest : public StageTest {
protected:
    static void SetUpTestSuite()
    {
        s_dir = std::make_unique<support::ScriptMadeFiles>(__FILE__, QStringLiteral("make_see_through.py"));
    }
    static void TearDownTestSuite() { s_dir.reset(); }

    void SetUp() override
    {
        if (!s_dir->pythonFound())
            GTEST_SKIP() << "python3 with Pillow (python3-pil) is not installed";
        ASSERT_TRUE(s_dir->made()) << "make_see_through.py failed";
        StageTest::SetUp();
        writeAllPictures();
        QFile list(s_dir->filePath(QStringLiteral("made.json")));
        ASSERT_TRUE(list.open(QIODevice::ReadOnly));
        for (const QJsonValue& value : QJsonDocument::fromJson(list.readAll()).array()) {
            const QJsonObject o = value.toObject();
            Made made{o[u"file"].toString(), QImage(o[u"width"].toInt(), o[u"height"].toInt(), QImage::Format_ARGB32)};
            QFile rgba(s_dir->filePath(made.file + QStringLiteral(".rgba")));
            ASSERT_TRUE(rgba.open(QIODevice::ReadOnly));
            const QByteArray bytes = rgba.readAll();
            ASSERT_EQ(bytes.size(), qsizetype(made.pixels.width()) * made.pixels.height() * 4);
            const auto* p = reinterpret_cast<const uchar*>(bytes.constData());
            for (int y = 0; y < made.pixels.height(); ++y) {
                for (int x = 0; x < made.pixels.width(); ++x, p += 4)
                    made.pixels.setPixel(x, y, qRgba(p[0], p[1], p[2], p[3]));
            }
            m_made.push_back(made);
        }
    }

    std::vector<Made> madeAs(const char* kind) const
    {
        std::vector<Made> found;
        for (const Made& made : m_made) {
            if (made.file.contains(QLatin1String(kind)))
                found.push_back(made);
        }
        return found;
    }

    void install(const Made& made, const QString& name)
    {
        QFile file(s_dir->filePath(made.file));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        writeFile(name, file.readAll());
    }

    static inline std::unique_ptr<support::ScriptMadeFiles> s_dir;
    std::vector<Made> m_made;
};

// The pixel laid over `under` by its opacity; an opaque key-coloured pixel
// lets `under` through whole.
COLORREF over(QRgb pixel, COLORREF under)
{
    const int a = qAlpha(pixel);
    if (a == 255 && RGB(qRed(pixel), qGreen(pixel), qBlue(pixel)) == kKey)
        return under;
    const QRgb p = qPremultiply(pixel);
    auto mix = [a](int top, int bottom) { return top + (bottom * (255 - a) + 127) / 255; };
    return RGB(mix(qRed(p), gdi::GetRValue(under)), mix(qGreen(p), gdi::GetGValue(under)),
               mix(qBlue(p), gdi::GetBValue(under)));
}

// Every pixel of `area` within one step of the rule (blending rounds), and
// exact wherever the picture is opaque or clear.
::testing::AssertionResult closeTo(const platform::PictureSurface* surface, const QRect& area,
                                   const std::function<std::pair<COLORREF, bool>(int, int)>& rule)
{
    int mismatches = 0;
    std::string report;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const COLORREF actual = pixelOf(surface, x, y);
            const auto [expected, exact] = rule(x, y);
            const int slack = exact ? 0 : 1;
            const bool near = std::abs(gdi::GetRValue(actual) - gdi::GetRValue(expected)) <= slack &&
                              std::abs(gdi::GetGValue(actual) - gdi::GetGValue(expected)) <= slack &&
                              std::abs(gdi::GetBValue(actual) - gdi::GetBValue(expected)) <= slack;
            if (!near && ++mismatches <= 5)
                report += " (" + std::to_string(x) + "," + std::to_string(y) + ") is " + colorText(actual) +
                          ", expected " + colorText(expected) + ";";
        }
    }
    if (mismatches == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << mismatches << " pixels differ:" << report;
}

bool opaqueOrClear(QRgb pixel)
{
    return qAlpha(pixel) == 0 || qAlpha(pixel) == 255;
}

TEST_F(SeeThroughTest, AFigureLetsTheBackgroundThroughWhereItsFileIsTransparent)
{
    const std::vector<Made> figures = madeAs("_figure");
    ASSERT_GE(figures.size(), 2u);
    for (const Made& made : figures) {
        SCOPED_TRACE(made.file.toStdString());
        install(made, QStringLiteral("ed03"));
        run(QStringLiteral("3,12"));
        run(QStringLiteral("B,3"));
        run(QStringLiteral("5,3"));
        run(QStringLiteral("6,-3"));
        const QImage& f = made.pixels;
        EXPECT_TRUE(closeTo(main(), QRect(0, 0, 200, 396), [&f](int x, int y) {
            return std::pair{over(f.pixel(x, y), backgroundPixel(12, x, y)), opaqueOrClear(f.pixel(x, y))};
        }));
        // Mirrored, each pixel keeps its own opacity.
        EXPECT_TRUE(closeTo(main(), QRect(200, 0, 200, 396), [&f](int x, int y) {
            const QRgb pixel = f.pixel(199 - (x - 200), y);
            return std::pair{over(pixel, backgroundPixel(12, x, y)), opaqueOrClear(pixel)};
        }));
        EXPECT_TRUE(regionIs(main(), QRect(400, 0, 200, 396), background(12)));
    }
}

TEST_F(SeeThroughTest, AnEventPictureLaidOverLetsTheBackgroundThrough)
{
    const std::vector<Made> events = madeAs("_event");
    ASSERT_GE(events.size(), 1u);
    for (const Made& made : events) {
        SCOPED_TRACE(made.file.toStdString());
        install(made, QStringLiteral("fibent09"));
        run(QStringLiteral("3,12"));
        run(QStringLiteral("4,-9"));
        const QImage& e = made.pixels;
        EXPECT_TRUE(closeTo(main(), kMainArea, [&e](int x, int y) {
            return std::pair{over(e.pixel(x, y), backgroundPixel(12, x, y)), opaqueOrClear(e.pixel(x, y))};
        }));
    }
}

// Shown whole, a picture has nothing under it but black: the reading the
// game has always had.
TEST_F(SeeThroughTest, APictureShownWholeShowsItsClearPartsBlack)
{
    for (const Made& made : madeAs("_event")) {
        SCOPED_TRACE(made.file.toStdString());
        install(made, QStringLiteral("back09"));
        install(made, QStringLiteral("fibent09"));
        const QImage& e = made.pixels;
        const auto overBlack = [&e](int x, int y) {
            const QRgb p = qPremultiply(e.pixel(x, y));
            return std::pair{RGB(qRed(p), qGreen(p), qBlue(p)), true};
        };
        run(QStringLiteral("3,9"));
        EXPECT_TRUE(closeTo(main(), kMainArea, overBlack));
        run(QStringLiteral("3,12"));
        run(QStringLiteral("4,9"));
        EXPECT_TRUE(closeTo(main(), kMainArea, overBlack));
    }
}

TEST_F(SeeThroughTest, TheCheckerSaysNothingOfThem)
{
    check::DataFiles checker(m_program->path());
    for (const Made& made : m_made) {
        SCOPED_TRACE(made.file.toStdString());
        install(made, QStringLiteral("ed03"));
        const check::FileVerdict verdict = checker.picture({QStringLiteral("img"), QStringLiteral("ed03")});
        EXPECT_TRUE(verdict.usable);
        EXPECT_EQ(verdict.problem.toStdString(), "");
        checker = check::DataFiles(m_program->path()); // each file read afresh
    }
}

} // namespace
