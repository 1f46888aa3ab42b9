#pragma once
// The speech balloon's picture, made by the program: a 32 x 32 icon-like
// image, a white triangle with a black outline, point up, transparent around
// it (alpha 0 or 255 only, as an icon mask gives).

#include <QImage>

namespace stage {

constexpr int kBalloonSize = 32;

// A Format_ARGB32_Premultiplied image of kBalloonSize x kBalloonSize.
QImage balloonImage();

} // namespace stage
