#include "model/systemops.h"

#include "model/planetplace.h"

#include <memory>

bool CanCreatePlanet(const SystemState &state)
{
    return state.PlanetCount < MaxPlanets;
}

TPlanet *AppendNewPlanet(SystemState &state)
{
    if (!CanCreatePlanet(state))
        return nullptr;
    // Made and placed aside (placing reads only the scales), so a failure on the way leaves
    // the system as it was: no count without its planet.
    auto planet = std::make_unique<TPlanet>(state.Sun.Mass);
    PlanetPlace(*planet, state);
    TPlanet *placed = planet.get();
    state.Planets[state.PlanetCount + 1] = std::move(planet);
    state.PlanetCount += 1;
    return placed;
}

void ResetSystem(SystemState &state)
{
    const SystemState initial;
    state.Paused = true;
    state.releasePlanets();
    state.Sun = initialSun();
    state.ActivePlanet = 0;
    state.SunFrame = 1;
    state.OrbitScale = initial.OrbitScale;
    state.RadiusScale = initial.RadiusScale;
    state.TimeStep = initial.TimeStep;
    state.SunFrameTicks = 1;
    state.clearHeldFlags();
    state.SimYears = 0.0L;
}
