#pragma once

#include "model/systemstate.h"
#include "platform/dirtyregion.h"
#include "render/scenebitmaps.h"

#include <QtGlobal>
#include <array>
#include <vector>

// One layer of the scene over the backdrop, such as the sun or the planets' sprites. A layer
// takes in what it is to draw, draws it clipped to any rectangle, and remembers what it drew
// at the last composition, so that it can say where the scene must change.
class SceneLayer
{
public:
    virtual ~SceneLayer() = default;

    // Takes in the drawing for `state` (bringing the pictures it draws from up to date);
    // addChanges() and draw() refer to it until the next prepare(). The pictures it refers
    // to stay as they are until drawn().
    virtual void prepare(SceneBitmaps &scene, const SystemState &state) = 0;
    // Adds to `changes` every place where the prepared drawing may differ from the one made
    // at the last composition: the places covered then and those covered now. Returns false
    // when it cannot tell, and the whole scene is composed afresh.
    virtual bool addChanges(DirtyRegion &changes) const = 0;
    // Draws the prepared drawing over the scene, touching no pixel outside `clip`. Drawing
    // it twice over the same pixels leaves them as drawing it once, since the places of one
    // frame may overlap.
    virtual void draw(Bitmap &scene, const Rect &clip) const = 0;
    // Draws it over every place of `changes`, which addChanges() helped to name, touching no
    // pixel outside them; by default place by place.
    virtual void drawChanges(Bitmap &scene, const DirtyRegion &changes) const;
    // The prepared drawing is the one on the scene now.
    virtual void drawn() = 0;
};

// The sun frame SunFrames[SunFrame] in the sun rectangle, black transparent.
class SunLayer : public SceneLayer
{
public:
    void prepare(SceneBitmaps &scene, const SystemState &state) override;
    bool addChanges(DirtyRegion &changes) const override;
    void draw(Bitmap &scene, const Rect &clip) const override;
    void drawChanges(Bitmap &scene, const DirtyRegion &changes) const override;
    void drawn() override;

private:
    bool hasChanged() const;

    struct Frame {
        const Bitmap *picture = nullptr; // none for a frame number outside 1..8
        qint64 key = 0;                  // the picture's cache key
    };
    Frame m_now, m_drawn;
};

// Every planet's sprite from the sprite cache, magenta transparent, centred on its X and Y,
// in index order.
class SpriteLayer : public SceneLayer
{
public:
    void prepare(SceneBitmaps &scene, const SystemState &state) override;
    bool addChanges(DirtyRegion &changes) const override;
    void draw(Bitmap &scene, const Rect &clip) const override;
    void drawChanges(Bitmap &scene, const DirtyRegion &changes) const override;
    void drawn() override;

private:
    bool hasChanged(int slot) const;

    struct Sprite {
        Rect place;                      // where it is laid (before clipping at the edges)
        const Bitmap *picture = nullptr; // none for an empty slot
        qint64 key = 0;                  // the picture's cache key
    };
    std::array<Sprite, MaxPlanets + 1> m_now{}, m_drawn{}; // slot 0 unused
    int m_count = 0;                                       // slots prepared
};

// Composes the scene in SceneBuffer: the backdrop, then each layer in the scene's drawing
// order (the sun, then the planets' sprites in index order).
//
// A frame redraws only what changed: every place some layer changed is restored from the
// backdrop, then every layer in order redraws its part of all those places, so overlaps, the
// edges and the key colours come out as in a whole composition. The composer keeps the cache keys of the
// scene and the backdrop as it left them; anything else that draws on the scene (the
// selection marker, a sprite laid over it) or a new backdrop changes a key, and the next
// frame composes the whole scene afresh. A layer that cannot name its changes does the same.
//
// Nothing here allocates once the composer is made.
class SceneComposer
{
public:
    SceneComposer();
    SceneComposer(const SceneComposer &) = delete;
    SceneComposer &operator=(const SceneComposer &) = delete;

    // The whole scene afresh, as composeScene draws it. The brush is left clear.
    void composeWhole(SceneBitmaps &scene, const SystemState &state);
    // The scene for `state`, redrawing only the places that changed since the last
    // composition; a whole composition when the scene or the backdrop was touched since.
    void composeChanges(SceneBitmaps &scene, const SystemState &state);
    // The next composition is a whole one.
    void forget() { m_composed = false; }

    // Where the last composition changed SceneBuffer, in scene coordinates (the whole
    // scene after a whole composition), and SceneBuffer's cache key just before it: a picture
    // that showed the scene as it was at that key is brought up to date by copying the
    // region alone.
    const DirtyRegion &changed() const { return m_changed; }
    qint64 changedSince() const { return m_changedSince; }
    // Whether the last composition was a whole one.
    bool wasWhole() const { return m_wasWhole; }
    // Whether SceneBuffer is as the last composition left it: nothing has drawn on it since,
    // so changed() and changedSince() still describe it.
    bool isLatest(const SceneBitmaps &scene) const
    {
        return m_composed && scene.SceneBuffer.image().cacheKey() == m_sceneKey;
    }

    // The layers between the backdrop and the marker, bottom first; an optional layer is
    // put in at its place in the drawing order (`position` 0 is right above the backdrop)
    // and taken out again. Either makes the next composition a whole one.
    int layerCount() const { return int(m_layers.size()); }
    void insertLayer(int position, SceneLayer *layer);
    void removeLayer(SceneLayer *layer);

private:
    bool recordHolds(const SceneBitmaps &scene) const;
    void drawWhole(SceneBitmaps &scene);
    void remember(const SceneBitmaps &scene);

    SunLayer m_sun;
    SpriteLayer m_sprites;
    std::vector<SceneLayer *> m_layers;
    DirtyRegion m_changed;
    qint64 m_changedSince = 0;
    bool m_wasWhole = true;
    bool m_composed = false;
    qint64 m_sceneKey = 0;    // SceneBuffer as the last composition left it
    qint64 m_backdropKey = 0; // the backdrop it was composed on
};
