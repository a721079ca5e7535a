#pragma once

#include "model/systemstate.h"
#include <functional>

// One tick of the Proportions window's timer: the twelve steps of its four button groups
// (time step, radius scale, visible range, angle of the active planet). While a button is
// held only the value changes, with its bound tested before each step; the per-planet work
// of a group runs once, on the first tick after both of its buttons are up.

// The Proportions window's held and changed flags.
struct ProportionFlags {
    bool TimeDownHeld = false, TimeUpHeld = false;
    bool RadiusScaleDownHeld = false, RadiusScaleUpHeld = false;
    bool OrbitScaleDownHeld = false, OrbitScaleUpHeld = false;
    bool AngleDownHeld = false, AngleUpHeld = false;

    bool TimeStepChanged = false;
    bool RadiusScaleChanged = false;
    bool OrbitScaleChanged = false;
    bool AngleChanged = false;

    // The eight held flags, as the window's set-up clears them; the changed flags stay.
    void clearHeld();
};

// What a tick changed that the window has to show.
struct ProportionsTickResult {
    bool timeText = false;   // the time field: Proportions::timeStepText(TimeStep)
    bool clockClip = false;  // the time group finished: apply the clock clip rule
    bool radiusText = false; // the radius field and the radius preview
    bool rangeText = false;  // the range field, and the marker moved from markerFrom to markerTo
    int markerFrom = 0;
    int markerTo = 0;
    bool angleText = false; // the angle field: the active planet's angle in degrees
};

// Runs the twelve steps in order. `stillRedraw` is called at each point where a group's
// finishing work redraws the scene (radius and range groups only while paused, the angle
// group always); it composes the scene without advancing anything (positions from the
// angles, sprites at their new sizes), presents it, draws the marker round the active body and, when a planet is active and the
// window is visible, writes its angle. The angle buttons act on the active planet and do
// nothing while the sun is active.
ProportionsTickResult ProportionsTick(SystemState &state, ProportionFlags &flags,
                                      const std::function<void()> &stillRedraw);

// The range group's finishing work: every planet's screen orbit from the orbit scale, and
// its position on it. The arrows' release, the mouse wheel coming to rest and zoom to fit
// all end with it.
void FinishRangeChange(SystemState &state);

// The visible range moved by the mouse wheel: `notches` steps of the Orbits arrows, nearer
// (a smaller range, the arrow down) for a positive count and farther for a negative one,
// each made only while the arrow in that direction would make it. Only the scale changes,
// as while an arrow is held; FinishRangeChange follows once the wheel rests. Returns the
// steps made.
int WheelRangeSteps(SystemState &state, int notches);
