// Writes the example planet systems that the build lays out in the start directory's Saved
// folder, using the model's own rules and the program's own file writer:
//   "Solar system.orv"    our eight planets where they stood on 1 January 2020
//   "Inner planets.orv"   Mercury to Mars on the same day, close up
//   "Crowded system.orv"  fifty random planets, the most the program holds
//   "Twin planets.orv"    two planets sharing one orbit on opposite sides of the sun
// Each opens on a view that shows its planets: the scales are ones the Proportions window's
// arrows reach from a new system's, and every planet starts where it can be seen.
// Usage: orbivex_examplegen <folder>
#include "model/planettypes.h"
#include "model/proportions.h"
#include "model/rules.h"
#include "model/solarsystem.h"
#include "model/systemstate.h"
#include "model/tplanet.h"
#include "model/tsun.h"
#include "persist/systemfile.h"
#include "platform/bitmap.h"
#include "platform/exceptions.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "render/scene.h"
#include <QDir>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>

namespace
{

// A time step the Proportions window can reach (110600 + k * 1577880 s); the smallest one
// lets the inner planets turn a few degrees a tick.
constexpr int SolarTimeStep = 110600;

// The day the solar examples show: 1 January 2020, 12:00 Terrestrial Time, the Julian epoch
// J2020.0, which lies 0.2 Julian centuries after J2000.0. The clock starts at the year.
constexpr Extended DateYears = 2020.0L;
constexpr Extended CenturiesFromJ2000 = 0.2L;

// Mean longitudes of the planets (degrees) at J2000.0 and their rates (degrees per Julian
// century), referred to the mean ecliptic and equinox of J2000, from E. M. Standish,
// "Keplerian Elements for Approximate Positions of the Major Planets", JPL Solar System
// Dynamics, Table 1 (fitted to 1800-2050). Earth's row is the Earth-Moon barycentre's.
struct MeanLongitude {
    Extended atJ2000;
    Extended perCentury;
};
constexpr std::array<MeanLongitude, 8> PlanetLongitudes = {{
    {252.25032350L, 149472.67411175L}, // Mercury
    {181.97909950L, 58517.81538729L},  // Venus
    {100.46457166L, 35999.37244981L},  // Earth
    {-4.55343205L, 19140.30268499L},   // Mars
    {34.39644051L, 3034.74612775L},    // Jupiter
    {49.95424423L, 1222.49362201L},    // Saturn
    {313.23810451L, 428.48202785L},    // Uranus
    {-55.12002969L, 218.45945325L},    // Neptune
}};

// A planet's angle on the date: its mean longitude in radians, within one turn. Longitude
// grows in the direction the planets move, and so does the angle, which turns a planet
// clockwise on the screen: the scene is the solar system seen from south of the ecliptic,
// with the vernal equinox to the right of the sun.
Extended angleOnDate(const MeanLongitude &longitude)
{
    Extended degrees =
        std::fmod(longitude.atJ2000 + longitude.perCentury * CenturiesFromJ2000, 360.0L);
    if (degrees < 0.0L)
        degrees += 360.0L;
    return degrees * (Pi / 180.0L);
}

// The look of each planet among the five types: the closest in colour and shape. Venus's
// pale clouds and Jupiter's cream and brown bands are nearest the pale, mottled Pluto look
// (only Saturn has rings); the blue ice giants are nearest the one blue look, Earth's.
const std::array<QString, 8> &planetLooks()
{
    static const std::array<QString, 8> looks = {
        PlanetTypes::Mercury, PlanetTypes::Pluto, PlanetTypes::Earth, PlanetTypes::Mars,
        PlanetTypes::Pluto,   PlanetTypes::Saturn, PlanetTypes::Earth, PlanetTypes::Earth};
    return looks;
}

TPlanet *addPlanet(SystemState &state)
{
    auto &slot = state.Planets[++state.PlanetCount];
    slot = std::make_unique<TPlanet>();
    return slot.get();
}

// Where a planet's picture lies in the first view at the system's scales: its square
// (X - R, Y - R)-(X + R, Y + R), as placing it and composing the scene put it.
Rect pictureSquare(const TPlanet &planet, const SystemState &state)
{
    const int r = screenRadiusRule(state.RadiusScale, planet.Radius);
    const ScreenPoint p =
        positionRule(planet.Angle, screenOrbitRule(state.OrbitScale, planet.Orbit));
    return {p.x - r, p.y - r, p.x + r, p.y + r};
}

bool insideScene(const Rect &square)
{
    return square.left >= 0 && square.top >= 0 && square.right <= 720 && square.bottom <= 348;
}

bool clearOfSun(const Rect &square)
{
    return square.right <= SunRect.left || square.left >= SunRect.right ||
           square.bottom <= SunRect.top || square.top >= SunRect.bottom;
}

// A planet the first view shows: inside the scene, off the sun's picture, and more than a
// speck (a screen radius of 1 gives a 2 x 2 picture; 0 becomes 2, a 4 x 4 one).
bool shown(const TPlanet &planet, const SystemState &state)
{
    const Rect square = pictureSquare(planet, state);
    return insideScene(square) && clearOfSun(square) && square.width() >= 3;
}

bool everyPlanet(const SystemState &state,
                 const std::function<bool(const TPlanet &, const SystemState &)> &test)
{
    for (int i = 1; i <= state.PlanetCount; ++i)
        if (!test(*state.planet(i), state))
            return false;
    return true;
}

// Sets the smallest visible range the Orbits down arrow reaches from a new system's at which
// `fits` holds (a new system's range when it holds nowhere).
void narrowestRangeWhere(SystemState &state, const std::function<bool(const SystemState &)> &fits)
{
    const Real48 first = SystemState().OrbitScale;
    Real48 chosen = first;
    state.OrbitScale = first;
    while (true) {
        if (fits(state))
            chosen = state.OrbitScale;
        if (!Proportions::rangeCanStep(state.OrbitScale, Proportions::Step::Down))
            break;
        state.OrbitScale = Proportions::rangeStepped(state.OrbitScale, Proportions::Step::Down);
    }
    state.OrbitScale = chosen;
}

// The largest radius scale the Radiuses up arrow reaches from a new system's.
Real48 largestRadiusScale()
{
    Real48 scale = SystemState().RadiusScale;
    while (Proportions::radiusScaleCanStep(scale, Proportions::Step::Up))
        scale = Proportions::radiusScaleStepped(scale, Proportions::Step::Up);
    return scale;
}

// The sun and the planets from the help window's reference data (the first `count`, from
// Mercury outwards), each at its place on the date.
SystemState realSystem(std::size_t count)
{
    SystemState state;
    state.Sun.Name = SolarReference::SunName;
    state.Sun.Radius = textToFloat(QString(SolarReference::SunRadius).remove(QLatin1Char(' ')));
    state.Sun.Mass = textToFloat(SolarReference::SunMass) * 1e30L;
    state.SimYears = DateYears;
    state.TimeStep = SolarTimeStep;
    for (std::size_t i = 0; i < count; ++i) {
        const ReferenceBody &body = SolarReference::planets()[i];
        TPlanet *planet = addPlanet(state);
        planet->Name = body.name;
        planet->Radius = textToFloat(body.radius);
        planet->Mass = textToFloat(body.mass) * 1e24L;
        // The program keeps speeds in whole km/s.
        planet->Speed = int(Round(textToFloat(body.speed)));
        planet->PlanetType = planetLooks()[i];
        // The real orbits and years: by the rules, whole speeds would not give them. The
        // program keeps a loaded orbit and year until the planet's speed or the sun's mass
        // is changed.
        planet->Orbit = textToFloat(body.orbit) * 1e6L;
        planet->Year = textToFloat(body.year);
        planet->Angle = angleOnDate(PlanetLongitudes[i]);
    }
    return state;
}

// The eight planets, at the smallest range that holds Neptune's orbit. Pluto, on the help
// window's list, stays out: no view holds it together with Neptune's orbit.
SystemState solarSystem()
{
    SystemState state = realSystem(8);
    const Extended neptuneOrbit = state.planet(8)->Orbit * 1e-6L; // millions of km
    narrowestRangeWhere(state, [neptuneOrbit](const SystemState &s) {
        return Proportions::visibleRange(s.OrbitScale) >= neptuneOrbit;
    });
    return state;
}

// Mercury to Mars, drawn as large as the Radiuses arrows go, at the smallest range that
// shows all four.
SystemState innerPlanets()
{
    SystemState state = realSystem(4);
    state.RadiusScale = largestRadiusScale();
    narrowestRangeWhere(state, [](const SystemState &s) { return everyPlanet(s, shown); });
    return state;
}

// Seventy steps of the Orbits down arrow from a new system's range: 1283 million km, where
// the orbits of most new planets spread over the scene.
constexpr int CrowdedRangeSteps = 70;

// Fifty planets made as the program makes new ones, seen at a range of 1283 million km. A
// planet the view could not show (one beyond the scene's edges wherever it stood, or drawn
// as a speck) is made again; each starts at a random degree of its orbit where it is seen.
SystemState crowdedSystem()
{
    Random::setSeed(20000505u);
    SystemState state;
    for (int step = 0; step < CrowdedRangeSteps; ++step)
        state.OrbitScale = Proportions::rangeStepped(state.OrbitScale, Proportions::Step::Down);
    while (state.PlanetCount < MaxPlanets) {
        auto planet = std::make_unique<TPlanet>(state.Sun.Mass);
        bool placed = false;
        for (int attempt = 0; attempt < 360 && !placed; ++attempt) {
            planet->Angle = Random::below(360) * Pi / 180.0L;
            placed = shown(*planet, state);
        }
        if (placed)
            state.Planets[++state.PlanetCount] = std::move(planet);
    }
    return state;
}

// Two planets of Earth's size on one orbit, on opposite sides of the sun, drawn as large as
// the Radiuses arrows go, at the smallest range that shows both.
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
    state.RadiusScale = largestRadiusScale();
    narrowestRangeWhere(state, [](const SystemState &s) { return everyPlanet(s, shown); });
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
        SaveSystemFile(innerPlanets(), folder.filePath(QStringLiteral("Inner planets.orv")));
        SaveSystemFile(crowdedSystem(), folder.filePath(QStringLiteral("Crowded system.orv")));
        SaveSystemFile(twinPlanets(), folder.filePath(QStringLiteral("Twin planets.orv")));
    } catch (const Exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
