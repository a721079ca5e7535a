#pragma once

#include "model/systemstate.h"
#include "render/scenebitmaps.h"

// Which body the scene shows at a point, for choosing a body with the mouse.

// No body at the point.
inline constexpr int NoBody = -1;

// How far from a small planet's centre a point still counts as on it, in pixels: a planet
// drawn a few pixels across is hard to hit exactly.
inline constexpr int NearReach = 5;

// The body whose picture shows at scene point (x, y): the topmost in the scene's drawing order,
// that is the planets from the last to the first and then the sun, counting only pixels of
// the picture itself (not the magenta round a sprite nor the black round the sun). When no
// picture shows there, the topmost planet whose centre lies within NearReach pixels in both
// directions, and then the sun's square. Returns the
// body's index (0 the sun) or NoBody. Sprites are those last drawn on the scene.
int bodyAt(const SceneBitmaps &scene, const SystemState &state, int x, int y);
