/*
 * Builds two pictures largely out of parts that other modules draw. mainWindowShot() composes a
 * full-size mock-up of the main window, which tutorial() crops, shrinks and labels, while logo()
 * paints straight onto a star field. The mock-up and the logo get their planets from putPlanet(),
 * which turns a rendered planet into an image with a transparent ground. marker() puts the same
 * numbers on the miniature and beside the help lines, and they are the one link between a control
 * and its explanation.
 */
#include "splash.h"

#include "backgrounds.h"
#include "bodies.h"
#include "buttons.h"
#include "paintkit.h"
#include "pictures.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace
{

constexpr double Pi = 3.14159265358979323846;

// A planet drawn over whatever is beneath, centred at `c`.
void putPlanet(QPainter &p, Bodies::Planet type, QPointF c, double radius, double spin)
{
    // Saturn's rings reach beyond its disc, so its image has to be larger. Two spare pixels are
    // added on each side: radius 8 without rings gives half = 10 and a 20 x 20 image.
    const double reach = type == Bodies::Planet::Saturn ? Bodies::ringReach() : 1.0;
    const int half = int(std::ceil(radius * reach)) + 2;
    Bodies::View view;
    view.size = QSize(2 * half, 2 * half);
    view.centre = QPointF(half, half);
    view.radius = radius;
    view.spin = spin;
    view.samples = 4;
    const Bodies::Layer layer = Bodies::planet(type, view);
    QImage argb(view.size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < view.size.height(); ++y) {
        auto *dst = reinterpret_cast<QRgb *>(argb.scanLine(y));
        const auto *src = reinterpret_cast<const QRgb *>(layer.colour.constScanLine(y));
        for (int x = 0; x < view.size.width(); ++x) {
            // Coverage becomes alpha: 0.5 gives 128. In a premultiplied image no channel may
            // exceed alpha, so a red of 200 is cut to 128 there.
            const int a = int(std::lround(layer.coverageAt(x, y) * 255));
            dst[x] = qRgba(std::min(qRed(src[x]), a), std::min(qGreen(src[x]), a),
                           std::min(qBlue(src[x]), a), a);
        }
    }
    p.drawImage(QPointF(c.x() - half, c.y() - half), argb);
}

// The main window as it looks after start-up, with a few planets, for the tutorial.
QImage mainWindowShot()
{
    using namespace Backgrounds::Main;
    QImage shot = Backgrounds::main();
    QPainter p;
    Kit::beginPainter(p, shot);
    const QImage space = Pictures::space();
    // Orbits of more than 174 pixels run past the top and bottom of the sky picture; the clip
    // keeps them off the rest of the window.
    p.setClipRect(Scene);
    p.drawImage(Scene.topLeft(), space);
    // The format with alpha lets the loop below make pure black pixels transparent; otherwise the
    // black round the sun would cover the stars.
    QImage sun = Bodies::sunFrame(0).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < sun.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(sun.scanLine(y));
        for (int x = 0; x < sun.width(); ++x)
            if ((line[x] & 0xffffff) == 0)
                line[x] = 0;
    }
    p.drawImage(Scene.topLeft() + QPoint(325, 139), sun);
    const QPointF centre = Scene.topLeft() + QPointF(360, 174);
    p.setPen(QPen(QColor(255, 255, 255, 40), 1));
    p.setBrush(Qt::NoBrush);
    const struct {
        Bodies::Planet type;
        double orbit, angle, radius;
    } planets[] = {{Bodies::Planet::Mercury, 70, 2.4, 5},
                   {Bodies::Planet::Earth, 120, 0.5, 8},
                   {Bodies::Planet::Mars, 170, 3.6, 7},
                   {Bodies::Planet::Saturn, 260, 5.9, 9},
                   {Bodies::Planet::Pluto, 320, 2.9, 5}};
    // All orbits come first, so no line crosses a planet.
    for (const auto &pl : planets)
        p.drawEllipse(centre, pl.orbit, pl.orbit);
    // Angles are in radians and y grows downwards, so they turn clockwise. Earth, at 120 and 0.5,
    // lands about 105 pixels right of the centre and 58 below it.
    for (const auto &pl : planets)
        putPlanet(p, pl.type, centre + QPointF(std::cos(pl.angle), std::sin(pl.angle)) * pl.orbit,
                  pl.radius, 0.2);

    p.setClipping(false);
    p.drawImage(QRectF(TypeButton), Buttons::typePlate(Buttons::State::Released));
    for (int i = 0; i < 12; ++i) {
        const bool locked = i >= 2 && i < 6;
        p.drawImage(
            QRectF(Arrows[i]),
            Buttons::arrow(i % 2 == 1, locked ? Buttons::State::Locked : Buttons::State::Released));
    }
    const Buttons::Symbol symbols[] = {Buttons::Symbol::Clock, Buttons::Symbol::Play,
                                       Buttons::Symbol::Disk, Buttons::Symbol::Power};
    for (int i = 0; i < 4; ++i)
        p.drawImage(QRectF(Options[i]), Buttons::option(symbols[i], false));
    QImage clip(Clip.size(), QImage::Format_RGB32);
    clip.fill(Qt::black);
    {
        QPainter c(&clip);
        c.drawImage(QPointF(0, 0), Bodies::sunLight(Clip.size(), QPointF(51, 49.5), 25, 0));
    }
    p.drawImage(Clip.topLeft(), clip);
    p.setFont(Kit::font(9, false));
    p.setPen(QColor(255, 255, 0));
    const struct {
        const QRect &field;
        const char *text;
    } fields[] = {{NameField, "Earth"}, {OrbitField, "140811111"}, {YearField, "0.93453"},
                  {MassField, "5E24"},  {SpeedField, "30"},        {RadiusField, "6400"}};
    for (const auto &f : fields)
        p.drawText(f.field, Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(f.text));
    for (const QRect &f : ClockFields)
        p.drawText(f, Qt::AlignCenter, QStringLiteral("000"));
    p.end();
    return shot;
}

// Leaves its own pen, brush and font on the painter, so callers must set theirs again before
// drawing. The 12 x 12 text box is centred on the same point as the disc.
void marker(QPainter &p, QPointF at, int number)
{
    p.setPen(QPen(QColor(40, 20, 0), 1.0));
    p.setBrush(QColor(255, 206, 60));
    p.drawEllipse(at, 5.6, 5.6);
    p.setFont(Kit::font(8, true));
    p.setPen(QColor(30, 20, 0));
    p.drawText(QRectF(at.x() - 6, at.y() - 6, 12, 12), Qt::AlignCenter, QString::number(number));
}

} // namespace

namespace Splash
{

QImage logo()
{
    QImage image = Kit::starField(QSize(320, 240), 501, 140, QColor(4, 5, 16));
    QPainter p;
    Kit::beginPainter(p, image);
    const QPointF sun(160, 88);
    // Three tilted orbits round a glowing sun, with their planets.
    p.save();
    p.translate(sun);
    p.rotate(-14);
    const double radii[] = {58, 96, 140};
    for (double r : radii) {
        p.setPen(QPen(QColor(150, 200, 255, 110), 1.1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(0, 0), r, r * 0.30);
    }
    // Back to an upright painter, or the planets' images would be tilted and their places, which
    // onOrbit() has already turned, would be turned twice.
    p.restore();
    QRadialGradient corona(sun, 46);
    corona.setColorAt(0.0, QColor(255, 250, 220, 255));
    corona.setColorAt(0.25, QColor(255, 210, 90, 230));
    corona.setColorAt(0.5, QColor(255, 130, 20, 90));
    corona.setColorAt(1.0, QColor(180, 40, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(corona);
    p.drawEllipse(sun, 46, 46);
    // Repeats the painter's tilt and the 0.30 flattening by hand, so a planet sits on its drawn
    // ellipse only while both use the same numbers. For r = 96 and angle 0.9, (59.7, 22.6) turned
    // by -14 degrees becomes about (63.4, 7.5), which is (223.4, 95.5) in the picture.
    auto onOrbit = [&](double r, double angle) {
        const double t = -14 * Pi / 180;
        const double x = r * std::cos(angle), y = r * 0.30 * std::sin(angle);
        return sun + QPointF(x * std::cos(t) - y * std::sin(t), x * std::sin(t) + y * std::cos(t));
    };
    putPlanet(p, Bodies::Planet::Mars, onOrbit(58, 2.6), 6, 0.3);
    putPlanet(p, Bodies::Planet::Earth, onOrbit(96, 0.9), 9, 0.15);
    putPlanet(p, Bodies::Planet::Saturn, onOrbit(140, 3.75), 8, 0.0);

    // The name, in gold with a dark rim.
    QFont title = Kit::font(40, true);
    QPainterPath text;
    text.addText(0, 0, title, QStringLiteral("Orbivex - 2"));
    // Where the letters fall round the baseline depends on the font, so the path is measured and
    // then moved to put the middle of its box at (160, 172).
    const QRectF box = text.boundingRect();
    text.translate(160 - box.center().x(), 172 - box.center().y());
    p.setBrush(Qt::NoBrush);
    // Widest stroke first, fill last: each layer covers the middle of the one before, leaving a
    // faint glow outside and a dark rim of about 1.2 pixels.
    p.setPen(QPen(QColor(255, 170, 40, 50), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(text);
    p.setPen(QPen(QColor(40, 16, 0), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(text);
    // Measured again because `box` still holds the place before the move, and the gradient must
    // span the letters where they are now.
    const QRectF at = text.boundingRect();
    QLinearGradient gold(at.topLeft(), at.bottomLeft());
    gold.setColorAt(0.0, QColor(255, 250, 200));
    gold.setColorAt(0.5, QColor(255, 200, 70));
    gold.setColorAt(1.0, QColor(190, 110, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawPath(text);

    p.setFont(Kit::font(12, false));
    // QT_TRANSLATE_NOOP only marks the text for the translation tools and yields it unchanged; the
    // context named in it has to match the one given to Kit::words().
    Kit::shadowText(p, QRectF(0, 199, 320, 16), Qt::AlignCenter,
                    Kit::words("SplashWindow",
                               QT_TRANSLATE_NOOP("SplashWindow", "a planetary system of your own")),
                    QColor(200, 220, 255),
                    QColor(0, 0, 0));
    p.setFont(Kit::font(9, false));
    Kit::shadowText(p, QRectF(0, 222, 314, 14), Qt::AlignRight | Qt::AlignVCenter,
                    Kit::words("SplashWindow", QT_TRANSLATE_NOOP("SplashWindow", "click to continue")),
                    QColor(140, 150, 180), QColor(0, 0, 0));
    p.end();
    return image;
}

QImage tutorial()
{
    QImage image = Kit::newImage(QSize(320, 240), QColor(0, 96, 0));
    QPainter p;
    Kit::beginPainter(p, image);
    QLinearGradient shade(QPointF(0, 0), QPointF(0, 240));
    shade.setColorAt(0, QColor(0, 110, 0));
    shade.setColorAt(1, QColor(0, 70, 0));
    p.fillRect(image.rect(), shade);

    p.setFont(Kit::font(12, true));
    Kit::shadowText(p, QRectF(0, 1, 320, 16), Qt::AlignCenter,
                    Kit::words("SplashWindow",
                               QT_TRANSLATE_NOOP("SplashWindow", "How to use Orbivex - 2")),
                    Kit::CaptionGold);

    // The info panel in miniature, with numbered marks on its controls.
    const QRect source(22, 0, 760, 194);
    // 312 / 760 is about 0.41, so the 194 rows shrink to 80. From y = 19 the miniature ends at 99,
    // above the first help line at 104.
    const double k = 312.0 / source.width();
    const QImage panel =
        mainWindowShot().copy(source).scaled(312, int(std::lround(source.height() * k)),
                                             Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QPointF origin(4, 19);
    p.drawImage(origin, panel);
    Kit::bevel(p, QRect(origin.toPoint() - QPoint(1, 1), panel.size() + QSize(2, 2)), 1, true,
               QColor(90, 180, 90), QColor(0, 40, 0));
    // Turns main window coordinates into places on the miniature: (283, 46) becomes about (111.1,
    // 37.9). The points below are written out by hand, so a change of the window's layout means
    // moving them too.
    auto mapped = [&](double x, double y) {
        return origin + QPointF((x - source.left()) * k, (y - source.top()) * k);
    };
    // Beside the controls, never on them.
    marker(p, mapped(283, 46), 1);
    marker(p, mapped(486, 102), 2);
    marker(p, mapped(170, 26), 3);
    marker(p, mapped(168, 84), 4);
    marker(p, mapped(626, 78), 5);
    marker(p, mapped(627, 127), 6);
    marker(p, mapped(699, 78), 7);
    marker(p, mapped(699, 127), 8);
    marker(p, mapped(508, 24), 9);

    // Entry i is shown beside marker i + 1, so the order must follow the numbers set on the
    // miniature above.
    const char *lines[] = {
        QT_TRANSLATE_NOOP("SplashWindow", "◀ ▶ select the sun or a planet; ▶ after the "
                                          "last adds a new one"),
        QT_TRANSLATE_NOOP("SplashWindow", "hold ◀ ▶ to change the mass, speed or radius"),
        QT_TRANSLATE_NOOP("SplashWindow", "change the planet's type (its look)"),
        QT_TRANSLATE_NOOP("SplashWindow", "click the name and type to rename the planet"),
        QT_TRANSLATE_NOOP("SplashWindow", "Proportions: time per tick, planet size, range, angle"),
        QT_TRANSLATE_NOOP("SplashWindow", "start or pause the planets"),
        QT_TRANSLATE_NOOP("SplashWindow", "new system, save, load, help"),
        QT_TRANSLATE_NOOP("SplashWindow", "quit the program"),
        QT_TRANSLATE_NOOP("SplashWindow", "simulated time in years, digit group by group"),
    };
    const QFont text = Kit::condensedFont(11, false);
    // Nine rows 13.6 apart put the last at 212.8; with its height of 13 it ends at 225.8, just
    // above the closing line at 226.
    double y = 104;
    for (int i = 0; i < 9; ++i) {
        marker(p, QPointF(12, y + 6), i + 1);
        // Set on each turn because marker() has just switched the font.
        p.setFont(text);
        Kit::shadowText(p, QRectF(22, y, 296, 13), Qt::AlignLeft | Qt::AlignVCenter,
                        Kit::words("SplashWindow", lines[i]), QColor(236, 250, 226),
                        QColor(0, 30, 0));
        y += 13.6;
    }
    p.setFont(Kit::condensedFont(11, true));
    Kit::shadowText(p, QRectF(4, 226, 312, 13), Qt::AlignCenter,
                    Kit::words("SplashWindow", QT_TRANSLATE_NOOP("SplashWindow", "Edit planets "
                                                                     "while paused — click "
                                                                     "to start")),
                    Kit::CaptionGold);
    p.end();
    return image;
}

} // namespace Splash
