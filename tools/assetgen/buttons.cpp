/*
 * Draws button pictures: each public function makes an image, derives a Stretch from its size and
 * the size of the control that shows it, lays a stone plate over the whole picture and puts a
 * symbol or caption on top. Shapes are laid out in the control's units and scaled separately
 * across and down, so they look right once the control resizes the picture. The state picks the
 * plate through plateFor() and the ink through inkFor(), and pressed or lit looks also shift the
 * content right and down by less than one unit. Later layers cover earlier ones, so the painting
 * order counts.
 */
#include "buttons.h"

#include "paintkit.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

using Kit::Stretch;

namespace
{

constexpr double Pi = 3.14159265358979323846;

// The green of the arrows and symbols, brighter when lit, grey when locked.
struct Ink {
    QColor top, bottom, outline;
};

// Top and bottom are equal for Locked because inkShape() then fills with the top colour alone and
// draws no gradient.
Ink inkFor(Buttons::State state)
{
    switch (state) {
    case Buttons::State::Pressed:
        return {QColor(92, 200, 70), QColor(10, 96, 12), QColor(0, 40, 0)};
    case Buttons::State::Locked:
        return {QColor(104, 106, 102), QColor(104, 106, 102), QColor(84, 86, 82)};
    default:
        return {QColor(150, 246, 110), QColor(22, 138, 24), QColor(0, 52, 0)};
    }
}

// Fields not set here keep the defaults of PlateLook. Callers choose the seed without regard to
// the state, so the released and pressed pictures of one button share it.
Kit::PlateLook plateFor(Buttons::State state, uint32_t seed)
{
    Kit::PlateLook look;
    look.seed = seed;
    look.sunken = state == Buttons::State::Pressed;
    if (state == Buttons::State::Locked) {
        look.base = QColor(150, 150, 146);
        look.contrast = 0.45;
    }
    return look;
}

// Fills a shape given in display coordinates with the ink, lit from above.
void inkShape(QPainter &p, const QPainterPath &display, const Stretch &s, const Ink &ink,
              bool locked)
{
    QTransform t;
    t.scale(s.sx, s.sy);
    // The path is mapped instead of scaling the painter, so pen widths are in picture pixels. A
    // scaled painter would draw the outline thicker one way than the other when sx and sy differ.
    const QPainterPath path = t.map(display);
    const QRectF box = path.boundingRect();
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    if (locked) {
        // Dim and flat, as if worn into the stone.
        p.setPen(QPen(ink.outline, 0.8 * std::min(s.sx, s.sy)));
        p.setBrush(ink.top);
        p.drawPath(path);
        // This early exit needs its own restore() to balance the save() above.
        p.restore();
        return;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    // The shadow goes down first, so the shape drawn over it leaves a dark edge showing at the
    // lower right.
    p.drawPath(path.translated(s.sx * 0.8, s.sy * 0.8));
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0.0, ink.top);
    fill.setColorAt(1.0, ink.bottom);
    p.setBrush(fill);
    p.setPen(QPen(ink.outline, 1.1 * std::min(s.sx, s.sy)));
    p.drawPath(path);
    // A glint along the upper part.
    p.setClipPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 60));
    // The clip holds this rectangle inside the shape. The restore() that follows also removes the
    // clip, which would otherwise cut off whatever the caller paints next.
    p.drawRect(QRectF(box.left(), box.top(), box.width(), box.height() * 0.38));
    p.restore();
}

QPainterPath arrowPath(bool right, QPointF shift)
{
    // In the 35 x 20 control: a short shaft and a broad head.
    QPolygonF poly;
    poly << QPointF(7, 7.5) << QPointF(17, 7.5) << QPointF(17, 3) << QPointF(28.5, 10)
         << QPointF(17, 17) << QPointF(17, 12.5) << QPointF(7, 12.5);
    // Mirrors about the middle of the control: the tip moves from 28.5 to 6.5 and the tail from 7
    // to 28. The shift is applied afterwards, so both arrows move the same way when pressed.
    if (!right) {
        for (QPointF &pt : poly)
            pt.setX(35 - pt.x());
    }
    QPainterPath path;
    path.addPolygon(poly.translated(shift));
    path.closeSubpath();
    return path;
}

// A plate over the whole picture, with corners of `radius` display pixels.
void plateIn(QPainter &p, const QImage &image, const Stretch &s, double radius,
             const Kit::PlateLook &look)
{
    // Separate radii for the two axes give slightly elliptical corners in the picture, which turn
    // round once the control scales it.
    Kit::stonePlate(p, QRectF(QPointF(0, 0), image.size()), radius * s.sx, radius * s.sy, look);
}

// Caption set into a plate: dark green with a light lower edge, as if cut into the stone.
void engrave(QPainter &p, const QRectF &r, const QString &text, const QFont &font, bool dim,
             const Stretch &s)
{
    // Expects r in picture pixels, already mapped. The light copy goes first, moved right and
    // down, and the dark text then covers all but a thin edge of it; swapping the two would leave
    // the light copy on top.
    p.save();
    p.setFont(font);
    p.setPen(dim ? QColor(178, 178, 172) : QColor(236, 230, 210));
    Kit::fittedText(p, r.translated(0.6 * s.sx, 0.8 * s.sy), Qt::AlignCenter, text);
    p.setPen(dim ? QColor(122, 122, 116) : QColor(12, 72, 14));
    Kit::fittedText(p, r, Qt::AlignCenter, text);
    p.restore();
}

// Touching parts are merged with united() rather than just added, because inkShape() strokes the
// path and would otherwise draw a line across each joint.
QPainterPath symbolPath(Buttons::Symbol symbol)
{
    // In the 40 x 40 control, centred on (20, 20), inside the lens of radius 13.
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    const QPointF c(20, 20);
    switch (symbol) {
    case Buttons::Symbol::Clock: {
        QPainterPath ring;
        ring.addEllipse(c, 9.5, 9.5);
        QPainterPath hole;
        hole.addEllipse(c, 7.6, 7.6);
        path = ring.subtracted(hole);
        QPainterPath hands;
        hands.addRoundedRect(QRectF(18.9, 12.0, 2.2, 9.0), 1.1, 1.1); // minute hand, 12
        hands.addRoundedRect(QRectF(19.0, 18.9, 6.5, 2.2), 1.1, 1.1); // hour hand, 3
        path = path.united(hands);
        break;
    }
    case Buttons::Symbol::Pause:
        path.addRoundedRect(QRectF(14, 12.5, 4.5, 15), 1, 1);
        path.addRoundedRect(QRectF(21.5, 12.5, 4.5, 15), 1, 1);
        break;
    case Buttons::Symbol::Play: {
        QPolygonF tri;
        tri << QPointF(15, 11.5) << QPointF(28, 20) << QPointF(15, 28.5);
        path.addPolygon(tri);
        path.closeSubpath();
        break;
    }
    case Buttons::Symbol::Disk: {
        QPainterPath body;
        QPolygonF outline;
        outline << QPointF(11.5, 11.5) << QPointF(26, 11.5) << QPointF(28.5, 14)
                << QPointF(28.5, 28.5) << QPointF(11.5, 28.5);
        body.addPolygon(outline);
        body.closeSubpath();
        QPainterPath cut;
        cut.addRect(QRectF(15.5, 13.2, 8.5, 4.6));  // shutter window
        cut.addRect(QRectF(14.2, 20.5, 11.6, 6.3)); // label
        // The openings are cut before the slot and the lines are added; the other way round the
        // cut would remove them, as they lie inside it.
        path = body.subtracted(cut);
        QPainterPath slot;
        slot.addRect(QRectF(21, 14, 1.8, 3));
        slot.addRect(QRectF(15.5, 22.5, 8.5, 0.9)); // lines on the label
        slot.addRect(QRectF(15.5, 24.6, 8.5, 0.9));
        path = path.united(slot);
        break;
    }
    case Buttons::Symbol::Power: {
        QPainterPath arc;
        arc.moveTo(c);
        // Qt counts angles anticlockwise from three o'clock. The sweep starts at 125 degrees,
        // upper left, and runs 290 degrees round the bottom to 55, leaving a gap of 70 degrees
        // centred on the top for the bar. The rectangle's centre is half a unit below c, like that
        // of the inner circle, so the ring is evenly 2.3 units thick.
        arc.arcTo(QRectF(c.x() - 9.5, c.y() - 9.0, 19, 19), 125, 290);
        arc.closeSubpath();
        QPainterPath inner;
        inner.addEllipse(QPointF(c.x(), c.y() + 0.5), 7.2, 7.2);
        path = arc.subtracted(inner);
        QPainterPath bar;
        bar.addRoundedRect(QRectF(18.8, 9.5, 2.4, 11.5), 1.2, 1.2);
        path = path.united(bar);
        break;
    }
    }
    return path;
}

} // namespace

namespace Buttons
{

QImage arrow(bool right, State state)
{
    QImage image =
        Kit::newImage(state == State::Locked ? QSize(68, 35) : QSize(69, 35), Kit::PanelGreen);
    const Stretch s = Stretch::of(image.size(), QSize(35, 20));
    QPainter p;
    Kit::beginPainter(p, image);
    plateIn(p, image, s, 3.5, plateFor(state, right ? 21 : 22));
    const QPointF shift = state == State::Pressed ? QPointF(0.7, 0.7) : QPointF(0, 0);
    inkShape(p, arrowPath(right, shift), s, inkFor(state), state == State::Locked);
    p.end();
    return image;
}

QImage typePlate(State state)
{
    QImage image = Kit::newImage(QSize(157, 43), Kit::PanelGreen);
    const Stretch s = Stretch::of(image.size(), QSize(90, 28));
    QPainter p;
    Kit::beginPainter(p, image);
    plateIn(p, image, s, 4, plateFor(state, 31));
    const QPointF shift = state == State::Pressed ? QPointF(0.6, 0.6) : QPointF(0, 0);
    const QRectF text = s.map(QRectF(QPointF(2, 2) + shift, QSizeF(86, 24)));
    // QT_TRANSLATE_NOOP marks the text for Qt's translation tools and yields it unchanged, so
    // words() receives the source text together with the same context name.
    engrave(p, text, Kit::words("MainWindow", QT_TRANSLATE_NOOP("MainWindow", "Planet type")),
            s.font(12.5, true), state == State::Locked, s);
    p.end();
    return image;
}

QImage option(Symbol symbol, bool lit)
{
    const QSize size = symbol == Symbol::Power ? QSize(75, 81) : QSize(74, 80);
    QImage image = Kit::newImage(size, Kit::PanelGreen);
    const Stretch s = Stretch::of(size, QSize(40, 40));
    QPainter p;
    Kit::beginPainter(p, image);
    // The seed comes from the enum's numeric value, 40 for Clock up to 44 for Power, so reordering
    // Symbol would give the buttons other seeds.
    Kit::PlateLook look = plateFor(lit ? State::Pressed : State::Released, 40 + int(symbol));
    plateIn(p, image, s, 6, look);

    // The dark glass lens the symbol glows in.
    const QRectF lens = s.map(QRectF(5.5, 5.5, 29, 29));
    const bool power = symbol == Symbol::Power;
    // The bright centre sits above and to the left of the middle of the lens, which makes the
    // glass look lit from the upper left.
    QRadialGradient glass(lens.center() - QPointF(lens.width() * 0.15, lens.height() * 0.18),
                          lens.width() * 0.75);
    const QColor glow = power ? QColor(120, 24, 10) : QColor(18, 84, 20);
    glass.setColorAt(0.0, lit ? glow.lighter(190) : QColor(40, 52, 40));
    glass.setColorAt(1.0, lit ? glow : QColor(6, 12, 6));
    p.setPen(QPen(QColor(30, 26, 20), 1.4 * s.sx));
    p.setBrush(glass);
    p.drawEllipse(lens);
    // A lighter edge where the plate meets the lens's lower rim.
    p.setPen(QPen(QColor(236, 228, 206, 150), 1.0 * s.sx));
    p.setBrush(Qt::NoBrush);
    // Qt takes these angles in sixteenths of a degree. The arc runs anticlockwise from 200 to 340
    // degrees, through the bottom at 270.
    p.drawArc(lens.adjusted(-1.2 * s.sx, -1.2 * s.sy, 1.2 * s.sx, 1.2 * s.sy), 200 * 16, 140 * 16);

    Ink ink = power ? Ink{QColor(255, 140, 96), QColor(196, 30, 14), QColor(70, 8, 0)}
                    : inkFor(State::Released);
    if (lit)
        ink = power ? Ink{QColor(255, 236, 200), QColor(255, 110, 60), QColor(120, 20, 0)}
                    : Ink{QColor(236, 255, 190), QColor(110, 236, 80), QColor(0, 70, 0)};
    const QPainterPath shape = symbolPath(symbol).translated(lit ? QPointF(0.5, 0.5) : QPointF());
    if (lit) {
        // Light spilling round the symbol.
        QTransform t;
        t.scale(s.sx, s.sy);
        // The wide, translucent stroke is centred on the outline and painted before the symbol,
        // which then covers its inner half and leaves a halo outside.
        p.setPen(
            QPen(QColor(ink.bottom.red(), ink.bottom.green(), ink.bottom.blue(), 90), 3 * s.sx));
        p.setBrush(Qt::NoBrush);
        p.drawPath(t.map(shape));
    }
    inkShape(p, shape, s, ink, false);
    // Glass highlight.
    p.setPen(Qt::NoPen);
    // Painted after the symbol, so that the symbol seems to lie beneath the glass.
    p.setBrush(QColor(255, 255, 255, 34));
    p.drawEllipse(s.map(QRectF(10, 8, 16, 8)));
    p.end();
    return image;
}

// The caption is compared as it stands and translated just for the text, so it must be the source
// word. A word other than New, Save or Load gets the question mark sign.
QImage diskPlate(const QString &caption, bool pressed)
{
    QImage image = Kit::newImage(QSize(157, 43), Kit::PanelGreen);
    const Stretch s = Stretch::of(image.size(), QSize(135, 25));
    QPainter p;
    Kit::beginPainter(p, image);
    const State state = pressed ? State::Pressed : State::Released;
    // The seed follows the length of the caption: New gives 53, Save, Load and Help give 54.
    plateIn(p, image, s, 4, plateFor(state, 50 + uint32_t(caption.size())));
    const QPointF shift = pressed ? QPointF(0.6, 0.6) : QPointF(0, 0);

    // A small sign at the left of each caption.
    QPainterPath sign;
    sign.setFillRule(Qt::WindingFill);
    const QPointF c = QPointF(16, 12.5) + shift;
    if (caption == QLatin1String("New")) {
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
            // Ten corners, 36 degrees apart, alternate between radius 7.5 and 3.0 to form a
            // five-pointed star. The quarter turn subtracted puts the first one at the top, since
            // y runs down.
            const double a = i * Pi / 5 - Pi / 2;
            const double r = i % 2 ? 3.0 : 7.5;
            star << c + QPointF(std::cos(a) * r, std::sin(a) * r);
        }
        sign.addPolygon(star);
    } else if (caption == QLatin1String("Save") || caption == QLatin1String("Load")) {
        const bool down = caption == QLatin1String("Save");
        QPolygonF arrowShape;
        const double d = down ? 1 : -1;
        // The other corners are placed from the tip, with d flipping them to the side the arrow
        // comes from. Save spans y from -5.5 to 3.5 round c and Load from -7.5 to 1.5, so both
        // stay clear of the bar that starts at 5.5.
        const QPointF tip = c + QPointF(0, down ? 3.5 : -7.5);
        arrowShape << tip << tip + QPointF(-5, -5 * d) << tip + QPointF(-2, -5 * d)
                   << tip + QPointF(-2, -9 * d) << tip + QPointF(2, -9 * d)
                   << tip + QPointF(2, -5 * d) << tip + QPointF(5, -5 * d);
        sign.addPolygon(arrowShape);
        sign.addRect(QRectF(c + QPointF(-7, 5.5), QSizeF(14, 2.2)));
    } else {
        QPainterPath ring;
        ring.addEllipse(c, 8, 8);
        QPainterPath hole;
        hole.addEllipse(c, 6.2, 6.2);
        sign = ring.subtracted(hole);
        QPainterPath mark;
        QFont f = Kit::font(11, true);
        mark.addText(0, 0, f, QStringLiteral("?"));
        const QRectF box = mark.boundingRect();
        // The glyph is centred by its own bounding box, so the font's baseline and side margins do
        // not push it off the middle of the ring.
        sign.addPath(mark.translated(c - box.center()));
    }
    inkShape(p, sign, s, inkFor(state), false);

    const QRectF text = s.map(QRectF(QPointF(28, 1) + shift, QSizeF(100, 23)));
    // The temporary from toUtf8() lives until the end of this statement, which keeps the pointer
    // valid during the call; storing the pointer first would leave it dangling.
    engrave(p, text, Kit::words("DiskOptionsWindow", caption.toUtf8().constData()), s.font(15, true),
            false, s);
    p.end();
    return image;
}

QImage back(bool pressed)
{
    QImage image = Kit::newImage(QSize(76, 80), Kit::PanelGreen);
    const Stretch s = Stretch::of(image.size(), QSize(45, 45));
    QPainter p;
    Kit::beginPainter(p, image);
    const State state = pressed ? State::Pressed : State::Released;
    plateIn(p, image, s, 7, plateFor(state, 61));
    const QPointF shift = pressed ? QPointF(0.7, 0.7) : QPointF(0, 0);
    // A U-turn arrow: a thick arc ending in a head pointing left.
    QPainterPath arc;
    const QPointF c = QPointF(23, 23) + shift;
    const double outer = 11.5, inner = 6.5;
    arc.moveTo(c + QPointF(0, -outer));
    // Negative sweeps run clockwise: the outer edge goes from the top through the right and the
    // bottom to the lower left. The inner arc then returns along the same angles, which closes a
    // band 5 units thick.
    arc.arcTo(QRectF(c.x() - outer, c.y() - outer, 2 * outer, 2 * outer), 90, -225);
    arc.arcTo(QRectF(c.x() - inner, c.y() - inner, 2 * inner, 2 * inner), -135, 225);
    arc.closeSubpath();
    QPolygonF head;
    const QPointF mid = c + QPointF(0, -(outer + inner) / 2);
    // The head sits on the upper end of the band, halfway between its edges. Unpressed, its tip is
    // at (14, 14) and its base runs from (24, 5.5) to (24, 22.5), overlapping the band so that the
    // two merge into one outline.
    head << mid + QPointF(-9, 0) << mid + QPointF(1, -8.5) << mid + QPointF(1, 8.5);
    QPainterPath headPath;
    headPath.addPolygon(head);
    headPath.closeSubpath();
    QPainterPath shape = arc.united(headPath);
    inkShape(p, shape, s, inkFor(state), false);
    p.end();
    return image;
}

} // namespace Buttons
