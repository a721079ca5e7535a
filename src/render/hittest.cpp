/*
 * Finds the body under a point in four passes, from exact to generous: planet pixels, sun pixels,
 * closeness to a planet's centre, then the sun's whole square. The first match wins, so a visible
 * sun pixel beats a planet that is merely near. The pixel tests compare the stored pictures with
 * their key colours and do not read the composed scene.
 */
#include "render/hittest.h"

#include "render/scene.h"

#include <algorithm>
#include <cstdlib>

namespace
{

bool shows(QRgb pixel, QRgb key)
{
    // The mask drops the alpha byte, so pixels that differ from the key only in alpha count as
    // transparent.
    return (pixel & 0xffffffu) != (key & 0xffffffu);
}

// Whether the planet's sprite shows a pixel of its own at (x, y).
bool spriteShows(const SceneBitmaps &scene, int index, const TPlanet &planet, int x, int y)
{
    const int r = planet.ScreenRadius;
    // The square is half open: with X = 100 and r = 8 it covers x from 92 to 107, and x = 108
    // gives sx = 16, which is outside. A radius of 0 covers nothing, leaving such a planet to the
    // closeness pass.
    const int sx = x - (planet.X - r), sy = y - (planet.Y - r);
    if (sx < 0 || sy < 0 || sx >= 2 * r || sy >= 2 * r)
        return false;
    const Bitmap &sprite = scene.Sprites.cached(index);
    // A sprite not drawn yet counts as a full square.
    if (sprite.width() != 2 * r || sprite.height() != 2 * r)
        return true;
    return shows(sprite.canvas().pixel(sx, sy), SpriteKeyColour);
}

bool sunShows(const SceneBitmaps &scene, const SystemState &state, int x, int y)
{
    if (x < SunRect.left || x >= SunRect.right || y < SunRect.top || y >= SunRect.bottom)
        return false;
    const int frame = state.SunFrame;
    // Without a usable frame the whole square counts as sun, and the array is not indexed out of
    // range.
    if (frame < 1 || frame >= int(scene.SunFrames.size()) || scene.SunFrames[frame].isEmpty())
        return true;
    return shows(scene.SunFrames[frame].canvas().pixel(x - SunRect.left, y - SunRect.top),
                 SunKeyColour);
}

} // namespace

int bodyAt(const SceneBitmaps &scene, const SystemState &state, int x, int y)
{
    // Runs backwards because higher slots are drawn later and so lie on top.
    for (int i = state.PlanetCount; i >= 1; --i)
        if (const TPlanet *planet = state.planet(i); planet && spriteShows(scene, i, *planet, x, y))
            return i;
    if (sunShows(scene, state, x, y))
        return 0;
    for (int i = state.PlanetCount; i >= 1; --i) {
        if (const TPlanet *planet = state.planet(i)) {
            if (std::abs(x - planet->X) <= NearReach && std::abs(y - planet->Y) <= NearReach)
                return i;
        }
    }
    if (x >= SunRect.left && x < SunRect.right && y >= SunRect.top && y < SunRect.bottom)
        return 0;
    return NoBody;
}
