/*
 * Paints the static window backgrounds into images, leaving room for the live controls that are
 * laid over them. main draws at the window's own size and takes its positions from
 * Backgrounds::Main, so moving a control there moves its caption, well or shadow too. proportions
 * and diskOptions draw smaller images that are stretched when shown; they list positions in
 * display coordinates and convert them through Kit::Stretch. Later fills cover earlier ones, so
 * panels and frames come before the details on them.
 */
#include "backgrounds.h"

#include "paintkit.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

using Kit::Stretch;

namespace
{

// A control that lies on the panel: a soft shadow below right so it stands out.
void dropShadow(QPainter &p, const QRectF &r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // For a 10 by 10 control at 0,0 the first fill spans 1 to 11 and the second 2 to 11, so both
    // end one pixel beyond the control's right and bottom edges. Antialiasing is off to keep those
    // edges sharp.
    p.fillRect(r.translated(1, 1), QColor(0, 78, 0));
    p.fillRect(r.translated(2, 2).adjusted(0, 0, -1, -1), QColor(0, 100, 0));
    p.restore();
}

// A sunken frame round a picture or clip, its inside dark.
void pictureWell(QPainter &p, const QRect &r, const QColor &inside = QColor(0, 0, 0))
{
    // The outer line starts 3 pixels out and is 1 wide, the inner bevel starts 2 out and is 2
    // wide, so together they end exactly at r. The picture area stays whole, but 3 pixels around
    // it must be free.
    Kit::bevel(p, r.adjusted(-3, -3, 3, 3), 1, false, QColor(110, 200, 110), QColor(0, 56, 0));
    Kit::bevel(p, r.adjusted(-2, -2, 2, 2), 2, true, QColor(90, 184, 90), QColor(0, 48, 0));
    p.fillRect(r, inside);
}

// Sets the painter's font and leaves it set, so code that draws text afterwards has to choose its
// own.
void caption(QPainter &p, const QRectF &r, const QString &text, const QFont &font,
             Qt::Alignment align = Qt::AlignLeft | Qt::AlignBottom)
{
    p.setFont(font);
    Kit::shadowText(p, r, int(align), text, Kit::LabelPale);
}

} // namespace

namespace Backgrounds
{

QImage main()
{
    using namespace Main;
    // Same size as the client area, so control rectangles are used here without scaling.
    QImage image = Kit::newImage(QSize(800, 601), Kit::PanelGreen);
    QPainter p;
    Kit::beginPainter(p, image);

    // The info panel: a raised strip across the top.
    const QRect strip(3, 1, 794, 186);
    QLinearGradient stripShade(strip.topLeft(), strip.bottomLeft());
    stripShade.setColorAt(0, QColor(0, 140, 0));
    stripShade.setColorAt(1, QColor(0, 116, 0));
    p.fillRect(strip, stripShade);
    Kit::bevel(p, strip, 2, false, QColor(104, 204, 104), QColor(0, 60, 0));

    const QFont group = Kit::font(12, true);
    // The body's clip and type button share a recessed plate at the left, the groups
    // stand beside it.
    const QRect bodyPlate(30, 6, 126, 163);
    QLinearGradient plateShade(bodyPlate.topLeft(), bodyPlate.bottomLeft());
    plateShade.setColorAt(0, QColor(0, 104, 0));
    plateShade.setColorAt(1, QColor(0, 92, 0));
    p.fillRect(bodyPlate, plateShade);
    Kit::bevel(p, bodyPlate, 1, true, QColor(80, 180, 80), QColor(0, 60, 0));
    // The three groups share top 11 and height 158, so they end at 169, level with the plate's
    // bottom edge at 6 + 163.
    Kit::groupFrame(p, QRect(164, 11, 320, 158),
                    Kit::words("MainWindow", QT_TRANSLATE_NOOP("MainWindow", "Properties")), group);
    Kit::groupFrame(p, QRect(492, 11, 114, 158),
                    Kit::words("MainWindow", QT_TRANSLATE_NOOP("MainWindow", "Time")), group);
    Kit::groupFrame(p, QRect(616, 11, 162, 158),
                    Kit::words("MainWindow", QT_TRANSLATE_NOOP("MainWindow", "Options")), group);

    // Property captions above their fields.
    const QFont label = Kit::font(10, true);
    // QT_TRANSLATE_NOOP only marks a text for translation and yields it unchanged; Kit::words gets
    // it later. The context given to both must be the same, or the lookup would miss the entry.
    // The rectangles are held by reference to the constants in Main.
    const struct {
        const QRect &field;
        const char *text;
    } captions[] = {{NameField, QT_TRANSLATE_NOOP("MainWindow", "NAME")},
                    {OrbitField, QT_TRANSLATE_NOOP("MainWindow", "ORBIT")},
                    {YearField, QT_TRANSLATE_NOOP("MainWindow", "YEAR")},
                    {MassField, QT_TRANSLATE_NOOP("MainWindow", "MASS")},
                    {SpeedField, QT_TRANSLATE_NOOP("MainWindow", "SPEED")},
                    {RadiusField, QT_TRANSLATE_NOOP("MainWindow", "RADIUS")}};
    for (const auto &c : captions) {
        // The caption box starts 16 above the field and is 13 high, which leaves 3 pixels for the
        // well's edge. For NameField, with top 67, it spans 51 to 64.
        caption(p, QRectF(c.field.left(), c.field.top() - 16, 90, 13),
                Kit::words("MainWindow", c.text), label);
        Kit::well(p, c.field);
    }

    // The clock's digit groups, each labelled at its left.
    const QFont small = Kit::condensedFont(11, false);
    // In the order of ClockFields, as the loop pairs them by index.
    const char *groups[] = {
        QT_TRANSLATE_NOOP("MainWindow", "Billions"), QT_TRANSLATE_NOOP("MainWindow", "Millions"),
        QT_TRANSLATE_NOOP("MainWindow", "Thousands"), QT_TRANSLATE_NOOP("MainWindow", "Years"),
        QT_TRANSLATE_NOOP("MainWindow", "Thousandths")};
    for (int i = 0; i < 5; ++i) {
        // The box ends at 496 + 74 = 570, 4 pixels left of the digits at 574. It is one pixel
        // taller than the field on both sides, so the text is centred on the same line.
        caption(p, QRectF(496, ClockFields[i].top() - 1, 74, ClockFields[i].height() + 2),
                Kit::words("MainWindow", groups[i]), small, Qt::AlignRight | Qt::AlignVCenter);
        Kit::well(p, ClockFields[i]);
    }
    caption(p, QRectF(496, 30, 106, 16),
            Kit::words("MainWindow", QT_TRANSLATE_NOOP("MainWindow", "years elapsed")),
            Kit::condensedFont(11, true), Qt::AlignHCenter | Qt::AlignVCenter);

    // What each option button does.
    const char *optionNames[] = {
        QT_TRANSLATE_NOOP("MainWindow", "Proportions"), QT_TRANSLATE_NOOP("MainWindow", "Pause"),
        QT_TRANSLATE_NOOP("MainWindow", "Disk"), QT_TRANSLATE_NOOP("MainWindow", "Quit")};
    for (int i = 0; i < 4; ++i) {
        const QRect &b = Options[i];
        // Options 0 and 2 form the upper row and are captioned above; 1 and 3 form the lower row
        // and are captioned below, so no text falls between the rows. QRect::bottom() is the last
        // row inside: button 1 gives 146, and its caption starts at 149.
        const bool above = i == 0 || i == 2;
        const QRectF r(b.center().x() - 40, above ? b.top() - 16 : b.bottom() + 3, 81, 13);
        caption(p, r, Kit::words("MainWindow", optionNames[i]), small,
                Qt::AlignHCenter | (above ? Qt::AlignBottom : Qt::AlignTop));
        dropShadow(p, b);
    }
    for (const QRect &a : Arrows)
        dropShadow(p, a);

    pictureWell(p, Clip);
    pictureWell(p, TypeButton, Kit::PanelGreen);

    // The scene sits in a deep bevelled frame.
    Kit::bevel(p, Scene.adjusted(-6, -6, 6, 6), 2, false, QColor(110, 204, 110), QColor(0, 54, 0));
    Kit::bevel(p, Scene.adjusted(-4, -4, 4, 4), 1, false, QColor(0, 150, 0), QColor(0, 100, 0));
    Kit::bevel(p, Scene.adjusted(-3, -3, 3, 3), 3, true, QColor(96, 190, 96), QColor(0, 40, 0));
    p.fillRect(Scene, Qt::black);

    p.setFont(Kit::font(10, true));
    Kit::shadowText(p, QRectF(560, 560, 203, 14), Qt::AlignRight | Qt::AlignVCenter,
                    QStringLiteral("Orbivex - 2"), QColor(150, 214, 150));
    // Painting must end before the image is handed back, while no painter is active on it.
    p.end();
    return image;
}

QImage proportions()
{
    const QSize size(188, 348);
    // Maps display coordinates to the smaller image: x is scaled by 188/243 and y by 348/411, so
    // an arrow 35 wide is painted about 27 wide and looks 35 wide again once stretched.
    const Stretch s = Stretch::of(size, QSize(243, 411));
    QImage image = Kit::newImage(size, Kit::PanelGreen);
    QPainter p;
    Kit::beginPainter(p, image);
    // Rounds to whole pixels for frames and wells, whose lines would blur between pixels. A left
    // edge of 8 becomes 6.2 and then 6.
    auto at = [&](const QRectF &display) { return s.map(display).toRect(); };

    const QFont group = s.font(13, true);
    // Only the lookup is shortened; the marking macro stays at the calls, because the translation
    // tools need the literal context and text in the source.
    auto words = [](const char *source) { return Kit::words("ProportionsWindow", source); };
    Kit::groupFrame(p, at({8, 32, 227, 84}),
                    words(QT_TRANSLATE_NOOP("ProportionsWindow", "Time")), group);
    Kit::groupFrame(p, at({8, 130, 227, 84}),
                    words(QT_TRANSLATE_NOOP("ProportionsWindow", "Radiuses")), group);
    Kit::groupFrame(p, at({8, 228, 227, 100}),
                    words(QT_TRANSLATE_NOOP("ProportionsWindow", "Orbits")), group);
    Kit::groupFrame(p, at({8, 342, 227, 58}),
                    words(QT_TRANSLATE_NOOP("ProportionsWindow", "Pl. Angle")), group);

    const QRectF arrows[] = {{35, 61, 35, 20},  {82, 61, 35, 20},  {35, 156, 35, 20},
                             {83, 157, 35, 20}, {34, 297, 35, 20}, {175, 297, 35, 20},
                             {28, 362, 35, 20}, {180, 362, 35, 20}};
    for (const QRectF &a : arrows)
        dropShadow(p, s.map(a));
    const QRectF edits[] = {
        {29, 87, 95, 12}, {30, 182, 93, 13}, {72, 301, 97, 12}, {69, 365, 104, 13}};
    for (const QRectF &e : edits)
        Kit::well(p, at(e));
    pictureWell(p, at({167, 59, 48, 45}), Kit::PanelGreen); // the clock clip
    pictureWell(p, at({168, 155, 45, 45}));                 // the radius preview
    pictureWell(p, at({24, 245, 194, 34}));                 // the range scale

    // What the arrows change, between each pair.
    const QFont hint = s.font(10, false);
    auto note = [&](const QRectF &display, const char *text) {
        p.setFont(hint);
        Kit::shadowText(p, s.map(display), Qt::AlignCenter, words(text), Kit::LabelPale);
    };
    note({8, 44, 155, 14}, QT_TRANSLATE_NOOP("ProportionsWindow", "per tick"));
    note({8, 138, 155, 16}, QT_TRANSLATE_NOOP("ProportionsWindow", "planet size"));
    note({8, 281, 235, 14}, QT_TRANSLATE_NOOP("ProportionsWindow", "visible range"));
    // Spans x 63 to 179, the gap between the last pair of arrows, which ends at 63 and resumes at
    // 180.
    note({63, 381, 116, 14}, QT_TRANSLATE_NOOP("ProportionsWindow", "active planet"));
    p.end();
    return image;
}

QImage diskOptions()
{
    const QSize size(173, 233);
    const Stretch s = Stretch::of(size, QSize(219, 291));
    QImage image = Kit::newImage(size, Kit::PanelGreen);
    QPainter p;
    Kit::beginPainter(p, image);
    auto at = [&](const QRectF &display) { return s.map(display).toRect(); };

    // An emblem: a small sun with a planet on its orbit.
    const QPointF sun = s.map(QPointF(109.5, 22));
    p.setPen(QPen(QColor(200, 240, 180, 200), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(sun, 34 * s.sx, 9 * s.sy);
    // The last colour stop is fully transparent and lies at the disc's radius, so the sun fades
    // out instead of ending in a hard rim. It is painted after the orbit and covers the line
    // behind it.
    QRadialGradient glow(sun, 9 * s.sx);
    glow.setColorAt(0.0, QColor(255, 250, 210));
    glow.setColorAt(0.5, QColor(255, 200, 60));
    glow.setColorAt(1.0, QColor(255, 120, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(sun, 9 * s.sx, 9 * s.sy);
    p.setBrush(QColor(90, 150, 255));
    // The offset lies almost on the orbit: (30/34)² + (4.5/9)² is about 1.03, where 1 would be
    // exact.
    p.drawEllipse(sun + QPointF(-30 * s.sx, 4.5 * s.sy), 2.6 * s.sx, 2.6 * s.sy);

    Kit::groupFrame(
        p, at({30, 44, 163, 162}),
        Kit::words("DiskOptionsWindow", QT_TRANSLATE_NOOP("DiskOptionsWindow", "Planet system")),
        s.font(13, true));
    const QRectF buttons[] = {
        {44, 63, 135, 25}, {44, 97, 135, 25}, {44, 132, 135, 25}, {44, 168, 135, 25}};
    for (const QRectF &b : buttons)
        dropShadow(p, s.map(b));
    dropShadow(p, s.map(QRectF(91, 244, 45, 45)));
    // A height of 1 scales to 0.8 and rounds back to one pixel, so the bevel becomes a thin
    // dividing line between the group, which ends at 206, and the lower button at 244.
    Kit::bevel(p, at({20, 222, 179, 1}), 1, true, QColor(96, 190, 96), QColor(0, 72, 0));
    p.end();
    return image;
}

} // namespace Backgrounds
