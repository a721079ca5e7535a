#pragma once

#include <QImage>

// The remaining single pictures: the starfield under the scene, the range scale of the
// Proportions window, the portrait of the help window and the program's icon.
namespace Pictures
{

// 720 x 348, dark enough for the backdrop's glows and stars to stand out on it.
QImage space();
// 361 x 73: the sun at the left, the outer planets along a scale that starts at x = 36,
// one tick per 1000 million km (325 pixels for 8283 million km).
QImage rangeScale();
// 160 x 159: a framed picture of a telescope under the night sky.
QImage portrait();
// A sun with a planet on its orbit, square, on a transparent ground.
QImage icon(int size);

} // namespace Pictures
