#pragma once
// The toolkit's style with the sizes it draws by itself (the round and
// square marks of option buttons and check boxes, their gaps to the caption,
// and the width of scroll bars it lays out itself) multiplied by the scale of the window a control lies in. Fonts and
// geometry are scaled by the window scale; without this the marks would stay
// at their designed size beside captions three times as large. At a scale of
// 1 every size is the base style's own.

#include <QProxyStyle>

namespace platform {

class ScaledStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Wraps a new instance of the style named `baseKey` ("Fusion", …).
    explicit ScaledStyle(const QString& baseKey);

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
};

// Makes the application's style a ScaledStyle over the current one, once;
// called the first time any window is scaled, so that a run at scale 1 keeps
// the toolkit's style untouched.
void useScaledStyle();

} // namespace platform
