#pragma once

#include "platform/bitmap.h"
#include "render/scenebitmaps.h"

// The generated backdrop: 35 random glows (clusters of small dots) and 600 random stars
// painted onto a copy of the starfield, each taking its colour from the pixel it lands on.
// The draws come from the program's generator, so every new system gets a different sky.

// A dark pixel (every channel below 60) becomes a grey of Round(255 / t) with
// t = (r + g + b) * 0.02 + 1 held as a 6-byte real.
int darkPixelGrey(int channelSum);
// The glow rule: a dark pixel becomes its grey, a light one doubles each channel (at most 255).
QRgb glowColour(QRgb pixel);
// The star rule: a dark pixel becomes its grey, a light one triples each channel (at most 255).
QRgb starColour(QRgb pixel);

// Paints the glows and then the stars onto `backdrop` in place; the caller has just made it
// an exact copy of the starfield. Every read sees what was painted before it.
void GenerateBackdrop(Bitmap &backdrop);

// A new system's sky: Backdrop becomes a copy of SpaceImage and gets new glows and stars.
void RenewBackdrop(SceneBitmaps &scene);
