#include "render/scenecomposer.h"

#include "render/scene.h"

#include <algorithm>
#include <cstring>

namespace
{

constexpr Rect SunFrameSource{0, 0, 70, 70};

Rect boundsOf(const Bitmap &bitmap)
{
    return {0, 0, bitmap.width(), bitmap.height()};
}

qint64 keyOf(const Bitmap &bitmap)
{
    return bitmap.image().cacheKey();
}

const Bitmap *sunFrameOf(const SceneBitmaps &scene, int frame)
{
    return frame >= 1 && frame < int(scene.SunFrames.size()) ? &scene.SunFrames[frame] : nullptr;
}

const TPlanet *drawnPlanet(const SystemState &state, int index)
{
    return index <= state.PlanetCount ? state.planet(index) : nullptr;
}

Rect spritePlace(const TPlanet &planet)
{
    const int r = planet.ScreenRadius;
    return {planet.X - r, planet.Y - r, planet.X + r, planet.Y + r};
}

// The part of a one-to-one transparent copy of sourceRect to `place` that falls inside
// `clip`: the same pixels the whole copy puts there, and none elsewhere.
void copyClipped(Bitmap &scene, const Rect &place, const Bitmap &source, const Rect &sourceRect,
                 QRgb key, const Rect &clip)
{
    const int w = std::min(place.width(), sourceRect.width());
    const int h = std::min(place.height(), sourceRect.height());
    const Rect part =
        intersection(Rect{place.left, place.top, place.left + w, place.top + h}, clip);
    if (isEmpty(part))
        return;
    const int dx = sourceRect.left + part.left - place.left;
    const int dy = sourceRect.top + part.top - place.top;
    scene.canvas().transparentCopy(part, source,
                                   Rect{dx, dy, dx + part.width(), dy + part.height()}, key);
}

// Puts the backdrop's pixels back inside r (r lies inside both pictures, of equal size).
void restore(Bitmap &scene, const Bitmap &backdrop, const Rect &r)
{
    const QImage &from = backdrop.image();
    QImage &to = scene.image();
    const qsizetype inStride = from.bytesPerLine();
    const qsizetype outStride = to.bytesPerLine();
    const auto rowBytes = std::size_t(r.width()) * sizeof(QRgb);
    const uchar *in = from.constBits() + r.top * inStride + r.left * qsizetype(sizeof(QRgb));
    uchar *out = to.bits() + r.top * outStride + r.left * qsizetype(sizeof(QRgb));
    for (int y = r.top; y < r.bottom; ++y, in += inStride, out += outStride)
        std::memcpy(out, in, rowBytes);
}

} // namespace

// ---- SunLayer ----

bool SunLayer::addChanges(const SceneBitmaps &scene, const SystemState &state,
                          DirtyRegion &changes) const
{
    const Bitmap *frame = sunFrameOf(scene, state.SunFrame);
    const int number = frame ? state.SunFrame : 0;
    if (number != m_frame || (frame ? keyOf(*frame) : 0) != m_frameKey)
        changes.add(SunRect);
    return true;
}

void SunLayer::draw(SceneBitmaps &scene, const SystemState &state, const Rect &clip) const
{
    if (const Bitmap *frame = sunFrameOf(scene, state.SunFrame))
        copyClipped(scene.SceneBuffer, SunRect, *frame, SunFrameSource, SunKeyColour, clip);
}

void SunLayer::drawn(const SceneBitmaps &scene, const SystemState &state)
{
    const Bitmap *frame = sunFrameOf(scene, state.SunFrame);
    m_frame = frame ? state.SunFrame : 0;
    m_frameKey = frame ? keyOf(*frame) : 0;
}

// ---- SpriteLayer ----

bool SpriteLayer::addChanges(const SceneBitmaps &, const SystemState &state,
                             DirtyRegion &changes) const
{
    for (int i = 1; i <= MaxPlanets; ++i) {
        const Drawn &before = m_drawn[std::size_t(i)];
        const TPlanet *planet = drawnPlanet(state, i);
        const Rect place = planet ? spritePlace(*planet) : Rect{};
        const qint64 key = planet ? keyOf(planet->Sprite) : 0;
        if (place == before.place && key == before.spriteKey)
            continue;
        changes.add(before.place);
        changes.add(place);
    }
    return true;
}

void SpriteLayer::draw(SceneBitmaps &scene, const SystemState &state, const Rect &clip) const
{
    for (int i = 1; i <= state.PlanetCount; ++i) {
        const TPlanet *planet = state.planet(i);
        if (!planet)
            continue;
        const Rect place = spritePlace(*planet);
        const int side = 2 * planet->ScreenRadius;
        copyClipped(scene.SceneBuffer, place, planet->Sprite, Rect{0, 0, side, side},
                    SpriteKeyColour, clip);
    }
}

void SpriteLayer::drawn(const SceneBitmaps &, const SystemState &state)
{
    for (int i = 1; i <= MaxPlanets; ++i) {
        const TPlanet *planet = drawnPlanet(state, i);
        m_drawn[std::size_t(i)] =
            planet ? Drawn{spritePlace(*planet), keyOf(planet->Sprite)} : Drawn{};
    }
}

// ---- SceneComposer ----

SceneComposer::SceneComposer() : m_layers{&m_sun, &m_sprites} {}

void SceneComposer::insertLayer(int position, SceneLayer *layer)
{
    position = std::clamp(position, 0, layerCount());
    m_layers.insert(m_layers.begin() + position, layer);
    forget();
}

void SceneComposer::removeLayer(SceneLayer *layer)
{
    m_layers.erase(std::remove(m_layers.begin(), m_layers.end(), layer), m_layers.end());
    forget();
}

bool SceneComposer::recordHolds(const SceneBitmaps &scene) const
{
    const Bitmap &buffer = scene.SceneBuffer;
    return m_composed && !buffer.isEmpty() && keyOf(buffer) == m_sceneKey &&
           keyOf(scene.Backdrop) == m_backdropKey &&
           buffer.image().size() == scene.Backdrop.image().size() && buffer.image().depth() == 32 &&
           scene.Backdrop.image().depth() == 32;
}

void SceneComposer::composeWhole(SceneBitmaps &scene, const SystemState &state)
{
    m_changedSince = keyOf(scene.SceneBuffer);
    scene.SceneBuffer.assign(scene.Backdrop);
    scene.SceneBuffer.canvas().brush.style = BrushStyle::Clear;
    const Rect bounds = boundsOf(scene.SceneBuffer);
    for (const SceneLayer *layer : m_layers)
        layer->draw(scene, state, bounds);
    m_changed.reset(bounds);
    m_changed.addWhole();
    m_wasWhole = true;
    remember(scene, state);
}

void SceneComposer::composeChanges(SceneBitmaps &scene, const SystemState &state)
{
    if (!recordHolds(scene)) {
        composeWhole(scene, state);
        return;
    }
    m_changed.reset(boundsOf(scene.SceneBuffer));
    for (const SceneLayer *layer : m_layers) {
        if (!layer->addChanges(scene, state, m_changed)) {
            composeWhole(scene, state);
            return;
        }
    }
    if (m_changed.isWhole()) {
        composeWhole(scene, state);
        return;
    }
    m_changedSince = keyOf(scene.SceneBuffer);
    for (const Rect &r : m_changed) {
        restore(scene.SceneBuffer, scene.Backdrop, r);
        for (const SceneLayer *layer : m_layers)
            layer->draw(scene, state, r);
    }
    scene.SceneBuffer.canvas().brush.style = BrushStyle::Clear;
    m_wasWhole = false;
    remember(scene, state);
}

void SceneComposer::remember(const SceneBitmaps &scene, const SystemState &state)
{
    for (SceneLayer *layer : m_layers)
        layer->drawn(scene, state);
    m_sceneKey = keyOf(scene.SceneBuffer);
    m_backdropKey = keyOf(scene.Backdrop);
    m_composed = true;
}
