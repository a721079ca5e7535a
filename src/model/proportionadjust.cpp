/*
 * Moves the view's proportions by one step per held button and call, and puts off the work on the
 * planets until a group's buttons are released. The changed flags carry that pending work from one
 * tick to the next, so the same ProportionFlags object has to be passed each time. Wheel steps set
 * no flag, which is why their caller has to run FinishRangeChange itself.
 */
#include "model/proportionadjust.h"

#include "model/planetplace.h"
#include "model/proportions.h"
#include "model/rules.h"

#include <algorithm>
#include <cstdlib>

using namespace Proportions;

void ProportionFlags::clearHeld()
{
    // A changed flag that is still set makes the next tick without held buttons run that group's
    // finishing work, so a pending change is not lost here.
    TimeDownHeld = TimeUpHeld = false;
    RadiusScaleDownHeld = RadiusScaleUpHeld = false;
    OrbitScaleDownHeld = OrbitScaleUpHeld = false;
    AngleDownHeld = AngleUpHeld = false;
}

namespace
{

void finishTimeGroup(SystemState &state)
{
    // The orbit and year do not depend on the time step, so the angle step is the one value to
    // renew.
    for (int i = 1; i <= state.PlanetCount; ++i)
        if (TPlanet *planet = state.planet(i))
            planet->AngleStep = angleStepRule(planet->Speed, state.TimeStep, planet->Orbit);
}

// The sprites take the new sizes when they are next drawn.
void finishRadiusGroup(SystemState &state)
{
    for (int i = 1; i <= state.PlanetCount; ++i)
        if (TPlanet *planet = state.planet(i))
            planet->ScreenRadius = screenRadiusRule(state.RadiusScale, planet->Radius);
}

void stepRange(SystemState &state, Step step, ProportionsTickResult &result)
{
    // Both arrows can step in one tick. The start is taken before the first step only, so that
    // markerFrom to markerTo spans the whole move.
    if (!result.rangeText)
        result.markerFrom = rangeMarkerX(state.OrbitScale);
    state.OrbitScale = rangeStepped(state.OrbitScale, step);
    result.markerTo = rangeMarkerX(state.OrbitScale);
    result.rangeText = true;
}

bool stepAngle(SystemState &state, Extended change)
{
    TPlanet *planet = state.activePlanet();
    if (!planet)
        return false;
    // The angle is not brought back into one turn: a step down from 0 degrees gives -1, not 359.
    planet->Angle = planet->Angle + change;
    UpdatePosition(*planet);
    return true;
}

} // namespace

ProportionsTickResult ProportionsTick(SystemState &state, ProportionFlags &flags,
                                      const std::function<void()> &stillRedraw)
{
    ProportionsTickResult result;
    const auto redraw = [&stillRedraw] {
        // Calling an empty std::function would throw, so a caller may pass none.
        if (stillRedraw)
            stillRedraw();
    };

    if (flags.TimeDownHeld && state.TimeStep > TimeStepLowerTest) {
        // The floor matters for values off the usual steps: 1000000 passes the test, but less
        // 1577880 it would be negative, so it becomes 110600.
        state.TimeStep = std::max(state.TimeStep - TimeStepChange, TimeStepFloor);
        result.timeText = flags.TimeStepChanged = true;
    }
    if (flags.TimeUpHeld && state.TimeStep < TimeStepUpperTest) {
        state.TimeStep += TimeStepChange;
        result.timeText = flags.TimeStepChanged = true;
    }
    // Both buttons have to be up, so going straight from one to the other keeps the work pending.
    // The other three groups wait in the same way.
    if (flags.TimeStepChanged && !flags.TimeDownHeld && !flags.TimeUpHeld) {
        result.clockClip = true;
        finishTimeGroup(state);
        flags.TimeStepChanged = false;
    }

    if (flags.RadiusScaleDownHeld && radiusScaleCanStep(state.RadiusScale, Step::Down)) {
        state.RadiusScale = radiusScaleStepped(state.RadiusScale, Step::Down);
        result.radiusText = flags.RadiusScaleChanged = true;
    }
    if (flags.RadiusScaleUpHeld && radiusScaleCanStep(state.RadiusScale, Step::Up)) {
        state.RadiusScale = radiusScaleStepped(state.RadiusScale, Step::Up);
        result.radiusText = flags.RadiusScaleChanged = true;
    }
    if (flags.RadiusScaleChanged && !flags.RadiusScaleDownHeld && !flags.RadiusScaleUpHeld) {
        finishRadiusGroup(state);
        if (state.Paused)
            redraw();
        flags.RadiusScaleChanged = false;
    }

    if (flags.OrbitScaleDownHeld && rangeCanStep(state.OrbitScale, Step::Down)) {
        stepRange(state, Step::Down, result);
        flags.OrbitScaleChanged = true;
    }
    if (flags.OrbitScaleUpHeld && rangeCanStep(state.OrbitScale, Step::Up)) {
        stepRange(state, Step::Up, result);
        flags.OrbitScaleChanged = true;
    }
    if (flags.OrbitScaleChanged && !flags.OrbitScaleDownHeld && !flags.OrbitScaleUpHeld) {
        // This comes before the redraw, which would otherwise place the planets by their old
        // screen orbits.
        FinishRangeChange(state);
        if (state.Paused)
            redraw();
        flags.OrbitScaleChanged = false;
    }

    // Without an active planet stepAngle returns false, so neither the text nor the changed flag
    // is set and no redraw follows.
    if (flags.AngleDownHeld && stepAngle(state, -AngleChange))
        result.angleText = flags.AngleChanged = true;
    if (flags.AngleUpHeld && stepAngle(state, AngleChange))
        result.angleText = flags.AngleChanged = true;
    if (flags.AngleChanged && !flags.AngleDownHeld && !flags.AngleUpHeld) {
        redraw();
        flags.AngleChanged = false;
    }
    return result;
}

void FinishRangeChange(SystemState &state)
{
    for (int i = 1; i <= state.PlanetCount; ++i) {
        if (TPlanet *planet = state.planet(i)) {
            planet->ScreenOrbit = screenOrbitRule(state.OrbitScale, planet->Orbit);
            UpdatePosition(*planet);
        }
    }
}

int WheelRangeSteps(SystemState &state, int notches)
{
    const Step step = notches > 0 ? Step::Down : Step::Up;
    int made = 0;
    // The bound is tested again before each step: from a range of 350, five notches down make two
    // steps, to 250 and 150, and the result is 2.
    for (int i = 0; i < std::abs(notches) && rangeCanStep(state.OrbitScale, step); ++i) {
        state.OrbitScale = rangeStepped(state.OrbitScale, step);
        ++made;
    }
    return made;
}
