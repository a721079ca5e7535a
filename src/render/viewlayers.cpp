/*
 * Adds the view's optional layers to the scene: blended orbit circles, outlined name labels and a
 * bright selection ring. composeView leaves the bodies to composeScene unless the paths are on;
 * then it lays the backdrop, paths, sun and sprites itself, because the paths must go in between.
 * Labels are blended last in either case. The ring is no part of that composition:
 * toggleViewMarker paints it on the finished scene and saves the pixels it covers, so that the
 * next toggle can put them back. A new composition makes those saved pixels stale, so a bright
 * toggle first drops every mark that no longer shows.
 */
#include "render/viewlayers.h"

#include "model/rules.h"
#include "render/scene.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace
{

// The colours the paths are blended towards, and how far (of 256).
constexpr QRgb PathColour = rgb(90, 130, 200);
constexpr int PathWeight = 110;
constexpr QRgb ActivePathColour = rgb(150, 200, 255);
constexpr int ActivePathWeight = 200;

// Moves `from` towards `to` by weight/256, where weight runs from 0 to 256. The 128 rounds to
// nearest: from 0 to 200 at weight 110 is (22000 + 128) >> 8 = 86, where plain shifting would give
// 85.
int blendChannel(int from, int to, int weight)
{
    return (from * (256 - weight) + to * weight + 128) >> 8;
}

QRgb blend(QRgb pixel, QRgb colour, int weight)
{
    return rgb(blendChannel(qRed(pixel), qRed(colour), weight),
               blendChannel(qGreen(pixel), qGreen(colour), weight),
               blendChannel(qBlue(pixel), qBlue(colour), weight));
}

bool contains(const Rect &r, int x, int y)
{
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// A miss gives the empty rectangle, never one with negative sides, so callers may test the width
// alone and their pixel loops run zero times.
Rect intersected(const Rect &a, const Rect &b)
{
    Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
           std::min(a.bottom, b.bottom)};
    if (r.width() <= 0 || r.height() <= 0)
        return {};
    return r;
}

Rect imageRect(const QImage &image)
{
    return {0, 0, image.width(), image.height()};
}

// A circle of `radius` pixels round (cx, cy) by the midpoint rule, every pixel of it blended
// once: the eight mirror images of a first-octant point are blended apart from those that
// coincide on an axis or a diagonal.
void blendCircle(QImage &image, const Rect &clip, int cx, int cy, int radius, QRgb colour,
                 int weight)
{
    if (radius < 0)
        return;
    const Rect area = intersected(clip, imageRect(image));
    if (area.width() <= 0)
        return;
    // Nothing of the circle can lie in the area when its box misses it.
    if (cx + radius < area.left || cx - radius >= area.right || cy + radius < area.top ||
        cy - radius >= area.bottom)
        return;
    // Reads a scan line as QRgb values, so the image must hold 32 bits per pixel. Points outside
    // `area` are dropped one by one, which lets a circle run partly off the scene.
    const auto plot = [&](int x, int y) {
        if (contains(area, x, y)) {
            QRgb *row = reinterpret_cast<QRgb *>(image.scanLine(y));
            row[x] = blend(row[x], colour, weight);
        }
    };
    // Walks from the top of the circle to the diagonal; the sign of `d` tells whether y stays or
    // steps inwards. Radius 3 starts with d = -2 and visits (0,3), (1,3) and (2,2), then stops as
    // x passes y.
    int x = 0, y = radius, d = 1 - radius;
    while (x <= y) {
        const std::array<std::array<int, 2>, 8> points = {{{x, y},
                                                           {-x, y},
                                                           {x, -y},
                                                           {-x, -y},
                                                           {y, x},
                                                           {-y, x},
                                                           {y, -x},
                                                           {-y, -x}}};
        // Of the eight mirror images, (0,3) and (2,2) have only four distinct ones, while (1,3)
        // has eight. Plotting a repeat would blend its pixel twice and leave brighter dots on the
        // circle.
        for (std::size_t i = 0; i < points.size(); ++i) {
            bool seen = false;
            for (std::size_t j = 0; j < i && !seen; ++j)
                seen = points[j] == points[i];
            if (!seen)
                plot(cx + points[i][0], cy + points[i][1]);
        }
        ++x;
        if (d < 0) {
            d += 2 * x + 1;
        } else {
            --y;
            d += 2 * (x - y) + 1;
        }
    }
}

// Blends a premultiplied ARGB picture over `target` with its top-left at (left, top),
// touching nothing outside `clip`.
void blendPicture(QImage &target, const QImage &picture, int left, int top, const Rect &clip)
{
    const Rect place{left, top, left + picture.width(), top + picture.height()};
    // Since `area` lies within `place`, y - top and x - left below stay inside the picture even
    // when the label hangs over an edge of the target.
    const Rect area = intersected(intersected(place, clip), imageRect(target));
    for (int y = area.top; y < area.bottom; ++y) {
        QRgb *out = reinterpret_cast<QRgb *>(target.scanLine(y));
        const QRgb *in = reinterpret_cast<const QRgb *>(picture.constScanLine(y - top));
        for (int x = area.left; x < area.right; ++x) {
            const QRgb s = in[x - left];
            const int a = qAlpha(s);
            if (a == 0)
                continue;
            const QRgb d = out[x];
            // The source is already multiplied by its alpha, so only the pixel under it is scaled,
            // with 127 added for rounding. Source 128 at alpha 128 over 100 gives 128 + (12700 +
            // 127) / 255 = 178.
            const auto over = [a](int source, int under) {
                return source + (under * (255 - a) + 127) / 255;
            };
            out[x] = rgb(over(qRed(s), qRed(d)), over(qGreen(s), qGreen(d)),
                         over(qBlue(s), qBlue(d)));
        }
    }
}

QFont labelFont()
{
    // The style hint steers the choice of a substitute when this family is not installed. A size
    // in pixels keeps the labels the same height whatever the screen's resolution setting.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

// How far a pixel of `rect` lies inside its edge: 0 on the edge itself.
int depthIn(const Rect &rect, int x, int y)
{
    return std::min({x - rect.left, rect.right - 1 - x, y - rect.top, rect.bottom - 1 - y});
}

// Depths 0 to 3 belong to the ring: 0 and 3 are the dark lines, 1 and 2 the bright band between
// them.
constexpr int RingWidth = 4;

} // namespace

int orbitPathRadius(const TPlanet &planet)
{
    return int(Round(planet.ScreenOrbit + OrbitOffset));
}

void drawOrbitPaths(Bitmap &target, const SystemState &state, const Rect &clip)
{
    QImage &image = target.image();
    // The active planet is left out here because its circle is blended below; drawing it in both
    // places would mix the two colours on the same pixels.
    for (int i = 1; i <= state.PlanetCount; ++i)
        if (const TPlanet *planet = state.planet(i); planet && i != state.ActivePlanet)
            blendCircle(image, clip, OrbitCentreX, OrbitCentreY, orbitPathRadius(*planet),
                        PathColour, PathWeight);
    if (const TPlanet *active = state.activePlanet())
        blendCircle(image, clip, OrbitCentreX, OrbitCentreY, orbitPathRadius(*active),
                    ActivePathColour, ActivePathWeight);
}

const QImage &NameLabels::picture(int index, const QString &name)
{
    Entry &entry = m_entries[std::size_t(index)];
    // `made` tells a slot never used from one whose planet has an empty name: both hold an empty
    // string, but only the second has a picture to return.
    if (entry.made && entry.name == name)
        return entry.picture;
    const QFont font = labelFont();
    const QFontMetrics metrics(font);
    constexpr int pad = 2;
    // The padding makes room for the outline, and it also keeps the picture from having no width:
    // an empty name still gets one 5 pixels wide, fully transparent.
    QImage picture(metrics.horizontalAdvance(name) + 2 * pad + 1, metrics.height() + 2 * pad,
                   QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    if (!name.isEmpty()) {
        QPainterPath path;
        path.addText(pad, pad + metrics.ascent(), font, name);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        // The 3-pixel pen is centred on the letters' edge, so about 1.5 pixels fall outside,
        // within the padding. The fill comes second to cover the half of the stroke that lies
        // inside the letters.
        painter.strokePath(path, QPen(QColor::fromRgb(Outline), 3.0, Qt::SolidLine, Qt::RoundCap,
                                      Qt::RoundJoin));
        painter.fillPath(path, QColor::fromRgb(Letters));
    }
    entry.name = name;
    entry.picture = std::move(picture);
    entry.made = true;
    return entry.picture;
}

Rect NameLabels::place(int index, const TPlanet &planet)
{
    const QImage &label = picture(index, planet.Name);
    const int w = label.width(), h = label.height();
    const int reach = planet.ScreenRadius + Gap;
    int left = planet.X + reach;
    // With X 700, radius 10 and a label 30 wide, reach is 16 and the label would end at 746, past
    // 720. It goes to the left instead, from 654 to 684.
    if (left + w > 720)
        left = planet.X - reach - w;
    const int top = planet.Y - h / 2;
    return {left, top, left + w, top + h};
}

void NameLabels::draw(Bitmap &target, const SystemState &state, const Rect &clip)
{
    for (int i = 1; i <= state.PlanetCount; ++i) {
        if (const TPlanet *planet = state.planet(i)) {
            // place() must come before the entry's picture is read, since it is what makes or
            // renews that picture.
            const Rect where = place(i, *planet);
            blendPicture(target.image(), m_entries[std::size_t(i)].picture, where.left, where.top,
                         clip);
        }
    }
}

void NameLabels::release()
{
    for (Entry &entry : m_entries)
        entry = Entry();
}

Rect BrightMarker::outerEdge(const Rect &rect)
{
    return {rect.left - 1, rect.top - 1, rect.right + 1, rect.bottom + 1};
}

namespace
{

// The colour the bright marker gives a pixel of its ring: dark on the ring's outer and inner
// line, bright between them.
QRgb ringColour(int depth)
{
    return depth == 0 || depth == RingWidth - 1 ? BrightMarker::Edge : BrightMarker::Band;
}

// The contains test is needed because depthIn is negative outside the rectangle, which would
// otherwise pass as less than RingWidth.
bool inRing(const Rect &ring, int x, int y)
{
    return contains(ring, x, y) && depthIn(ring, x, y) < RingWidth;
}

} // namespace

void BrightMarker::draw(Bitmap &scene, Mark &mark) const
{
    QImage &image = scene.image();
    const Rect ring = outerEdge(mark.rect);
    const Rect area = intersected(ring, imageRect(image));
    // A mark may be drawn again after a neighbour is removed, so the old pixels are cleared and
    // the ring's present background is saved afresh.
    mark.under.clear();
    for (int y = area.top; y < area.bottom; ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = area.left; x < area.right; ++x) {
            const int depth = depthIn(ring, x, y);
            if (depth >= RingWidth)
                continue;
            mark.under.push_back(row[x]);
            row[x] = ringColour(depth);
        }
    }
}

void BrightMarker::restore(Bitmap &scene, const Mark &mark) const
{
    QImage &image = scene.image();
    const Rect ring = outerEdge(mark.rect);
    const Rect area = intersected(ring, imageRect(image));
    // Visits the ring in the same row order as draw(), so the saved pixels need no coordinates. A
    // change to either loop's order or test must be made in both.
    std::size_t next = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = area.left; x < area.right; ++x)
            if (depthIn(ring, x, y) < RingWidth && next < mark.under.size())
                row[x] = mark.under[next++];
    }
}

// Whether mark `index` still shows: every pixel of its ring that no later mark covers has the
// marker's colour. A ring wholly outside the scene shows nothing and counts as gone.
bool BrightMarker::intact(const Bitmap &scene, std::size_t index) const
{
    const QImage &image = scene.image();
    const Rect ring = outerEdge(m_marks[index].rect);
    const Rect area = intersected(ring, imageRect(image));
    if (area.width() <= 0)
        return false;
    for (int y = area.top; y < area.bottom; ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = area.left; x < area.right; ++x) {
            const int depth = depthIn(ring, x, y);
            if (depth >= RingWidth)
                continue;
            // Pixels under a later mark's ring say nothing about this one, so they are skipped. A
            // ring entirely hidden by later marks therefore counts as intact.
            bool covered = false;
            for (std::size_t later = index + 1; later < m_marks.size() && !covered; ++later)
                covered = inRing(outerEdge(m_marks[later].rect), x, y);
            // Only red, green and blue are compared; the top byte is masked off, so a difference
            // in alpha does not make a mark count as lost.
            if (!covered && (row[x] & 0xffffffu) != (ringColour(depth) & 0xffffffu))
                return false;
        }
    }
    return true;
}

void BrightMarker::forgetLost(const Bitmap &scene)
{
    // Going from last to first keeps the remaining indices valid after an erase. It also removes a
    // lost later mark before the earlier ones are tested, so it cannot hide their missing pixels.
    for (std::size_t i = m_marks.size(); i-- > 0;)
        if (!intact(scene, i))
            m_marks.erase(m_marks.begin() + std::ptrdiff_t(i));
}

bool BrightMarker::shown(const Bitmap &scene) const
{
    for (std::size_t i = 0; i < m_marks.size(); ++i)
        if (intact(scene, i))
            return true;
    return false;
}

void BrightMarker::toggle(Bitmap &scene, const SystemState &state, int index)
{
    // Must come before the search: a mark wiped out by a new composition would otherwise be found
    // as present, and its old pixels written over the new scene.
    forgetLost(scene);
    const Rect rect = markerRect(state, index);
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    const auto same = [&rect](const Mark &mark) {
        return mark.rect.left == rect.left && mark.rect.top == rect.top &&
               mark.rect.right == rect.right && mark.rect.bottom == rect.bottom;
    };
    const auto found = std::find_if(m_marks.begin(), m_marks.end(), same);
    if (found == m_marks.end()) {
        m_marks.push_back(Mark{rect, {}});
        draw(scene, m_marks.back());
        return;
    }
    // Marks drawn later may cover part of this one: take them off first, then put them back
    // over what this one leaves.
    const auto position = std::size_t(found - m_marks.begin());
    // Each mark's saved pixels may include parts of earlier rings, so they come off in reverse
    // order. With three marks and position 1, mark 2 is restored, then mark 1; mark 0 is
    // untouched.
    for (std::size_t i = m_marks.size(); i-- > position;)
        restore(scene, m_marks[i]);
    m_marks.erase(m_marks.begin() + std::ptrdiff_t(position));
    // After the erase, `position` is the first of the later marks. Drawing them in their old order
    // saves new backgrounds, without the removed ring in them.
    for (std::size_t i = position; i < m_marks.size(); ++i)
        draw(scene, m_marks[i]);
}

void composeView(SceneBitmaps &scene, const SystemState &state, SceneView &view)
{
    const ViewOptions &options = view.options;
    if (!options.orbitPaths && !options.nameLabels) {
        composeScene(scene, state);
        return;
    }
    constexpr Rect WholeScene{0, 0, 720, 348};
    if (options.orbitPaths) {
        // The paths go between the backdrop and the sun: the backdrop first, without the sun.
        beginScene(scene, 0);
        drawOrbitPaths(scene.SceneBuffer, state, WholeScene);
        const int frame = state.SunFrame;
        // Frame 0 and numbers past the end of the array draw no sun; the scene then shows the
        // backdrop and paths there.
        if (frame >= 1 && frame < int(scene.SunFrames.size())) {
            Canvas &canvas = scene.SceneBuffer.canvas();
            canvas.transparentCopy(SunRect, scene.SunFrames[std::size_t(frame)],
                                   Rect{0, 0, SunRect.width(), SunRect.height()}, SunKeyColour);
        }
        // Index order matters where sprites overlap: the planet with the higher index ends up on
        // top.
        for (int i = 1; i <= state.PlanetCount; ++i)
            if (const TPlanet *planet = state.planet(i))
                addSprite(scene, i, *planet);
    } else {
        composeScene(scene, state);
    }
    if (options.nameLabels)
        view.labels.draw(scene.SceneBuffer, state, WholeScene);
}

void toggleViewMarker(Bitmap &scene, const SystemState &state, int index, SceneView &view)
{
    if (view.options.brightMarker)
        view.brightMarker.toggle(scene, state, index);
    else
        toggleMarker(scene, state, index);
}
