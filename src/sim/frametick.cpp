/*
 * Moves the model on by one tick, in place: AdvanceFrame stops early when paused, otherwise steps
 * the shared SystemState through the helpers above it.
 */
#include "sim/frametick.h"

#include "model/planetplace.h"
#include "model/rules.h"

#include <cmath>

namespace
{

constexpr int SunFrameCount = 8;
constexpr int TicksPerSunFrame = 2;

} // namespace

void AdvanceSunFrame(SystemState &state)
{
    state.SunFrameTicks += 1;
    if (state.SunFrameTicks > TicksPerSunFrame) {
        state.SunFrame = state.SunFrame >= SunFrameCount ? 1 : state.SunFrame + 1;
        state.SunFrameTicks = 1;
    }
}

void AdvanceAngle(TPlanet &planet)
{
    planet.Angle = planet.Angle + planet.AngleStep;
    // Read back after the store, so the test sees the value the planet really keeps.
    const Extended angle = planet.Angle;
    if (!(angle <= TwoPi)) {
        // An angle of 7 gives trunc(1.114) = 1 turn and leaves about 0.717.
        const Extended turns = std::trunc(angle * OneOverTwoPi);
        planet.Angle = angle - turns * 2.0L * Pi;
    }
}

bool AdvanceFrame(SystemState &state)
{
    if (state.Paused)
        return false;
    AdvanceSunFrame(state);
    state.SimYears = clockRule(state.SimYears, state.TimeStep);
    for (int i = 1; i <= state.PlanetCount; ++i) {
        if (TPlanet *planet = state.planet(i)) {
            AdvanceAngle(*planet);
            UpdatePosition(*planet);
        }
    }
    return true;
}
