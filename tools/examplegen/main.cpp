// Writes the example planet systems that the build lays out in the start directory's Saved
// folder, using the model's own rules and the program's own file writer:
//   "Solar system.orv"    our eight planets and Pluto from the help window's reference data
//   "Crowded system.orv"  fifty random planets, the most the program holds
//   "Twin planets.orv"    two planets sharing one orbit on opposite sides of the sun
// Usage: orbivex_examplegen <folder>
#include "model/planettypes.h"
#include "model/rules.h"
#include "model/solarsystem.h"
#include "model/systemstate.h"
#include "model/tplanet.h"
#include "model/tsun.h"
#include "persist/systemfile.h"
#include "platform/exceptions.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include <QDir>
#include <cstdio>

namespace
{

// A time step the Proportions window can reach (110600 + k * 1577880 s); the smallest one
// lets the inner planets turn a few degrees a tick.
constexpr int SolarTimeStep = 110600;
// The reference date of the help window: the planets' parade of 5 May 2000, all planets in
// one line.
constexpr Extended ParadeYears = 2000.345L;

TPlanet *addPlanet(SystemState &state)
{
    auto &slot = state.Planets[++state.PlanetCount];
    slot = std::make_unique<TPlanet>();
    return slot.get();
}

SystemState solarSystem()
{
    // The look of each body among the five planet types, from Mercury to Pluto.
    const std::array<QString, 9> types = {
        PlanetTypes::Mercury, PlanetTypes::Mars,   PlanetTypes::Earth,
        PlanetTypes::Mars,    PlanetTypes::Saturn, PlanetTypes::Saturn,
        PlanetTypes::Earth,   PlanetTypes::Earth,  PlanetTypes::Pluto};
    SystemState state;
    state.Sun.Name = SolarReference::SunName;
    state.Sun.Radius = textToFloat(QString(SolarReference::SunRadius).remove(QLatin1Char(' ')));
    state.Sun.Mass = textToFloat(SolarReference::SunMass) * 1e30L;
    state.SimYears = ParadeYears;
    state.TimeStep = SolarTimeStep;
    for (std::size_t i = 0; i < SolarReference::planets().size(); ++i) {
        const ReferenceBody &body = SolarReference::planets()[i];
        TPlanet *planet = addPlanet(state);
        planet->Name = body.name;
        planet->Radius = textToFloat(body.radius);
        planet->Mass = textToFloat(body.mass) * 1e24L;
        // The program keeps speeds in whole km/s.
        planet->Speed = int(Round(textToFloat(body.speed)));
        planet->PlanetType = types[i];
        // The real orbits and years: by the rules, whole speeds would put Neptune and Pluto
        // (both 5 km/s) on one orbit. The program keeps a loaded orbit and year until the
        // planet's speed or the sun's mass is changed.
        planet->Orbit = textToFloat(body.orbit) * 1e6L;
        planet->Year = textToFloat(body.year);
        planet->Angle = 0.0L;
    }
    return state;
}

SystemState crowdedSystem()
{
    Random::setSeed(20000505u);
    SystemState state;
    while (state.PlanetCount < MaxPlanets) {
        auto &slot = state.Planets[++state.PlanetCount];
        slot = std::make_unique<TPlanet>(state.Sun.Mass);
        slot->Angle = Random::below(360) * Pi / 180.0L;
    }
    return state;
}

SystemState twinPlanets()
{
    SystemState state;
    const std::array<QString, 2> names = {QStringLiteral("КАСТОР"), QStringLiteral("ПОЛЛУКС")};
    const std::array<QString, 2> types = {PlanetTypes::Earth, PlanetTypes::Mars};
    for (int i = 0; i < 2; ++i) {
        TPlanet *planet = addPlanet(state);
        planet->Name = names[i];
        planet->Radius = 6400.0L;
        planet->Mass = 5.97e24L;
        planet->Speed = 30;
        planet->PlanetType = types[i];
        planet->Orbit = orbitRule(state.Sun.Mass, planet->Speed);
        planet->Year = yearRule(planet->Orbit, planet->Speed);
        planet->Angle = i * Pi;
    }
    return state;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot make the folder %s\n", argv[1]);
        return 1;
    }
    // The example files are the same on every build machine.
    setDecimalSeparator(QLatin1Char('.'));
    try {
        SaveSystemFile(solarSystem(), folder.filePath(QStringLiteral("Solar system.orv")));
        SaveSystemFile(crowdedSystem(), folder.filePath(QStringLiteral("Crowded system.orv")));
        SaveSystemFile(twinPlanets(), folder.filePath(QStringLiteral("Twin planets.orv")));
    } catch (const Exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
