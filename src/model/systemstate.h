#pragma once

#include "model/tplanet.h"
#include "model/tsun.h"
#include "platform/numbers.h"
#include <array>
#include <memory>

constexpr int MaxPlanets = 50;

// The one planet system the program holds: the sun, up to 50 planets, the view scales,
// the simulated clock and the held-button flags of the main window.
struct SystemState {
    // Planets[1..PlanetCount] hold planets, every later slot is empty; slot 0 is unused.
    std::array<std::unique_ptr<TPlanet>, MaxPlanets + 1> Planets;
    TSun Sun = initialSun();
    bool Paused = true;
    int ActivePlanet = 0; // 0 = the sun
    Real48 OrbitScale = 315.0L / 8283.0L; // screen pixels per 1e6 km of orbit radius
    Real48 RadiusScale = 0.25L;           // screen pixels per 1000 km of planet radius
    int TimeStep = 8000000;               // simulated seconds per frame tick

    int SunFrame = 1;      // 1..8
    Extended SimYears = 0.0L;
    int PlanetCount = 0;
    int SunFrameTicks = 1;

    bool MassDownHeld = false, MassUpHeld = false;
    bool SpeedDownHeld = false, SpeedUpHeld = false;
    bool RadiusDownHeld = false, RadiusUpHeld = false;
    bool RadiusChanged = false;
    int RadiusChangedPlanet = 0; // the planet whose sprite a radius change left to rebuild

    TPlanet *planet(int index) const
    {
        return index >= 1 && index <= MaxPlanets ? Planets[index].get() : nullptr;
    }
    TPlanet *activePlanet() const { return planet(ActivePlanet); }

    // Releases every planet and empties its slot; PlanetCount becomes 0.
    void releasePlanets();
    void clearHeldFlags();
};
