// Window scaling done by the program itself rather than by Qt's global
// factor: that factor is fixed when the program starts, while full screen
// needs a factor of its own (the largest that fits) at any time, and only
// for the game window and what it opens. Controls are moved and their fonts
// resized, so that text is laid out and rasterised at the size it shows.
#include "platform/toolkit/WindowScale.h"

#include "platform/toolkit/ScaledStyle.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Kept on the window.
constexpr const char* kScaleKey = "arnelia_scale";
constexpr const char* kOriginKey = "arnelia_origin";
constexpr const char* kAppliedScaleKey = "arnelia_appliedScale";
constexpr const char* kAppliedOriginKey = "arnelia_appliedOrigin";
constexpr const char* kDesignedSizeKey = "arnelia_designedSize";
// Kept on each control, taken the first time its window is scaled.
constexpr const char* kGeometryKey = "arnelia_designedGeometry";
constexpr const char* kFontKey = "arnelia_designedFont";
constexpr const char* kPixmapKey = "arnelia_designedPixmap";
constexpr const char* kLineWidthKey = "arnelia_designedLineWidth";

double g_globalScale = 1.0;

int scaledLength(int designed, double factor)
{
    return int(std::lround(designed * factor));
}

QSize scaledSize(QSize designed, double factor)
{
    return QSize(scaledLength(designed.width(), factor), scaledLength(designed.height(), factor));
}

// The designed values of a control, taken while its window is still at its
// designed size.
void rememberDesign(QWidget* control)
{
    if (control->property(kGeometryKey).isValid())
        return;
    control->setProperty(kGeometryKey, control->geometry());
    control->setProperty(kFontKey, control->font());
    if (auto* label = qobject_cast<QLabel*>(control); label && !label->pixmap().isNull())
        control->setProperty(kPixmapKey, label->pixmap());
    if (auto* frame = qobject_cast<QFrame*>(control))
        control->setProperty(kLineWidthKey, frame->lineWidth());
}

QFont scaledFont(QFont font, double factor)
{
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, scaledLength(font.pixelSize(), factor)));
    else if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    return font;
}

QPixmap scaledPixmap(const QPixmap& designed, double factor)
{
    if (factor == 1.0)
        return designed;
    const Qt::TransformationMode mode = isWholeFactor(factor) ? Qt::FastTransformation : Qt::SmoothTransformation;
    return designed.scaled(scaledSize(designed.size(), factor), Qt::IgnoreAspectRatio, mode);
}

void scaleControl(QWidget* control, double factor, QPoint origin)
{
    rememberDesign(control);
    // A layout places what it manages from the fonts' sizes.
    const bool laidOut = control->parentWidget() && control->parentWidget()->layout();
    if (!laidOut)
        control->setGeometry(fromDesigned(factor, control->property(kGeometryKey).toRect(), origin));
    control->setFont(scaledFont(control->property(kFontKey).value<QFont>(), factor));
    if (auto* label = qobject_cast<QLabel*>(control); label && control->property(kPixmapKey).isValid())
        label->setPixmap(scaledPixmap(control->property(kPixmapKey).value<QPixmap>(), factor));
    if (auto* frame = qobject_cast<QFrame*>(control))
        frame->setLineWidth(std::max(1, scaledLength(control->property(kLineWidthKey).toInt(), factor)));
}

// Every control of the window, not those of the windows it owns (its
// dialogs have scales of their own).
void scaleControls(QWidget* parent, double factor, QPoint origin)
{
    for (QObject* child : parent->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (!control || control->isWindow())
            continue;
        scaleControl(control, factor, origin);
        // A scroll area lays out its own parts (viewport, scroll bars) from
        // its size and style.
        if (!qobject_cast<QAbstractScrollArea*>(control))
            scaleControls(control, factor, QPoint());
    }
}

bool needsScaling(const QWidget* window)
{
    const double wanted = window->property(kScaleKey).isValid() ? window->property(kScaleKey).toDouble() : 1.0;
    const double applied =
        window->property(kAppliedScaleKey).isValid() ? window->property(kAppliedScaleKey).toDouble() : 1.0;
    return wanted != applied || window->property(kOriginKey).toPoint() != window->property(kAppliedOriginKey).toPoint();
}

// Lays out a dialog's controls at its scale as it is first shown, when every
// control its code makes exists. Dialogs without a designed size (message
// boxes, laid out by Qt) take their opener's scale for their fonts.
class ShowFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (!dialog || !dialog->isWindow())
            return false;
        if (!dialog->property(kScaleKey).isValid()) {
            const double factor = scaleForOpener(dialog->parentWidget());
            if (factor == 1.0)
                return false;
            dialog->setProperty(kScaleKey, factor);
        }
        if (needsScaling(dialog))
            applyWindowScale(dialog, windowScale(dialog), windowOrigin(dialog));
        return false;
    }
};

void installShowFilter()
{
    static ShowFilter* filter = nullptr;
    if (filter || !QCoreApplication::instance())
        return;
    filter = new ShowFilter(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

} // namespace

double globalScale()
{
    return g_globalScale;
}

void setGlobalScale(double factor)
{
    g_globalScale = std::clamp(factor, kSmallestScale, kLargestScale);
    if (g_globalScale != 1.0)
        useScaledStyle();
    installShowFilter();
}

double autoScale(int availableHeight, double devicePixelRatio, int designedHeight)
{
    if (devicePixelRatio > 1.0 || designedHeight <= 0)
        return 1.0;
    const double fits = std::floor(availableHeight * 0.75 / designedHeight);
    return std::clamp(fits, kSmallestScale, kLargestScale);
}

double autoScale(const QScreen* screen, int designedHeight)
{
    if (!screen)
        return 1.0;
    return autoScale(screen->availableGeometry().height(), screen->devicePixelRatio(), designedHeight);
}

double scaleForOpener(const QWidget* opener)
{
    if (!opener)
        return g_globalScale;
    const QWidget* window = opener->window();
    return window->property(kScaleKey).isValid() ? window->property(kScaleKey).toDouble() : g_globalScale;
}

void setDesignedSize(QWidget* window, QSize designed)
{
    const double factor = scaleForOpener(window->parentWidget());
    window->setProperty(kDesignedSizeKey, designed);
    window->setProperty(kScaleKey, factor);
    window->setFixedSize(scaledSize(designed, factor));
    installShowFilter();
}

QSize designedSize(const QWidget* window)
{
    const QVariant designed = window->property(kDesignedSizeKey);
    return designed.isValid() ? designed.toSize() : window->size();
}

bool hasDesignedSize(const QWidget* window)
{
    return window->property(kDesignedSizeKey).isValid();
}

double windowScale(const QWidget* widget)
{
    const QVariant factor = widget->window()->property(kScaleKey);
    return factor.isValid() ? factor.toDouble() : 1.0;
}

QPoint windowOrigin(const QWidget* widget)
{
    return widget->window()->property(kOriginKey).toPoint();
}

bool isWholeFactor(double factor)
{
    return factor == std::floor(factor);
}

void applyWindowScale(QWidget* window, double factor, QPoint origin)
{
    window->setProperty(kScaleKey, factor);
    window->setProperty(kOriginKey, origin);
    const bool neverScaled = !window->property(kAppliedScaleKey).isValid();
    if (neverScaled && factor == 1.0 && origin.isNull())
        return;
    if (factor != 1.0)
        useScaledStyle();
    scaleControls(window, factor, origin);
    window->setProperty(kAppliedScaleKey, factor);
    window->setProperty(kAppliedOriginKey, origin);
}

void moveDesigned(QWidget* widget, QPoint designedTopLeft)
{
    const QVariant kept = widget->property(kGeometryKey);
    if (!kept.isValid()) {
        widget->move(designedTopLeft);
        return;
    }
    QRect designed = kept.toRect();
    designed.moveTopLeft(designedTopLeft);
    widget->setProperty(kGeometryKey, designed);
    const QPoint origin = widget->parentWidget() == widget->window() ? windowOrigin(widget) : QPoint();
    widget->setGeometry(fromDesigned(windowScale(widget), designed, origin));
}

QPointF toDesigned(const QWidget* widget, QPointF onScreen)
{
    return onScreen / windowScale(widget);
}

QRect fromDesigned(double factor, const QRect& designed, QPoint origin)
{
    const int left = scaledLength(designed.x(), factor);
    const int top = scaledLength(designed.y(), factor);
    const int right = scaledLength(designed.x() + designed.width(), factor);
    const int bottom = scaledLength(designed.y() + designed.height(), factor);
    return QRect(left + origin.x(), top + origin.y(), right - left, bottom - top);
}

void drawDesignedPixmap(QPainter& painter, const QWidget* widget, QPoint designedTopLeft, const QPixmap& pixmap)
{
    const double factor = windowScale(widget);
    const QPoint origin = widget->isWindow() ? windowOrigin(widget) : QPoint();
    if (factor == 1.0 && origin.isNull()) {
        painter.drawPixmap(designedTopLeft, pixmap);
        return;
    }
    const QSize size = (QSizeF(pixmap.size()) / pixmap.devicePixelRatio()).toSize();
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !isWholeFactor(factor));
    painter.drawPixmap(fromDesigned(factor, QRect(designedTopLeft, size), origin), pixmap);
    painter.restore();
}

} // namespace platform
