#pragma once

#include "model/systemstate.h"

// One tick of the main window's held-button timer: the mass, speed and radius steps of the
// held panel buttons (the flags in SystemState), each bound tested before its step.

// What a tick changed that the window has to show.
struct PropertyAdjustResult {
    bool massText = false;   // the MASS field gets the active body's mass (general number text)
    bool fillPanel = false;  // a speed changed: fill the whole panel
    bool radiusText = false; // the RADIUS field gets the active body's radius
    // Compose the scene afresh with positions re-derived from the angles (UpdatePositions,
    // then composeScene, whose sprites follow the new sizes), present it and draw the
    // selection marker round the active body.
    bool redraw = false;

    bool operator==(const PropertyAdjustResult &) const = default;
};

// Runs the steps in order: mass down, mass up, speed down, speed up, radius down, radius up,
// then, once both radius buttons are up, the redraw that a changed planet radius waits for:
// its sprite keeps its size while the button is held and takes the new one in that redraw.
// It is the redraw for RadiusChangedPlanet, the planet whose radius changed, even when the
// active body has changed in between; the sun has no sprite.
PropertyAdjustResult AdjustProperties(SystemState &state);
