/*
 * Empties the planet slots and puts the held-button flags to rest.
 */
#include "model/systemstate.h"

void SystemState::releasePlanets()
{
    // ActivePlanet keeps its index, so activePlanet() gives nullptr for the emptied slot.
    for (auto &slot : Planets)
        slot.reset();
    PlanetCount = 0;
}

void SystemState::clearHeldFlags()
{
    MassDownHeld = MassUpHeld = false;
    SpeedDownHeld = SpeedUpHeld = false;
    RadiusDownHeld = RadiusUpHeld = false;
    RadiusChanged = false;
    RadiusChangedPlanet = 0;
}
