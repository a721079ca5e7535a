#pragma once

#include <QImage>

// Makes target an exact RGB32 copy of source, reusing target's pixels when the sizes agree
// (no allocation on the frame path). Pixels are copied, never shared, so later drawing on
// the source neither reaches the target nor forces the source to detach. A source of another
// format is converted to RGB32 first. The one image copy of the program: bitmaps assigned to
// one another, pictures handed to picture buttons and scenes presented in the paint box.
void copyImage(QImage &target, const QImage &source);
