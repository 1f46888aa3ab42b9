// The picture corpus that make_corpus.py writes with Pillow, the Debian tools
// and by hand: every file decodes to its reference pixels, or shows with the
// one warning it deserves, or is refused saying why; and the game and the
// story checker reach the same verdict on each.
#include "check/ScriptCheckFiles.h"
#include "platform/files/DataPath.h"
#include "platform/files/Picture.h"
#include "platform/pictures/DecodedPicture.h"
#include "support/PythonTools.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

struct Row {
    QString file;
    QString outcome; // shown, warned, refused
    bool icon = false;
    QString problem; // the diagnostic kind's name
    QString words;   // part of the sentence
    int tolerance = 0;
    int rows = 0;    // when set, only so many top rows are judged
    QSize size;      // of the reference, when there is one
    QByteArray rgba; // reference pixels, top row first
};

const char* kindName(diag::Kind kind)
{
    switch (kind) {
    case diag::Kind::PictureUnknownKind:
        return "PictureUnknownKind";
    case diag::Kind::PictureUndecodable:
        return "PictureUndecodable";
    case diag::Kind::PictureTooLarge:
        return "PictureTooLarge";
    case diag::Kind::PictureCutShort:
        return "PictureCutShort";
    case diag::Kind::PictureUnsupported:
        return "PictureUnsupported";
    default:
        return "other";
    }
}

class PictureCorpus : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_dir = std::make_unique<support::ScriptMadeFiles>(__FILE__, QStringLiteral("make_corpus.py"));
    }
    static void TearDownTestSuite() { s_dir.reset(); }

    void SetUp() override
    {
        if (!s_dir->pythonFound())
            GTEST_SKIP() << "python3 with Pillow (python3-pil) is not installed";
        ASSERT_TRUE(s_dir->made()) << "make_corpus.py failed";
        QFile manifest(s_dir->filePath(QStringLiteral("corpus.json")));
        ASSERT_TRUE(manifest.open(QIODevice::ReadOnly));
        for (const QJsonValue& value : QJsonDocument::fromJson(manifest.readAll()).array()) {
            const QJsonObject o = value.toObject();
            Row row;
            row.file = o[u"file"].toString();
            row.outcome = o[u"outcome"].toString();
            row.icon = o[u"picture"].toString() == u"icon";
            row.problem = o[u"problem"].toString();
            row.words = o[u"words"].toString();
            row.tolerance = o[u"tolerance"].toInt();
            row.rows = o[u"rows"].toInt();
            if (o.contains(u"width")) {
                row.size = QSize(o[u"width"].toInt(), o[u"height"].toInt());
                QFile pixels(path(row) + QStringLiteral(".rgba"));
                EXPECT_TRUE(pixels.open(QIODevice::ReadOnly));
                row.rgba = pixels.readAll();
            }
            m_rows.push_back(row);
        }
        ASSERT_GT(m_rows.size(), 0u);
    }

    static QString path(const Row& row) { return s_dir->filePath(row.file); }

    // The first pixel that differs from the reference, or an empty text.
    static QString firstDifference(const Row& row, const QImage& image)
    {
        if (image.size() != row.size)
            return QStringLiteral("size %1 x %2, wanted %3 x %4")
                .arg(image.width())
                .arg(image.height())
                .arg(row.size.width())
                .arg(row.size.height());
        const QImage straight = image.convertToFormat(QImage::Format_ARGB32);
        const int judged = row.rows > 0 ? std::min(row.rows, row.size.height()) : row.size.height();
        for (int y = 0; y < judged; ++y) {
            for (int x = 0; x < row.size.width(); ++x) {
                const auto* want = reinterpret_cast<const uint8_t*>(row.rgba.constData()) + (y * row.size.width() + x) * 4;
                const QRgb got = straight.pixel(x, y);
                const int alpha = row.icon ? want[3] : 255;
                bool same = !row.icon || qAlpha(got) == alpha;
                // Where an icon is clear its colour is not seen.
                if (same && alpha > 0)
                    same = std::abs(qRed(got) - want[0]) <= row.tolerance &&
                           std::abs(qGreen(got) - want[1]) <= row.tolerance &&
                           std::abs(qBlue(got) - want[2]) <= row.tolerance;
                if (!same)
                    return QStringLiteral("pixel %1,%2 is %3, wanted %4,%5,%6,%7")
                        .arg(x)
                        .arg(y)
                        .arg(QString::number(got, 16))
                        .arg(want[0])
                        .arg(want[1])
                        .arg(want[2])
                        .arg(alpha);
            }
        }
        return {};
    }

    static inline std::unique_ptr<support::ScriptMadeFiles> s_dir;
    std::vector<Row> m_rows;
};

TEST_F(PictureCorpus, EveryFileGivesItsReferenceOrItsWarning)
{
    for (const Row& row : m_rows) {
        SCOPED_TRACE(row.file.toStdString());
        const diag::Checked<pictures::DecodedPicture> decoded = pictures::decodePicture(path(row));
        QStringList said;
        for (const diag::Diagnostic& problem : decoded.problems)
            said << QStringLiteral("%1: %2").arg(QString::fromLatin1(kindName(problem.kind)), problem.what);
        const std::string words = said.join(QStringLiteral("; ")).toStdString();
        EXPECT_EQ(decoded.value.isNull(), row.outcome == u"refused") << words;
        EXPECT_EQ(decoded.problems.size(), row.outcome == u"shown" ? 0u : 1u) << words;
        if (!decoded.problems.empty()) {
            EXPECT_EQ(kindName(decoded.problems.front().kind), row.problem.toStdString()) << words;
            EXPECT_TRUE(decoded.problems.front().what.contains(row.words)) << words << " lacks "
                                                                          << row.words.toStdString();
            EXPECT_EQ(decoded.problems.front().where.file, path(row));
        }
        if (decoded.value.isNull())
            continue;
        EXPECT_EQ(decoded.value.kind == pictures::PictureKind::Icon, row.icon);
        if (!row.rgba.isEmpty()) {
            EXPECT_EQ(firstDifference(row, decoded.value.image).toStdString(), "");
        }
    }
}

// The game's loader and the story checker ask the same decoder; each file
// gets the same verdict and the same words from both.
TEST_F(PictureCorpus, GameAndCheckerAgreeOnEveryFile)
{
    platform::setProgramFolder(s_dir->path());
    // The checker reads the corpus as a folder of a story folder.
    const QFileInfo corpus(s_dir->path());
    check::DataFiles checker(corpus.path());
    for (const Row& row : m_rows) {
        SCOPED_TRACE(row.file.toStdString());
        diag::Collector heard;
        const platform::Picture picture = platform::LoadPicture(path(row), QStringLiteral("dat/f01 line 2"));
        const check::FileVerdict verdict = checker.picture({corpus.fileName(), row.file});
        const bool shown = picture.type != platform::PictureType::None;
        EXPECT_EQ(verdict.usable, shown);
        EXPECT_EQ(verdict.problem.isEmpty(), heard.problems().empty()) << verdict.problem.toStdString();
        ASSERT_LE(heard.problems().size(), 1u);
        if (heard.problems().empty())
            continue;
        const QString warning = heard.problems().front().what;
        EXPECT_TRUE(warning.startsWith(QStringLiteral("picture %1 (dat/f01 line 2) ").arg(path(row))))
            << warning.toStdString();
        // The checker's words are the game's, after "not shown:" or at once.
        const QString reason = verdict.problem.startsWith(u"does not decode as a picture (")
                                   ? verdict.problem.mid(30).chopped(1)
                                   : verdict.problem;
        EXPECT_TRUE(warning.endsWith(reason)) << warning.toStdString() << " / " << verdict.problem.toStdString();
    }
}

} // namespace

namespace {

// What a file does not set never shows what an earlier picture left in
// memory: each picture that shows with a warning decodes to the same pixels
// whether or not a white picture of the same size was decoded and freed
// just before it.
TEST_F(PictureCorpus, WhatAFileLacksNeverShowsAnEarlierPicture)
{
    for (const Row& row : m_rows) {
        if (row.outcome != u"warned")
            continue;
        SCOPED_TRACE(row.file.toStdString());
        const QImage first = pictures::decodePicture(path(row)).value.image;
        ASSERT_FALSE(first.isNull());
        {
            QImage white(first.size(), QImage::Format_RGB32);
            white.fill(Qt::white);
        }
        const QImage again = pictures::decodePicture(path(row)).value.image;
        EXPECT_EQ(first, again);
        const QRgb corner = first.pixel(first.width() - 1, first.height() - 1) | 0xFF000000u;
        const QRgb top = first.pixel(0, 0) | 0xFF000000u;
        EXPECT_TRUE(corner != 0xFFFFFFFFu || top != 0xFFFFFFFFu);
    }
}

} // namespace
