/*
 * Composes the scene from a stack of layers and, where it can, repaints only the parts that differ
 * from the last composition. Each round first lets every layer prepare its current state; the
 * layers then report what changed, the backdrop is put back there and the layers draw over it in
 * stack order. When the record of the last round no longer fits the bitmaps, a layer declines or
 * the changes cover everything, the whole scene is drawn instead. Both ways end in remember(),
 * which makes the current state the one the next round compares with.
 */
#include "render/scenecomposer.h"

#include "render/scene.h"

#include <algorithm>

namespace
{

constexpr Rect SunFrameSource{0, 0, 70, 70};

Rect boundsOf(const Bitmap &bitmap)
{
    return {0, 0, bitmap.width(), bitmap.height()};
}

qint64 keyOf(const Bitmap &bitmap)
{
    // QImage gives a new key when its pixels are modified, so an equal key stands for an unchanged
    // picture without comparing pixels.
    return bitmap.image().cacheKey();
}

const Bitmap *sunFrameOf(const SceneBitmaps &scene, int frame)
{
    return frame >= 1 && frame < int(scene.SunFrames.size()) ? &scene.SunFrames[frame] : nullptr;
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
    // The smaller of both sizes is used, so the copy is never stretched.
    const int w = std::min(place.width(), sourceRect.width());
    const int h = std::min(place.height(), sourceRect.height());
    const Rect part =
        intersection(Rect{place.left, place.top, place.left + w, place.top + h}, clip);
    if (isEmpty(part))
        return;
    // Moves the source by as much as the clip cuts off: with a place starting at 100 and a clip at
    // 110, dx is 10 and the copy starts in the picture's eleventh column.
    const int dx = sourceRect.left + part.left - place.left;
    const int dy = sourceRect.top + part.top - place.top;
    scene.canvas().transparentCopy(part, source,
                                   Rect{dx, dy, dx + part.width(), dy + part.height()}, key);
}

} // namespace

void SceneLayer::drawChanges(Bitmap &scene, const DirtyRegion &changes) const
{
    for (const Rect &r : changes)
        draw(scene, r);
}

// ---- SunLayer ----

void SunLayer::prepare(SceneBitmaps &scene, const SystemState &state)
{
    const Bitmap *picture = sunFrameOf(scene, state.SunFrame);
    // No picture is recorded as null with key 0, so a sun that disappears also counts as a change.
    m_now = {picture, picture ? keyOf(*picture) : 0};
}

bool SunLayer::hasChanged() const
{
    return m_now.picture != m_drawn.picture || m_now.key != m_drawn.key;
}

bool SunLayer::addChanges(DirtyRegion &changes) const
{
    if (hasChanged())
        changes.add(SunRect);
    // True says that this layer can be repainted in parts; false would make the composer draw the
    // whole scene.
    return true;
}

void SunLayer::draw(Bitmap &scene, const Rect &clip) const
{
    if (m_now.picture)
        copyClipped(scene, SunRect, *m_now.picture, SunFrameSource, SunKeyColour, clip);
}

void SunLayer::drawChanges(Bitmap &scene, const DirtyRegion &changes) const
{
    // A sun that changed lies inside the changes as a whole (addChanges put it there), so it
    // is drawn once.
    if (hasChanged())
        draw(scene, changes.bounds());
    else
        SceneLayer::drawChanges(scene, changes);
}

void SunLayer::drawn()
{
    m_drawn = m_now;
}

// ---- SpriteLayer ----

void SpriteLayer::prepare(SceneBitmaps &scene, const SystemState &state)
{
    // The clamp keeps every slot used below inside the arrays, whatever count the state holds.
    m_count = std::clamp(state.PlanetCount, 0, MaxPlanets);
    for (int i = 1; i <= MaxPlanets; ++i) {
        const TPlanet *planet = i <= m_count ? state.planet(i) : nullptr;
        if (!planet) {
            // Emptying the slot makes a planet that is gone differ from its drawn record, so the
            // place it left is repainted.
            m_now[std::size_t(i)] = Sprite{};
            continue;
        }
        const Bitmap &sprite = scene.Sprites.sprite(i, *planet, scene.Types);
        m_now[std::size_t(i)] = Sprite{spritePlace(*planet), &sprite, keyOf(sprite)};
    }
}

bool SpriteLayer::hasChanged(int slot) const
{
    const Sprite &now = m_now[std::size_t(slot)];
    const Sprite &before = m_drawn[std::size_t(slot)];
    // Place and key together decide what is seen: a moved sprite differs in place, a redrawn one
    // in key.
    return !(now.place == before.place && now.key == before.key);
}

bool SpriteLayer::addChanges(DirtyRegion &changes) const
{
    for (int i = 1; i <= MaxPlanets; ++i) {
        // Both places are needed: the old one to uncover what lay behind the sprite, the new one
        // to show it.
        if (hasChanged(i))
            changes.addMove(m_drawn[std::size_t(i)].place, m_now[std::size_t(i)].place);
    }
    return true;
}

void SpriteLayer::draw(Bitmap &scene, const Rect &clip) const
{
    for (int i = 1; i <= m_count; ++i) {
        const Sprite &sprite = m_now[std::size_t(i)];
        // The null test comes first because empty slots below m_count have no picture to
        // dereference.
        if (!sprite.picture || !overlap(sprite.place, clip))
            continue;
        copyClipped(scene, sprite.place, *sprite.picture,
                    Rect{0, 0, sprite.place.width(), sprite.place.height()}, SpriteKeyColour, clip);
    }
}

void SpriteLayer::drawChanges(Bitmap &scene, const DirtyRegion &changes) const
{
    // Each sprite is laid into all the changed rectangles before the next one starts. Going
    // rectangle by rectangle instead could put a lower sprite over a higher one where a changed
    // sprite reaches across several rectangles.
    for (int i = 1; i <= m_count; ++i) {
        const Sprite &sprite = m_now[std::size_t(i)];
        if (!sprite.picture)
            continue;
        const Rect whole{0, 0, sprite.place.width(), sprite.place.height()};
        // A sprite that changed lies inside the changes as a whole (addChanges put its place
        // there), so it is laid once; one that stayed is laid where the changes cover it.
        if (hasChanged(i)) {
            copyClipped(scene, sprite.place, *sprite.picture, whole, SpriteKeyColour,
                        changes.bounds());
            continue;
        }
        for (const Rect &r : changes) {
            if (overlap(sprite.place, r))
                copyClipped(scene, sprite.place, *sprite.picture, whole, SpriteKeyColour, r);
        }
    }
}

void SpriteLayer::drawn()
{
    m_drawn = m_now;
}

// ---- SceneComposer ----

SceneComposer::SceneComposer() : m_layers{&m_sun, &m_sprites} {}

void SceneComposer::insertLayer(int position, SceneLayer *layer)
{
    // In a new composer the sun is at 0 and the sprites at 1, so position 1 puts a layer between
    // them. Numbers out of range go to the nearest end.
    position = std::clamp(position, 0, layerCount());
    // Only the pointer is kept and removeLayer() deletes nothing, so the layer must stay alive
    // until it is removed.
    m_layers.insert(m_layers.begin() + position, layer);
    forget();
}

void SceneComposer::removeLayer(SceneLayer *layer)
{
    // Takes out every entry of this layer; one that is not in the stack changes nothing.
    m_layers.erase(std::remove(m_layers.begin(), m_layers.end(), layer), m_layers.end());
    forget();
}

bool SceneComposer::recordHolds(const SceneBitmaps &scene) const
{
    const QImage &buffer = scene.SceneBuffer.image();
    const QImage &backdrop = scene.Backdrop.image();
    // Repainting in parts relies on the buffer still holding exactly what was last composed.
    // Painting into it from elsewhere, such as a marker, changes its key, and a new sky changes
    // the backdrop's; either one leads to a whole drawing. Size and depth must match because areas
    // are copied straight across.
    return m_composed && !buffer.isNull() && buffer.cacheKey() == m_sceneKey &&
           backdrop.cacheKey() == m_backdropKey && buffer.size() == backdrop.size() &&
           buffer.depth() == 32 && backdrop.depth() == 32;
}

void SceneComposer::composeWhole(SceneBitmaps &scene, const SystemState &state)
{
    for (SceneLayer *layer : m_layers)
        layer->prepare(scene, state);
    drawWhole(scene);
}

void SceneComposer::drawWhole(SceneBitmaps &scene)
{
    // Read before the buffer is overwritten, so it names the picture to which the recorded changes
    // apply.
    m_changedSince = keyOf(scene.SceneBuffer);
    scene.SceneBuffer.assign(scene.Backdrop);
    scene.SceneBuffer.canvas().brush.style = BrushStyle::Clear;
    const Rect bounds = boundsOf(scene.SceneBuffer);
    for (const SceneLayer *layer : m_layers)
        layer->draw(scene.SceneBuffer, bounds);
    m_changed.reset(bounds);
    m_changed.addWhole();
    m_wasWhole = true;
    remember(scene);
}

void SceneComposer::composeChanges(SceneBitmaps &scene, const SystemState &state)
{
    // All layers prepare before the record is checked, since drawWhole() draws from their prepared
    // state and does not prepare them itself.
    for (SceneLayer *layer : m_layers)
        layer->prepare(scene, state);
    if (!recordHolds(scene)) {
        drawWhole(scene);
        return;
    }
    m_changed.reset(boundsOf(scene.SceneBuffer));
    for (const SceneLayer *layer : m_layers) {
        // Changes gathered so far can be abandoned here, because drawWhole() resets the region.
        if (!layer->addChanges(m_changed)) {
            drawWhole(scene);
            return;
        }
    }
    m_changed.tidy();
    if (m_changed.isWhole()) {
        drawWhole(scene);
        return;
    }
    m_changedSince = keyOf(scene.SceneBuffer);
    // The backdrop has to be restored in all rectangles before any layer draws. Transparent copies
    // leave key-coloured pixels untouched, so the old picture would otherwise show through, and a
    // later restore would wipe out what was just drawn.
    for (const Rect &r : m_changed)
        scene.SceneBuffer.canvas().copyArea(r, scene.Backdrop);
    for (const SceneLayer *layer : m_layers)
        layer->drawChanges(scene.SceneBuffer, m_changed);
    // Leaves the brush as drawWhole() does, so callers find the same state either way.
    scene.SceneBuffer.canvas().brush.style = BrushStyle::Clear;
    m_wasWhole = false;
    remember(scene);
}

void SceneComposer::remember(const SceneBitmaps &scene)
{
    for (SceneLayer *layer : m_layers)
        layer->drawn();
    // The keys are taken after the last paint; an earlier one would already be out of date and
    // force a whole drawing next time.
    m_sceneKey = keyOf(scene.SceneBuffer);
    m_backdropKey = keyOf(scene.Backdrop);
    m_composed = true;
}
