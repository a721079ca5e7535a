/*
 * Builds the scene from back to front in SceneBuffer: backdrop, sun, then sprites. Each
 * composition starts by copying the whole backdrop, which wipes out the previous sun, planets and
 * marker, so nothing has to be erased one by one. The selection marker is separate: it is toggled
 * on a finished bitmap and takes its place from the same planet data as the sprites.
 */
#include "render/scene.h"


namespace
{

constexpr Rect SunFrameSource{0, 0, 70, 70};
constexpr int MarkerMargin = 3;

} // namespace

void beginScene(SceneBitmaps &scene, int sunFrame)
{
    scene.SceneBuffer.assign(scene.Backdrop);
    Canvas &canvas = scene.SceneBuffer.canvas();
    canvas.brush.style = BrushStyle::Clear;
    // The range check also keeps slot 0 and numbers past the array from being used as a frame.
    if (sunFrame >= 1 && sunFrame < static_cast<int>(scene.SunFrames.size()))
        canvas.transparentCopy(SunRect, scene.SunFrames[sunFrame], SunFrameSource, SunKeyColour);
}

void composeScene(SceneBitmaps &scene, const SystemState &state)
{
    beginScene(scene, state.SunFrame);
    // Slots without a planet are skipped; the rising order decides which sprite covers which.
    for (int i = 1; i <= state.PlanetCount; ++i)
        if (const TPlanet *planet = state.planet(i))
            addSprite(scene, i, *planet);
}

void drawFirstScene(SceneBitmaps &scene)
{
    beginScene(scene, 1);
}

void addSprite(SceneBitmaps &scene, int index, const TPlanet &planet)
{
    const Bitmap &sprite = scene.Sprites.sprite(index, planet, scene.Types);
    const int r = planet.ScreenRadius;
    const Rect dest{planet.X - r, planet.Y - r, planet.X + r, planet.Y + r};
    Canvas &canvas = scene.SceneBuffer.canvas();
    canvas.brush.style = BrushStyle::Clear;
    canvas.transparentCopy(dest, sprite, Rect{0, 0, 2 * r, 2 * r}, SpriteKeyColour);
}

Rect markerRect(const SystemState &state, int index)
{
    if (index < 1)
        return SunRect;
    const TPlanet *planet = state.planet(index);
    if (!planet)
        return {};
    // With X = 100 and a ScreenRadius of 10 the reach is 13, so the marker runs from 87 to 113.
    const int reach = planet->ScreenRadius + MarkerMargin;
    return {planet->X - reach, planet->Y - reach, planet->X + reach, planet->Y + reach};
}

void toggleMarker(Bitmap &scene, const SystemState &state, int index)
{
    Canvas &canvas = scene.canvas();
    canvas.pen.color = Blue;
    canvas.pen.width = 2;
    // NOT-XOR undoes itself only over the same pixels, so the marker must be removed before its
    // planet moves or the scene below it is redrawn.
    canvas.pen.mode = PenMode::NotXor;
    canvas.brush.style = BrushStyle::Clear;
    const Rect r = markerRect(state, index);
    // A missing planet gives an all-zero rectangle, and then nothing is drawn, though the pen and
    // brush are still reset below.
    if (r.width() > 0 && r.height() > 0)
        canvas.rectangle(r);
    canvas.pen.mode = PenMode::Copy;
    canvas.pen.width = 1;
    canvas.brush.style = BrushStyle::Solid;
}
