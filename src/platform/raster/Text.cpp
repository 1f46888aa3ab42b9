// Text into a clipping rectangle, in the context's font and colours.
//
// Only left and top alignment exist (format 0); the text starts at the
// rectangle's top left with its first baseline one ascent below the top,
// and each line break (CR, LF or CR LF) starts a new line one font height
// further down. Nothing is wrapped: what passes the rectangle is clipped.
#include "platform/raster/Gdi.h"
#include "platform/raster/RasterOps.h"
#include "platform/text/Cp932.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>

#include <cstring>

namespace gdi {

using namespace detail;

namespace {

QStringList splitLines(const QString& text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    return text.split(lineBreak);
}

void drawLines(QPainter& painter, const QStringList& lines, const DeviceContext& dc, QPoint origin,
               const QFontMetrics& metrics, const QColor& text, const QColor& background)
{
    painter.setFont(dc.font);
    painter.setPen(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int top = origin.y() + int(i) * metrics.height();
        if (dc.bkMode == OPAQUE)
            painter.fillRect(QRect(origin.x(), top, metrics.horizontalAdvance(lines[i]), metrics.height()),
                             background);
        painter.drawText(QPoint(origin.x(), top + metrics.ascent()), lines[i]);
    }
}

QColor qColor(COLORREF c)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

// A monochrome target: the text is drawn in black and white onto a picture
// of the clipped area, whose light pixels become 1.
void drawOnMono(Bitmap& target, const QStringList& lines, const DeviceContext& dc, const QRect& clip,
                QPoint origin)
{
    QImage scratch(clip.size(), QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    {
        QPainter painter(&scratch);
        const QFontMetrics metrics(dc.font, &scratch);
        const QColor text = monoFromColor(dc.textColor) ? Qt::white : Qt::black;
        const QColor background = monoFromColor(dc.bkColor) ? Qt::white : Qt::black;
        drawLines(painter, lines, dc, origin - clip.topLeft(), metrics, text, background);
    }
    for (int y = 0; y < clip.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        uint8_t* out = monoRow(target, clip.y() + y) + clip.x();
        for (int x = 0; x < clip.width(); ++x) {
            if (qAlpha(in[x]) >= 128)
                out[x] = qRed(qUnpremultiply(in[x])) >= 128 ? 1 : 0;
        }
    }
}

} // namespace

int DrawTextW(const HDC& hdc, const QString& text, RECT* rect, UINT)
{
    if (!hdc || !hdc->bitmap || !rect || text.isEmpty())
        return 0;
    Bitmap& target = *hdc->bitmap;
    const QStringList lines = splitLines(text);
    const QPoint origin(rect->left, rect->top);
    const QRect clip = clipTransfer(target, rect->left, rect->top, int64_t(rect->right) - rect->left,
                                    int64_t(rect->bottom) - rect->top);
    if (target.kind() == Bitmap::Kind::Mono) {
        if (!clip.isEmpty())
            drawOnMono(target, lines, *hdc, clip, origin);
        return QFontMetrics(hdc->font).height() * int(lines.size());
    }
    DibScope dibs(&target);
    QImage& image = target.image();
    const QFontMetrics metrics(hdc->font, &image);
    if (!clip.isEmpty()) {
        QPainter painter(&image);
        painter.setClipRect(clip);
        drawLines(painter, lines, *hdc, origin, metrics, qColor(hdc->textColor), qColor(hdc->bkColor));
    }
    return metrics.height() * int(lines.size());
}

int DrawTextA(const HDC& hdc, const char* text, int count, RECT* rect, UINT format)
{
    if (!text)
        return 0;
    // A count of -1 (or any other negative count) runs to the terminating
    // zero; a positive count stops early at a zero all the same.
    const size_t length = count < 0 ? std::strlen(text) : strnlen(text, size_t(count));
    return DrawTextW(hdc, platform::decodeCp932(QByteArrayView(text, qsizetype(length))), rect, format);
}

} // namespace gdi
