#pragma once

#include "model/planettypes.h"
#include "model/systemstate.h"
#include "model/tplanet.h"

// Bringing a planet's derived quantities and its sprite up to date. These are the planet-level
// applications of the rules in rules.h, shared by creation, loading, the panel buttons, the
// proportion buttons and the frame tick.

// Angle step, screen orbit, screen radius and position from the planet's properties and the
// system's scales, then the sprite. Angle itself is never changed.
void PlanetPlace(TPlanet &planet, const SystemState &state, const TypeImages &images);

// Resizes the sprite to 2 x ScreenRadius square and stretches the planet's 50 x 50 type
// picture over all of it (nearest neighbour, so magenta stays exactly magenta). A planet whose
// type is none of the five gets a sprite of the right size filled with magenta: it has no
// picture, and the magenta keeps the unpainted square from showing in the scene.
void RebuildSprite(TPlanet &planet, const TypeImages &images);

// Orbit, year, angle step and screen orbit after a change of the sun's mass or the planet's
// speed (the orbit, year, angle-step and screen-orbit rules in that order).
void RederiveOrbit(TPlanet &planet, const SystemState &state);

// X and Y by the position rule from the stored Angle and ScreenOrbit.
void UpdatePosition(TPlanet &planet);
