/*
 * Applies the rules to planets held in the system state. The order of the assignments matters: the
 * orbit feeds the year, angle step and screen orbit, and the screen orbit feeds the position.
 */
#include "model/planetplace.h"

#include "model/rules.h"

void PlanetPlace(TPlanet &planet, const SystemState &state)
{
    planet.AngleStep = angleStepRule(planet.Speed, state.TimeStep, planet.Orbit);
    planet.ScreenOrbit = screenOrbitRule(state.OrbitScale, planet.Orbit);
    planet.ScreenRadius = screenRadiusRule(state.RadiusScale, planet.Radius);
    UpdatePosition(planet);
}

void RederiveOrbit(TPlanet &planet, const SystemState &state)
{
    planet.Orbit = orbitRule(state.Sun.Mass, planet.Speed);
    planet.Year = yearRule(planet.Orbit, planet.Speed);
    planet.AngleStep = angleStepRule(planet.Speed, state.TimeStep, planet.Orbit);
    // X and Y keep their old values here and match the new orbit only after UpdatePosition runs.
    planet.ScreenOrbit = screenOrbitRule(state.OrbitScale, planet.Orbit);
}

void UpdatePosition(TPlanet &planet)
{
    const ScreenPoint p = positionRule(planet.Angle, planet.ScreenOrbit);
    planet.X = p.x;
    planet.Y = p.y;
}

void UpdatePositions(SystemState &state)
{
    for (int i = 1; i <= state.PlanetCount; ++i)
        if (TPlanet *planet = state.planet(i))
            UpdatePosition(*planet);
}
