/*
 * Paints a random sky by reading a pixel, lightening it and drawing the result back at the same
 * place. Glows come first and stars second, so a star on a glow lightens the glow's colour. Both
 * use the same lightening with a different factor, which matters only for pixels that are not
 * dark.
 */
#include "render/backdrop.h"

#include "platform/numbers.h"
#include "platform/random.h"

#include <algorithm>

namespace
{

constexpr int SceneWidth = 720;
constexpr int SceneHeight = 348;
constexpr int Glows = 35;
constexpr int GlowSizes = 40;
constexpr int DotSizes = 5;
constexpr int Stars = 600;
constexpr int DarkBelow = 60;

bool isDark(QRgb pixel)
{
    return qRed(pixel) < DarkBelow && qGreen(pixel) < DarkBelow && qBlue(pixel) < DarkBelow;
}

QRgb lighten(QRgb pixel, int factor)
{
    if (isDark(pixel)) {
        const int grey = darkPixelGrey(qRed(pixel) + qGreen(pixel) + qBlue(pixel));
        return rgb(grey, grey, grey);
    }
    // The cap keeps a channel within a byte: tripling (100, 150, 20) gives (255, 255, 60).
    const auto scaled = [factor](int c) { return std::min(255, c * factor); };
    return rgb(scaled(qRed(pixel)), scaled(qGreen(pixel)), scaled(qBlue(pixel)));
}

} // namespace

int darkPixelGrey(int channelSum)
{
    // The darker the pixel, the brighter its grey: a sum of 0 gives t = 1 and 255, a sum of 30
    // gives t = 1.6 and 159.
    const Real48 t = channelSum * 0.02L + 1.0L;
    return static_cast<int>(Round(255.0L / t));
}

QRgb glowColour(QRgb pixel)
{
    return lighten(pixel, 2);
}

QRgb starColour(QRgb pixel)
{
    return lighten(pixel, 3);
}

void GenerateBackdrop(Bitmap &backdrop)
{
    Canvas &canvas = backdrop.canvas();
    for (int glow = 0; glow < Glows; ++glow) {
        const int gx = Random::below(SceneWidth);
        const int gy = Random::below(SceneHeight);
        // The size is both the number of dots and the side of the square they scatter over. With
        // size 0 the loop is skipped, so no draw is made from an empty range.
        const int size = Random::below(GlowSizes);
        for (int dot = 0; dot < size; ++dot) {
            const int dx = gx + Random::below(size);
            const int dy = gy + Random::below(size);
            const int d = Random::below(DotSizes);
            const QRgb colour = glowColour(canvas.pixel(dx, dy));
            canvas.brush = Brush{colour, BrushStyle::Solid};
            canvas.pen = Pen{colour, 1, PenMode::Copy};
            canvas.ellipse(Rect{dx, dy, dx + d, dy + d});
        }
    }
    for (int star = 0; star < Stars; ++star) {
        const int x = Random::below(SceneWidth);
        const int y = Random::below(SceneHeight);
        canvas.setPixel(x, y, starColour(canvas.pixel(x, y)));
    }
}

void RenewBackdrop(SceneBitmaps &scene)
{
    // The fresh copy has to come first: colours are read from the bitmap itself, so painting over
    // the previous sky would lighten its glows and stars again.
    scene.Backdrop.assign(scene.SpaceImage);
    GenerateBackdrop(scene.Backdrop);
}
