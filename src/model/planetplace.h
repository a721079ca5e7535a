#pragma once

#include "model/systemstate.h"
#include "model/tplanet.h"

// Bringing a planet's derived quantities up to date. These are the planet-level applications
// of the rules in rules.h, shared by creation, loading, the panel buttons, the proportion
// buttons and the frame tick. Sprites follow the screen radius and type when they are drawn
// (render/sprites.h).

// Angle step, screen orbit, screen radius and position from the planet's properties and the
// system's scales. Angle itself is never changed.
void PlanetPlace(TPlanet &planet, const SystemState &state);

// Orbit, year, angle step and screen orbit after a change of the sun's mass or the planet's
// speed (the orbit, year, angle-step and screen-orbit rules in that order).
void RederiveOrbit(TPlanet &planet, const SystemState &state);

// X and Y by the position rule from the stored Angle and ScreenOrbit.
void UpdatePosition(TPlanet &planet);

// Every planet's X and Y from its stored angle, in index order: the still redraw's positions.
void UpdatePositions(SystemState &state);
