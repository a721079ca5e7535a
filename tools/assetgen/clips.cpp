/*
 * Builds looping animations as lists of whole images, each frame computed from its index alone. A
 * body clip paints one starry sky and lays a freshly rendered sun or planet over it, by adding
 * light for the sun and by coverage for a planet. A clock clip redraws the whole dial per frame
 * and turns the hands by fractions of a turn. Phases run from 0 up to but not including 1, so the
 * last frame leads into the first without a repeat.
 */
#include "clips.h"

#include "paintkit.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

namespace
{

constexpr double Pi = 3.14159265358979323846;

// Sums the channels and stops at 255, so 200 + 100 gives 255 instead of wrapping. `light` must be
// a 32-bit image at least as large as `sky`, because the loop bounds come from the sky alone.
QImage addLight(const QImage &sky, const QImage &light)
{
    // The copy shares its pixels until the first scanLine() detaches it, which leaves the caller's
    // sky intact for the next frame.
    QImage out = sky;
    for (int y = 0; y < out.height(); ++y) {
        auto *dst = reinterpret_cast<QRgb *>(out.scanLine(y));
        const auto *src = reinterpret_cast<const QRgb *>(light.constScanLine(y));
        for (int x = 0; x < out.width(); ++x)
            dst[x] = qRgb(std::min(255, qRed(dst[x]) + qRed(src[x])),
                          std::min(255, qGreen(dst[x]) + qGreen(src[x])),
                          std::min(255, qBlue(dst[x]) + qBlue(src[x])));
    }
    return out;
}

// The layer's colour is added unscaled, so it must already be weighted by coverage: sky 100,
// coverage 0.25 and colour 40 give 100 * 0.75 + 40 = 115.
QImage over(const QImage &sky, const Bodies::Layer &layer)
{
    QImage out = sky;
    for (int y = 0; y < out.height(); ++y) {
        auto *dst = reinterpret_cast<QRgb *>(out.scanLine(y));
        const auto *src = reinterpret_cast<const QRgb *>(layer.colour.constScanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const double keep = 1.0 - layer.coverageAt(x, y);
            dst[x] = Kit::rgbClamped(qRed(dst[x]) * keep + qRed(src[x]),
                                     qGreen(dst[x]) * keep + qGreen(src[x]),
                                     qBlue(dst[x]) * keep + qBlue(src[x]))
                         .rgb();
        }
    }
    return out;
}

void hand(QPainter &p, QPointF c, double turns, double length, double width, const QColor &colour)
{
    // Turns count clockwise from twelve. With y growing downwards, 0.25 gives the direction (1,
    // 0), three o'clock.
    const double a = turns * 2 * Pi;
    const QPointF dir(std::sin(a), -std::cos(a));
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c - dir * (length * 0.18), c + dir * length);
}

QImage clockFrame(double minuteTurns, double hourTurns, double sweep)
{
    QImage image = Kit::newImage(QSize(48, 45), Kit::PanelGreen);
    QPainter p;
    Kit::beginPainter(p, image);
    const QPointF c(24, 22.5);
    // Brass case with a soft shadow on the green.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 70, 0));
    p.drawEllipse(c + QPointF(1.2, 1.4), 20.5, 20.5);
    QRadialGradient brass(c - QPointF(6, 7), 26);
    brass.setColorAt(0.0, QColor(255, 236, 150));
    brass.setColorAt(0.6, QColor(200, 150, 50));
    brass.setColorAt(1.0, QColor(110, 70, 16));
    p.setBrush(brass);
    p.setPen(QPen(QColor(60, 40, 6), 1.0));
    p.drawEllipse(c, 20.5, 20.5);
    QRadialGradient face(c - QPointF(4, 5), 22);
    face.setColorAt(0.0, QColor(255, 253, 240));
    face.setColorAt(1.0, QColor(214, 206, 180));
    p.setBrush(face);
    p.setPen(QPen(QColor(120, 90, 30), 0.8));
    p.drawEllipse(c, 16.5, 16.5);
    for (int i = 0; i < 12; ++i) {
        const double a = i * Pi / 6;
        const QPointF dir(std::sin(a), -std::cos(a));
        const bool major = i % 3 == 0;
        p.setPen(QPen(QColor(40, 40, 40), major ? 1.8 : 1.0, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(c + dir * (major ? 11.5 : 13.0), c + dir * 15.2);
    }
    if (sweep > 0) {
        // The blur of a hand too quick to follow.
        const double a = minuteTurns * 360.0;
        // arcTo() counts degrees anticlockwise from three o'clock, hence 90 - a. A positive sweep
        // therefore trails behind the hand: at a quarter turn with a sweep of 1/6 it runs from
        // three back to one o'clock.
        QPainterPath wedge;
        wedge.moveTo(c);
        wedge.arcTo(QRectF(c.x() - 13.5, c.y() - 13.5, 27, 27), 90 - a, sweep * 360.0);
        wedge.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(190, 30, 20, 70));
        p.drawPath(wedge);
    }
    hand(p, c, hourTurns, 8.5, 2.6, QColor(30, 30, 36));
    hand(p, c, minuteTurns, 13.5, 1.7, QColor(176, 24, 16));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 30, 10));
    p.drawEllipse(c, 1.8, 1.8);
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawEllipse(QRectF(c.x() - 11, c.y() - 14, 14, 7));
    p.end();
    return image;
}

} // namespace

namespace Clips
{

std::vector<QImage> body(std::optional<Bodies::Planet> planet)
{
    const QSize size(102, 99);
    const QPointF centre(51, 49.5);
    const QImage sky = Kit::starField(size, planet ? 90 + uint32_t(*planet) : 89, 40);
    std::vector<QImage> frames;
    for (int f = 0; f < BodyFrames; ++f) {
        const double phase = double(f) / BodyFrames;
        if (!planet) {
            frames.push_back(addLight(sky, Bodies::sunLight(size, centre, 25, phase)));
            continue;
        }
        Bodies::View view;
        view.size = size;
        view.centre = centre;
        // Radius times ring reach comes to 47, which stays inside the half width of 51.
        view.radius = *planet == Bodies::Planet::Saturn ? 47.0 / Bodies::ringReach() : 40;
        view.spin = phase;
        view.samples = 3;
        frames.push_back(over(sky, Bodies::planet(*planet, view)));
    }
    return frames;
}

std::vector<QImage> clock(bool fast)
{
    // The long hand goes round four times a loop, the short one once; the fast clock
    // does it in half the frames.
    const int count = fast ? 24 : 48;
    std::vector<QImage> frames;
    for (int f = 0; f < count; ++f) {
        const double t = double(f) / count;
        // In the fast clock the long hand moves 4 / 24 of a turn, 60 degrees, per frame, and the
        // sweep is that same step, so the blur reaches back to its previous position.
        frames.push_back(clockFrame(4 * t, t, fast ? 4.0 / count : 0));
    }
    return frames;
}

} // namespace Clips
