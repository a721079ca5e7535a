#include "persist/systemfile.h"

#include "model/planetplace.h"
#include "model/rules.h"
#include "persist/systemfileerror.h"
#include "platform/exceptions.h"
#include "platform/textfile.h"
#include <algorithm>
#include <cmath>

namespace
{

// Hands out the file's lines as values of their kind, counting lines for the messages.
class LineSource
{
public:
    explicit LineSource(TextFileReader &reader) : m_reader(reader) {}

    QString text()
    {
        ++m_line;
        return m_reader.readLine();
    }
    int integer() { return textToInt(text()); }
    Extended real() { return textToFloat(text()); }

    // A value for a 6-byte real field, which has a narrower range than the file's numbers.
    Real48 real48(const QString &field)
    {
        const QString line = text();
        const Extended value = textToFloat(line);
        try {
            return Real48(value);
        } catch (const OverflowError &) {
            throw SystemFileError(QStringLiteral("The value %1 on line %2 is too large for %3")
                                      .arg(line.trimmed(), QString::number(m_line), field));
        }
    }

private:
    TextFileReader &m_reader;
    int m_line = 0;
};

// Whether a rule's result fits its 6-byte real field (the rules raise OverflowError when not).
template<class Rule> bool fits(Rule rule)
{
    try {
        rule();
        return true;
    } catch (const OverflowError &) {
        return false;
    }
}

// A planet's radius and the radius scale decide the size of its sprite. The program's own
// buttons keep radii at about 100 000 km and the scale at about 1; a hand-edited file may ask
// for more, but not for sprites that would take the memory of a whole system.
constexpr Extended MaxPlanetRadius = 200000.0L;
constexpr int MaxScreenRadius = 250;

void checkPlanet(const LoadedSystem &system, const LoadedPlanet &planet, int index)
{
    const auto refuse = [index](const QString &what) {
        return SystemFileError(QStringLiteral("Planet %1 %2").arg(index).arg(what));
    };
    if (planet.Speed == 0)
        throw refuse(QStringLiteral("has the speed 0 km/s, from which no orbit follows"));
    if (planet.Orbit == 0.0L)
        throw refuse(QStringLiteral("has the orbit 0 km, on which it cannot move"));
    if (planet.Radius < 0.0L || planet.Radius > MaxPlanetRadius)
        throw refuse(
            QStringLiteral("has the radius %1 km; a planet's radius lies between 0 and %2 km")
                .arg(generalText(planet.Radius), generalText(MaxPlanetRadius)));
    if (std::abs(system.RadiusScale * planet.Radius * 0.001L) > MaxScreenRadius)
        throw refuse(
            QStringLiteral("would be drawn larger than %1 pixels at the file's radius scale")
                .arg(2 * MaxScreenRadius));

    // The file's orbit places the planet now; the orbit rule takes over once its speed or
    // the sun's mass changes.
    const Extended ruleOrbit = orbitRule(system.Sun.Mass, planet.Speed);
    const bool placeable = fits([&] {
        angleStepRule(planet.Speed, system.TimeStep, planet.Orbit);
        screenOrbitRule(system.OrbitScale, planet.Orbit);
    });
    const bool movable = std::isfinite(ruleOrbit) && ruleOrbit != 0.0L && fits([&] {
                             yearRule(ruleOrbit, planet.Speed);
                             angleStepRule(planet.Speed, system.TimeStep, ruleOrbit);
                             screenOrbitRule(system.OrbitScale, ruleOrbit);
                         });
    if (!placeable || !movable)
        throw refuse(QStringLiteral("has a speed and orbit that give no drawable orbit"));
}

QString planetsText(int count)
{
    if (count == 0)
        return QStringLiteral("no planets");
    return count == 1 ? QStringLiteral("1 planet") : QStringLiteral("%1 planets").arg(count);
}

LoadedSystem parse(TextFileReader &reader)
{
    LineSource lines(reader);
    LoadedSystem system;
    system.SimYears = lines.real();
    system.Sun.Name = lines.text();
    system.Sun.Radius = lines.real();
    system.Sun.Mass = lines.real();

    const int count = lines.integer();
    if (count < 0)
        throw SystemFileError(
            QStringLiteral("The file gives %1 as its number of planets").arg(count));
    if (count > MaxPlanets)
        throw SystemFileError(QStringLiteral("The file holds %1 planets; a system holds at most %2")
                                  .arg(count)
                                  .arg(MaxPlanets));
    system.Planets.resize(static_cast<std::size_t>(count));
    for (LoadedPlanet &planet : system.Planets) {
        planet.Name = lines.text();
        planet.Radius = lines.real();
        planet.Speed = lines.integer();
        planet.Mass = lines.real();
        planet.PlanetType = lines.text();
        planet.Orbit = lines.real();
        planet.Year = lines.real48(QStringLiteral("a planet's year"));
        planet.Angle = lines.real48(QStringLiteral("a planet's angle"));
    }

    system.ActivePlanet = lines.integer();
    if (system.ActivePlanet < 0 || system.ActivePlanet > count)
        throw SystemFileError(
            QStringLiteral("The file makes body %1 the active one, but it holds %2")
                .arg(system.ActivePlanet)
                .arg(planetsText(count)));
    system.OrbitScale = lines.real48(QStringLiteral("the orbit scale"));
    system.RadiusScale = lines.real48(QStringLiteral("the radius scale"));
    system.TimeStep = lines.integer();

    if (system.RadiusScale < 0.0L)
        throw SystemFileError(QStringLiteral("The radius scale %1 is below 0")
                                  .arg(generalText(system.RadiusScale.value())));
    if (system.Sun.Mass == 0.0L)
        throw SystemFileError(QStringLiteral("The sun's mass is 0 kg; no planet can orbit it"));
    for (int i = 0; i < count; ++i)
        checkPlanet(system, system.Planets[static_cast<std::size_t>(i)], i + 1);
    return system;
}

} // namespace

void LoadedPlanet::applyTo(TPlanet &planet) const
{
    planet.Name = Name;
    planet.Radius = Radius;
    planet.Speed = Speed;
    planet.Mass = Mass;
    planet.PlanetType = PlanetType;
    planet.Orbit = Orbit;
    planet.Year = Year;
    planet.Angle = Angle;
}

void SaveSystemFile(const SystemState &state, const QString &path)
{
    TextFileWriter file(path);
    file.writeLine(generalText(state.SimYears));
    file.writeLine(state.Sun.Name);
    file.writeLine(generalText(state.Sun.Radius));
    file.writeLine(generalText(state.Sun.Mass));
    const int count = std::clamp(state.PlanetCount, 0, MaxPlanets);
    file.writeLine(intText(count));
    for (int i = 1; i <= count; ++i) {
        const TPlanet &planet = *state.Planets[static_cast<std::size_t>(i)];
        file.writeLine(planet.Name);
        file.writeLine(generalText(planet.Radius));
        file.writeLine(intText(planet.Speed));
        file.writeLine(generalText(planet.Mass));
        file.writeLine(planet.PlanetType);
        file.writeLine(generalText(planet.Orbit));
        file.writeLine(generalText(planet.Year.value()));
        file.writeLine(generalText(planet.Angle.value()));
    }
    file.writeLine(intText(state.ActivePlanet));
    file.writeLine(generalText(state.OrbitScale.value()));
    file.writeLine(generalText(state.RadiusScale.value()));
    file.writeLine(intText(state.TimeStep));
    file.commit();
}

LoadedSystem ReadSystemFile(const QString &path)
{
    TextFileReader reader(path);
    return parse(reader);
}

LoadedSystem ParseSystemFile(const QByteArray &bytes)
{
    TextFileReader reader = TextFileReader::fromBytes(bytes);
    return parse(reader);
}

void ApplyLoadedSystem(SystemState &state, const LoadedSystem &loaded)
{
    SystemState scales;
    scales.OrbitScale = loaded.OrbitScale;
    scales.RadiusScale = loaded.RadiusScale;
    scales.TimeStep = loaded.TimeStep;
    std::array<std::unique_ptr<TPlanet>, MaxPlanets + 1> planets;
    const int count = std::min(int(loaded.Planets.size()), MaxPlanets);
    for (int i = 1; i <= count; ++i) {
        auto planet = std::make_unique<TPlanet>();
        loaded.Planets[std::size_t(i - 1)].applyTo(*planet);
        PlanetPlace(*planet, scales);
        planets[std::size_t(i)] = std::move(planet);
    }

    state.releasePlanets();
    state.Planets = std::move(planets);
    state.PlanetCount = count;
    state.SimYears = loaded.SimYears;
    state.Sun = loaded.Sun;
    state.ActivePlanet = std::clamp(loaded.ActivePlanet, 0, count);
    state.OrbitScale = scales.OrbitScale;
    state.RadiusScale = scales.RadiusScale;
    state.TimeStep = scales.TimeStep;
}
