#pragma once

#include "model/systemstate.h"
#include "model/tplanet.h"

// The model part of one frame tick of the running model: it changes the state only; the
// window composes the scene from it afterwards.

// The sun animation counter: every second running tick moves on to the next sun frame,
// 8 wrapping to 1 (frames drawn: 1, 2, 2, 3, 3, ..., 8, 8, 1, ...).
void AdvanceSunFrame(SystemState &state);

// Advances one planet's Angle by its AngleStep (stored as a 6-byte real) and brings an angle
// beyond one turn back: Angle - Int(Angle * 1/(2*pi)) * 2 * pi. An angle of at most 2*pi,
// negative ones included, is left as it is.
void AdvanceAngle(TPlanet &planet);

// One tick: does nothing and returns false while paused. Otherwise, in this order: the sun
// animation counter, the clock rule, and for each planet in index order its angle and its
// position; returns true. The window then composes the scene (composeScene), shows the clock
// and the active planet's angle and presents the scene. Allocates nothing.
bool AdvanceFrame(SystemState &state);
