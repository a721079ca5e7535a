/*
 * Draws a random planet and derives orbit and year from it; position and sprite size stay 0 until
 * it is placed.
 */
#include "model/tplanet.h"

#include "model/planettypes.h"
#include "model/rules.h"
#include "model/wordcreate.h"
#include "platform/random.h"

TPlanet::TPlanet(Extended sunMass)
{
    Name = WordCreate();
    // 500 to 99 900 km in steps of 100.
    Radius = 500 + 100 * Random::below(995);
    // Even odds between a light planet, 0.01 to 9.99E24 kg, and a heavy one, 10 to 1999E24 kg.
    if (Random::below(2) == 0)
        Mass = (1 + Random::below(999)) * 0.01L * 1e24L;
    else
        Mass = (10 + Random::below(1990)) * 1e24L;
    Speed = 4 + Random::below(50);
    PlanetType = PlanetTypes::drawn(Random::below(PlanetTypes::Count));
    // The orbit needs the speed just drawn, and the year needs that orbit.
    Orbit = orbitRule(sunMass, Speed);
    Year = yearRule(Orbit, Speed);
    Angle = 0.0L;
}
