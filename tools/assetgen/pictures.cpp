/*
 * Paints four pictures from code alone and returns each as a finished image. Every picture gets
 * its own image and a single painter that works from back to front, so the order of the drawing
 * calls decides what covers what. glowDisc() gives the sun to both the range scale and the icon.
 * The stars of space() and portrait() come from generators with fixed seeds, so one more call on a
 * generator changes everything drawn from it afterwards.
 */
#include "pictures.h"

#include "bodies.h"
#include "noise.h"
#include "paintkit.h"
#include "rng.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

using Kit::Stretch;

namespace
{

constexpr double Pi = 3.14159265358979323846;

double smoothstep(double e0, double e1, double x)
{
    const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Works in a unit circle that the painter stretches to rx by ry, so one round gradient also serves
// an oval glow. `core` is a share of the radius between 0 and 1: at 0.55 the orange stop falls at
// 0.55 + 0.45 * 0.25 = 0.6625. The last stop is fully transparent, so the rim shows no outline.
void glowDisc(QPainter &p, QPointF c, double rx, double ry, double core)
{
    QRadialGradient g(QPointF(0, 0), 1.0);
    g.setColorAt(0.0, QColor(255, 252, 225));
    g.setColorAt(core, QColor(255, 214, 90));
    g.setColorAt(core + (1 - core) * 0.25, QColor(255, 140, 20, 150));
    g.setColorAt(1.0, QColor(200, 60, 0, 0));
    p.save();
    p.translate(c);
    p.scale(rx, ry);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), 1.0, 1.0);
    p.restore();
}

} // namespace

namespace Pictures
{

QImage space()
{
    const QSize size(720, 348);
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // Two thin, wispy nebulae, violet and teal, over a near-black sky; every channel
            // stays well below the backdrop's "light" threshold.
            const double wisp = 0.55 + 0.9 * (Noise::fbm3(x * 0.03, y * 0.03, 7.7, 313, 4) - 0.5);
            // The ramp turns noise below its lower edge into 0, which leaves plain sky between the
            // clouds. Here x is scaled about half as much as y, so the violet patches stretch
            // sideways.
            const double violet =
                wisp * smoothstep(0.47, 0.68, Noise::fbm3(x * 0.006, y * 0.011, 0.3, 301, 6));
            const double teal =
                wisp * smoothstep(0.51, 0.70, Noise::fbm3(x * 0.008, y * 0.008, 4.1, 307, 6));
            const double grain = Noise::value3(x * 0.7, y * 0.7, 2.0, 311);
            const double r = 2 + 26 * violet + 2 * grain;
            const double g = 2 + 18 * teal + 1.5 * grain;
            const double b = 6 + 30 * violet + 22 * teal + 3 * grain;
            // The caps keep the sky dark where both clouds meet: with violet, teal and grain all
            // at 1, blue would reach 61 and is cut to 52.
            line[x] =
                Kit::rgbClamped(std::min(r, 40.0), std::min(g, 34.0), std::min(b, 52.0)).rgb();
        }
    }
    Rng rng(0x53504143ULL);
    QPainter p;
    Kit::beginPainter(p, image);
    p.setPen(Qt::NoPen);
    // Many faint stars and a few bright ones with a little halo.
    for (int i = 0; i < 900; ++i) {
        const QPointF at(rng.range(0, 720), rng.range(0, 348));
        const int v = 30 + rng.below(50);
        const int tint = rng.below(3);
        p.setBrush(QColor(v + (tint == 0 ? 8 : 0), v, v + (tint == 1 ? 12 : 0)));
        // Whole coordinates let the square fill exactly one pixel; a fractional corner would
        // spread it over up to four.
        p.drawRect(QRectF(std::floor(at.x()), std::floor(at.y()), 1, 1));
    }
    for (int i = 0; i < 70; ++i) {
        const QPointF at(rng.range(0, 720), rng.range(0, 348));
        const double bright = rng.uniform();
        QRadialGradient halo(at, 1.6 + 2.2 * bright);
        const QColor core = rng.below(2) ? QColor(255, 244, 226) : QColor(220, 232, 255);
        halo.setColorAt(0.0, core);
        halo.setColorAt(0.3, QColor(core.red(), core.green(), core.blue(), 120));
        halo.setColorAt(1.0, QColor(core.red(), core.green(), core.blue(), 0));
        p.setBrush(halo);
        p.drawEllipse(at, 1.6 + 2.2 * bright, 1.6 + 2.2 * bright);
    }
    // The painter must let go of the image before the return, which may move the image away while
    // the painter still exists.
    p.end();
    return image;
}

QImage rangeScale()
{
    const QSize size(361, 73);
    const Stretch s = Stretch::of(size, QSize(194, 34));
    QImage image = Kit::starField(size, 401, 60);
    QPainter p;
    Kit::beginPainter(p, image);
    const double lineY = 33;
    // The right rim lands at 2 + 34 = 36, where the scale begins, and much of the left side is cut
    // off by the picture's edge. Sun and planets share the height to width ratio sy / sx.
    glowDisc(p, QPointF(2, lineY), 34, 34 * s.sy / s.sx, 0.55);

    const double perMillion = 325.0 / 8283.0; // pixels per million km
    p.setPen(QPen(QColor(200, 200, 160), 1.6));
    p.drawLine(QPointF(36, lineY), QPointF(360, lineY));
    p.setFont(s.font(8, true));
    for (int k = 0; k <= 8; ++k) {
        const double x = 36 + 1000 * k * perMillion;
        p.setPen(QPen(QColor(220, 220, 180), k == 0 ? 2.0 : 1.6));
        p.drawLine(QPointF(x, lineY + 5), QPointF(x, lineY + 12));
        if (k > 0) {
            p.setPen(QColor(230, 230, 200));
            p.drawText(QRectF(x - 15, lineY + 13, 30, 26), Qt::AlignHCenter | Qt::AlignTop,
                       QString::number(k));
        }
    }
    p.setPen(QColor(230, 230, 200));
    p.drawText(QRectF(36 - 15, lineY + 13, 60, 26), Qt::AlignHCenter | Qt::AlignTop,
               QStringLiteral("0"));
    // The solar system's planets at their distances, by size and colour.
    const struct {
        // Orbits are in millions of km and follow the scale; radii are drawing sizes that do not.
        // An orbit of 778 puts the planet's centre at about 36 + 30.5 = 66.5.
        double orbit, radius;
        QColor colour;
        bool ring;
    } planets[] = {
        {58, 1.2, QColor(170, 160, 150), false},   {108, 1.6, QColor(230, 200, 140), false},
        {149, 1.7, QColor(90, 150, 255), false},   {228, 1.4, QColor(220, 110, 60), false},
        {778, 5.5, QColor(220, 180, 130), false},  {1427, 4.6, QColor(235, 210, 150), true},
        {2870, 3.4, QColor(160, 220, 230), false}, {4497, 3.3, QColor(90, 130, 255), false},
        {5900, 1.6, QColor(210, 190, 170), false}};
    for (const auto &pl : planets) {
        const QPointF c(36 + pl.orbit * perMillion, lineY);
        const double rx = pl.radius * s.sx / s.sy * 1.25, ry = pl.radius * 1.25;
        QRadialGradient shade(c - QPointF(rx * 0.4, ry * 0.4), std::max(rx, ry) * 1.3);
        shade.setColorAt(0, pl.colour.lighter(140));
        shade.setColorAt(1, pl.colour.darker(260));
        p.setPen(Qt::NoPen);
        p.setBrush(shade);
        p.drawEllipse(c, rx, ry);
        if (pl.ring) {
            p.setPen(QPen(QColor(240, 220, 170), 1.4));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(c, rx * 2.0, ry * 0.6);
        }
    }
    p.end();
    return image;
}

QImage portrait()
{
    const QSize size(160, 159);
    QImage image = Kit::newImage(size, QColor(60, 40, 20));
    QPainter p;
    Kit::beginPainter(p, image);
    // Night sky.
    const QRect inside(12, 12, 136, 135);
    QLinearGradient sky(inside.topLeft(), inside.bottomLeft());
    sky.setColorAt(0.0, QColor(6, 8, 30));
    sky.setColorAt(0.7, QColor(28, 26, 70));
    sky.setColorAt(1.0, QColor(70, 44, 80));
    p.fillRect(inside, sky);
    p.setClipRect(inside);
    Rng rng(0x504f5254ULL);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 90; ++i) {
        const QPointF at(rng.range(12, 148), rng.range(12, 120));
        // Cubing the random number makes small stars far more common: 0.5 gives a radius of 0.45,
        // and only values near 1 come close to 1.15.
        const double r = 0.35 + 0.8 * std::pow(rng.uniform(), 3);
        p.setBrush(QColor(255, 255, 240, 120 + rng.below(135)));
        p.drawEllipse(at, r, r);
    }
    // A ringed planet rising, and the crescent moon.
    QRadialGradient planet(QPointF(40, 44), 16);
    planet.setColorAt(0, QColor(250, 226, 170));
    planet.setColorAt(1, QColor(150, 100, 50));
    p.setBrush(planet);
    p.drawEllipse(QPointF(44, 48), 11, 11);
    p.setPen(QPen(QColor(240, 214, 160), 2.0));
    p.setBrush(Qt::NoBrush);
    p.save();
    p.translate(44, 48);
    p.rotate(-18);
    // Arc angles count sixteenths of a degree, counterclockwise from three o'clock. Starting at
    // 180 degrees and running for 180 draws just the lower half, so the ring passes in front of
    // the planet and its far side stays hidden.
    p.drawArc(QRectF(-22, -6, 44, 12), 180 * 16, 180 * 16);
    p.restore();
    QPainterPath moon;
    moon.addEllipse(QPointF(118, 36), 12, 12);
    QPainterPath bite;
    bite.addEllipse(QPointF(124, 31), 11, 11);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 246, 220));
    // The bite is cut out of the shape, not painted over it, so the sky and its stars stay visible
    // inside the crescent.
    p.drawPath(moon.subtracted(bite));

    // The hill and the telescope, in silhouette against the sky.
    const QColor shadow(10, 10, 18);
    QPainterPath hill;
    hill.moveTo(12, 147);
    hill.cubicTo(40, 118, 90, 112, 148, 126);
    hill.lineTo(148, 147);
    hill.closeSubpath();
    p.setBrush(shadow);
    p.drawPath(hill);
    p.save();
    // The parts are laid out along a level axis round this pivot; the turn of -34 degrees then
    // lifts the right end, with the dew shield, and lowers the eyepiece.
    p.translate(88, 92);
    p.rotate(-34);
    p.drawRoundedRect(QRectF(-30, -5, 58, 10), 2, 2);   // tube
    p.drawRect(QRectF(26, -6.5, 8, 13));                // dew shield
    p.drawRect(QRectF(-38, -2.5, 9, 5));                // eyepiece
    p.drawRoundedRect(QRectF(-6, -10, 9, 5), 1.5, 1.5); // finder
    p.restore();
    p.setPen(QPen(shadow, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(86, 94), QPointF(72, 124)); // tripod
    p.drawLine(QPointF(86, 94), QPointF(99, 123));
    p.drawLine(QPointF(86, 94), QPointF(87, 126));
    // A figure at the eyepiece.
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(55, 96), 5.5, 6);
    QPainterPath body;
    body.moveTo(47, 104);
    body.cubicTo(50, 100, 60, 100, 63, 106);
    body.lineTo(66, 128);
    body.lineTo(44, 128);
    body.closeSubpath();
    p.drawPath(body);
    p.setPen(QPen(shadow, 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(60, 108), QPointF(66, 104)); // arm to the eyepiece
    p.setClipping(false);

    // Carved wooden frame with a gold fillet.
    QLinearGradient wood(QPointF(0, 0), QPointF(160, 159));
    wood.setColorAt(0.0, QColor(150, 100, 50));
    wood.setColorAt(0.5, QColor(108, 66, 30));
    wood.setColorAt(1.0, QColor(70, 42, 18));
    QPainterPath frame;
    frame.addRect(QRectF(0, 0, 160, 159));
    QPainterPath hole;
    hole.addRect(QRectF(inside));
    p.setPen(Qt::NoPen);
    p.setBrush(wood);
    p.drawPath(frame.subtracted(hole));
    for (int i = 0; i < 12; ++i) {
        p.setPen(QPen(QColor(40, 22, 8, 40), 1));
        // The strokes start between y = 2 and 10.8 and drop by at most 0.6, so this grain stays
        // within the top bar of the frame.
        p.drawLine(QPointF(0, 2 + i * 0.8), QPointF(160, 2 + i * 0.8 + 0.3 * (i % 3)));
    }
    Kit::bevel(p, QRect(0, 0, 160, 159), 2, false, QColor(196, 150, 90), QColor(50, 28, 10));
    Kit::bevel(p, inside.adjusted(-3, -3, 3, 3), 1, true, QColor(255, 220, 120),
               QColor(150, 110, 30));
    Kit::bevel(p, inside.adjusted(-2, -2, 2, 2), 2, true, QColor(230, 190, 90),
               QColor(120, 80, 20));
    p.end();
    return image;
}

// All coordinates are for a 32 x 32 grid that the painter scales, so a size of 64 doubles
// everything, line widths included. `size` must be above 0, or there is no image to paint on.
QImage icon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p;
    p.begin(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(size / 32.0, size / 32.0);
    // Dark disc so the icon reads on light and dark panels alike.
    QRadialGradient night(QPointF(16, 16), 16);
    night.setColorAt(0.0, QColor(24, 30, 70));
    night.setColorAt(1.0, QColor(4, 6, 20));
    p.setPen(QPen(QColor(0, 128, 0), 1.2));
    p.setBrush(night);
    p.drawEllipse(QPointF(16, 16), 15.2, 15.2);
    p.save();
    p.translate(16, 16);
    p.rotate(-20);
    p.setPen(QPen(QColor(170, 220, 255, 210), 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 0), 12.5, 5.2);
    p.restore();
    glowDisc(p, QPointF(16, 16), 7.5, 7.5, 0.55);
    // Repeats the tilt and half axes of the orbit drawn above, so both must change together. At
    // 0.6 * Pi the level ellipse gives about (-3.9, 4.9); turned by -20 degrees and moved to the
    // centre, that is about (14.1, 22.0), in front of the sun.
    const double a = 0.6 * Pi;
    const QPointF planet(16 + std::cos(-20 * Pi / 180) * 12.5 * std::cos(a) -
                             std::sin(-20 * Pi / 180) * 5.2 * std::sin(a),
                         16 + std::sin(-20 * Pi / 180) * 12.5 * std::cos(a) +
                             std::cos(-20 * Pi / 180) * 5.2 * std::sin(a));
    QRadialGradient blue(planet - QPointF(0.8, 0.8), 3.2);
    blue.setColorAt(0, QColor(160, 210, 255));
    blue.setColorAt(1, QColor(20, 60, 170));
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    p.drawEllipse(planet, 2.6, 2.6);
    p.end();
    return image;
}

} // namespace Pictures
