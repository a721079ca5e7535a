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
    auto planet = std::make_unique<TPlanet>(state.Sun.Mass);
    TPlanet *placed = planet.get();
    state.PlanetCount += 1;
    state.Planets[state.PlanetCount] = std::move(planet);
    PlanetPlace(*placed, state);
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
