#pragma once

// Small builders shared by the model, sim, render and persist tests.

#include "model/planettypes.h"
#include "model/rules.h"
#include "model/systemstate.h"
#include "model/tplanet.h"

#include <memory>

namespace fixtures
{

// A planet of chosen properties whose orbit and year follow the rules for `sunMass`.
inline std::unique_ptr<TPlanet> planet(int speed, Extended radius, const QString &type,
                                       Extended sunMass = 1.9e30L)
{
    auto p = std::make_unique<TPlanet>();
    p->Name = QStringLiteral("АБ");
    p->Speed = speed;
    p->Radius = radius;
    p->Mass = 5e24L;
    p->PlanetType = type;
    p->Orbit = orbitRule(sunMass, speed);
    p->Year = yearRule(p->Orbit, speed);
    return p;
}

// Puts `p` into the next slot of `state`.
inline TPlanet &add(SystemState &state, std::unique_ptr<TPlanet> p)
{
    state.PlanetCount += 1;
    state.Planets[state.PlanetCount] = std::move(p);
    return *state.Planets[state.PlanetCount];
}

} // namespace fixtures
