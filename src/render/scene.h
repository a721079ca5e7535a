#pragma once

#include "model/systemstate.h"
#include "model/tplanet.h"
#include "platform/bitmap.h"
#include "render/scenebitmaps.h"

// Composing the 720 x 348 scene in SceneBuffer: the backdrop, the current sun frame (black
// transparent) in the sun rectangle, then every planet's sprite (magenta transparent) centred
// on its position, in index order so later planets cover earlier ones. Presenting the scene on
// the screen is the window's part; the functions here only draw into bitmaps.

// The square the sun is drawn into, centred on the centre of every orbit.
inline constexpr Rect SunRect{325, 139, 395, 209};
inline constexpr QRgb SunKeyColour = Black;
inline constexpr QRgb SpriteKeyColour = Magenta;

// SceneBuffer becomes a copy of Backdrop (no reallocation) with sun frame `sunFrame` (1..8;
// any other number draws no sun) in the sun rectangle; its brush is left clear.
void beginScene(SceneBitmaps &scene, int sunFrame);

// The scene with the current sun frame and every sprite at its stored X, Y. (The still redraw
// of a paused model first re-derives the positions from the angles: UpdatePositions.)
void composeScene(SceneBitmaps &scene, const SystemState &state);

// The scene of a new system: the backdrop with sun frame 1 and no planets.
void drawFirstScene(SceneBitmaps &scene);

// Lays the sprite of the planet in slot `index` (brought up to date in the sprite cache) over
// whatever SceneBuffer holds, magenta transparent, at (X - R, Y - R) with R its ScreenRadius;
// the scene's edges clip it.
void addSprite(SceneBitmaps &scene, int index, const TPlanet &planet);

// The selection marker's rectangle for body `index`: the sun rectangle for an index below 1,
// else the planet's sprite square widened by 3 pixels on every side. Empty (all zero) for an
// index with no planet.
Rect markerRect(const SystemState &state, int index);

// Toggles the selection marker of body `index`: a 2-pixel blue NOT-XOR outline of
// markerRect with no fill, so a second call at the same place removes it. Afterwards the pen
// is back to copy mode and width 1 (still blue) and the brush solid.
void toggleMarker(Bitmap &scene, const SystemState &state, int index);
