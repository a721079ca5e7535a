/*
 * Turns the held-button flags into single steps of the active body's mass, speed or radius. The
 * step functions act on the active planet, or for mass and radius on the sun when ActivePlanet is
 * 0, and record in one shared result what has to be shown. A planet's radius change outlives its
 * tick: RadiusChanged and RadiusChangedPlanet stay in the state until a call finds both radius
 * buttons up.
 */
#include "model/propertyadjust.h"

#include "model/planetplace.h"
#include "model/rules.h"

namespace
{

constexpr Extended SunMassChange = 1e29L;
constexpr Extended SunMassUnit = 1e-30L;
constexpr Extended SunMassLowerTest = 0.2L;
constexpr Extended SunMassUpperTest = 1.9L;
constexpr Extended PlanetMassChange = 1e24L;
constexpr Extended PlanetMassUnit = 1e-24L;
constexpr Extended PlanetMassLowerTest = 2.0L;
constexpr Extended PlanetMassUpperTest = 1999.0L;
constexpr int MinSpeed = 4;
constexpr int MaxSpeed = 50;
constexpr Extended SunRadiusChange = 50000.0L;
constexpr Extended SunRadiusLowerTest = 100000.0L;
constexpr Extended SunRadiusUpperTest = 1000000.0L;
constexpr Extended PlanetRadiusChange = 1000.0L;
constexpr Extended PlanetRadiusLowerTest = 1000.0L;
constexpr Extended PlanetRadiusUpperTest = 100000.0L;

void rederiveAllPlanets(SystemState &state)
{
    for (int i = 1; i <= state.PlanetCount; ++i)
        if (TPlanet *planet = state.planet(i))
            RederiveOrbit(*planet, state);
}

void stepMass(SystemState &state, int direction, PropertyAdjustResult &result)
{
    if (TPlanet *planet = state.activePlanet()) {
        const Extended units = planet->Mass * PlanetMassUnit;
        // The value before the step is tested, so a step can end beyond the bound: 2.5 units still
        // go down to 1.5, where the next step is refused.
        if (direction < 0 ? units >= PlanetMassLowerTest : units <= PlanetMassUpperTest) {
            planet->Mass = planet->Mass + direction * PlanetMassChange;
            result.massText = true;
        }
        // No orbit is rederived, since orbitRule takes the sun's mass and the speed but not the
        // planet's own mass.
        return;
    }
    // A nonzero index without a planet means that no body is active; the sun must not be changed
    // in its place.
    if (state.ActivePlanet != 0)
        return;
    const Extended units = state.Sun.Mass * SunMassUnit;
    if (direction < 0 ? units >= SunMassLowerTest : units <= SunMassUpperTest) {
        state.Sun.Mass = state.Sun.Mass + direction * SunMassChange;
        // Each orbit is proportional to the sun's mass, so every planet's stored orbit, year,
        // angle step and screen orbit would be stale without this.
        rederiveAllPlanets(state);
        result.massText = true;
        result.redraw = true;
    }
}

void stepSpeed(SystemState &state, int direction, PropertyAdjustResult &result)
{
    TPlanet *planet = state.activePlanet();
    if (!planet)
        return;
    if (direction < 0 ? planet->Speed > MinSpeed : planet->Speed < MaxSpeed) {
        planet->Speed += direction;
        RederiveOrbit(*planet, state);
        result.fillPanel = true;
        result.redraw = true;
    }
}

void stepRadius(SystemState &state, int direction, PropertyAdjustResult &result)
{
    if (TPlanet *planet = state.activePlanet()) {
        if (direction < 0 ? planet->Radius > PlanetRadiusLowerTest
                          : planet->Radius < PlanetRadiusUpperTest)
            planet->Radius = planet->Radius + direction * PlanetRadiusChange;
        // From here on the lines run even when the bound has refused the step, so holding a button
        // at the limit still leads to a redraw on release.
        planet->ScreenRadius = screenRadiusRule(state.RadiusScale, planet->Radius);
        result.radiusText = true;
        state.RadiusChanged = true;
        state.RadiusChangedPlanet = state.ActivePlanet;
        return;
    }
    if (state.ActivePlanet != 0)
        return;
    if (direction < 0 ? state.Sun.Radius > SunRadiusLowerTest
                      : state.Sun.Radius < SunRadiusUpperTest)
        state.Sun.Radius = state.Sun.Radius + direction * SunRadiusChange;
    result.radiusText = true;
}

} // namespace

PropertyAdjustResult AdjustProperties(SystemState &state)
{
    PropertyAdjustResult result;
    // With both buttons of a pair held, the down step runs first and the up step then undoes it,
    // unless a bound refuses one of them.
    if (state.MassDownHeld)
        stepMass(state, -1, result);
    if (state.MassUpHeld)
        stepMass(state, +1, result);
    if (state.SpeedDownHeld)
        stepSpeed(state, -1, result);
    if (state.SpeedUpHeld)
        stepSpeed(state, +1, result);
    if (state.RadiusDownHeld)
        stepRadius(state, -1, result);
    if (state.RadiusUpHeld)
        stepRadius(state, +1, result);
    if (state.RadiusChanged && !state.RadiusDownHeld && !state.RadiusUpHeld) {
        state.RadiusChanged = false;
        // The index may no longer give a planet by now; the pending change is then dropped without
        // a redraw.
        if (state.planet(state.RadiusChangedPlanet))
            result.redraw = true;
        state.RadiusChangedPlanet = 0;
    }
    return result;
}
