#pragma once

#include "model/systemstate.h"
#include "model/tplanet.h"

// The model part of the main window's whole-system operations: adding a planet and starting
// a new system. The windows add the panel, the scene and the pictures around them.

// Whether there is room for one more planet (at most MaxPlanets).
bool CanCreatePlanet(const SystemState &state);

// Appends a new random planet at PlanetCount + 1 and places it (PlanetPlace); returns it, or
// nullptr without touching anything when all MaxPlanets slots are taken. All or nothing: when
// making or placing it fails, the exception leaves the system as it was. ActivePlanet is left
// as it is: the caller has already made the new index active. The caller then fills the panel,
// draws the planet's sprite into the scene and presents it.
TPlanet *AppendNewPlanet(SystemState &state);

// The model part of a new system: paused, no planets, the initial sun, scales and time step,
// the sun active, sun frame and its counter at 1, the clock at 0 and the held flags cleared.
// The backdrop (RenewBackdrop), the first scene and the windows' fields are the callers' part;
// it draws nothing at random, so it may run before or after the backdrop.
void ResetSystem(SystemState &state);
