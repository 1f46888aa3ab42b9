/*
 * Scales a few of the base style's pixel metrics at each query by the asking widget's window
 * factor, so one application-wide style serves windows of different scales.
 */
#include "platform/toolkit/ScaledStyle.h"

#include "platform/toolkit/WindowScale.h"

#include <QApplication>

#include <cmath>

namespace platform {

ScaledStyle::ScaledStyle(const QString& baseKey) : QProxyStyle(baseKey) {}

int ScaledStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    // Without a widget there is no window to take a factor from.
    if (!widget)
        return base;
    switch (metric) {
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_RadioButtonLabelSpacing:
    case PM_CheckBoxLabelSpacing:
    case PM_ScrollBarExtent: {
        const double factor = windowScale(widget);
        // Halves round up: 13 at 1.5 is 19.5, giving 20.
        return factor == 1.0 ? base : int(std::lround(base * factor));
    }
    default:
        return base;
    }
}

void useScaledStyle()
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app || qobject_cast<ScaledStyle*>(QApplication::style()))
        return;
    // Passes the name, not the object, because setStyle deletes the style it replaces.
    QApplication::setStyle(new ScaledStyle(QApplication::style()->name()));
}

} // namespace platform
