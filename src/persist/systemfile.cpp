#include "persist/systemfile.h"

#include "model/planetplace.h"
#include "model/systemlimits.h"
#include "persist/systemfileerror.h"
#include "platform/cp1251.h"
#include "platform/exceptions.h"
#include "platform/textfile.h"
#include <QFileInfo>
#include <algorithm>

namespace
{

using SystemLimits::Range;

// A system file is under 5 KB even with fifty planets; a file far larger is none.
constexpr qint64 MaxFileSize = 1024 * 1024;

QString rangeText(const Range &range, const QString &unit)
{
    const QString text = range.high == SystemLimits::Unbounded
                             ? QStringLiteral("is below %1 %2").arg(generalText(range.low), unit)
                             : QStringLiteral("lies outside %1 to %2 %3")
                                   .arg(generalText(range.low), generalText(range.high), unit);
    return text.trimmed();
}

// Hands out the file's lines as values of their kind and checks each against what a system
// can hold, counting lines so that every refusal names the value, its line and the file.
class LineSource
{
public:
    LineSource(TextFileReader &reader, QString fileName)
        : m_reader(reader), m_fileName(std::move(fileName))
    {
    }

    // A name or a type: any text code page 1251 can hold.
    QString text(const QString &what)
    {
        const QString line = next();
        if (const qsizetype at = firstNonCp1251(line); at >= 0)
            throw SystemFileError(QStringLiteral("%1 %2%3 holds the character '%4', which a "
                                                 "system file in code page 1251 cannot hold")
                                      .arg(what, quotedText(line), where(),
                                           characterAt(line, at)));
        return line;
    }

    int integer(const QString &what, int low, int high, const QString &unit = QString())
    {
        const QString line = next();
        int value = 0;
        try {
            value = textToInt(line);
        } catch (const ConvertError &error) {
            throw ConvertError(error.message() + where());
        }
        if (value < low || value > high)
            throw outside(what, line, rangeText(Range{Extended(low), Extended(high)}, unit));
        return value;
    }

    Extended real(const QString &what, const Range &range, const QString &unit)
    {
        const QString line = next();
        Extended value = 0.0L;
        try {
            value = textToFloat(line);
        } catch (const ConvertError &error) {
            throw ConvertError(error.message() + where());
        }
        if (!range.holds(value))
            throw outside(what, line, rangeText(range, unit));
        return value;
    }

    // A value for a 6-byte real field, whose range ends at its largest value.
    Real48 real48(const QString &what, Range range, const QString &unit)
    {
        range.high = std::min(range.high, Real48::maxValue());
        range.low = std::max(range.low, -Real48::maxValue());
        return Real48(real(what, range, unit));
    }

    int line() const { return m_line; }

    // " on line 8 of system.orv", and why a line holds what it does where the file gives
    // the reason: it ended before that line, or its lines end in LF alone so that it reads
    // as one line.
    QString where() const
    {
        QString text = m_fileName.isEmpty()
                           ? QStringLiteral(" on line %1").arg(m_line)
                           : QStringLiteral(" on line %1 of %2").arg(m_line).arg(m_fileName);
        if (m_reader.linesEndInLfAlone())
            text += QStringLiteral(": the file's lines end in LF alone, where a system file's "
                                   "end in CR LF");
        else if (m_reader.lineCount() == 0)
            text += QStringLiteral(": the file is empty");
        else if (m_line > m_reader.lineCount())
            text += QStringLiteral(": the file ends at line %1").arg(m_reader.lineCount());
        return text;
    }

private:
    QString next()
    {
        ++m_line;
        return m_reader.readLine();
    }

    SystemFileError outside(const QString &what, const QString &line, const QString &range) const
    {
        return SystemFileError(
            QStringLiteral("%1 %2%3 %4").arg(what, quotedText(line.trimmed()), where(), range));
    }

    TextFileReader &m_reader;
    QString m_fileName;
    int m_line = 0;
};

LoadedSystem parse(TextFileReader &reader, const QString &fileName)
{
    namespace Limits = SystemLimits;
    const QString km = QStringLiteral("km");
    const QString kg = QStringLiteral("kg");
    LineSource lines(reader, fileName);
    LoadedSystem system;
    system.SimYears = lines.real(QStringLiteral("The time elapsed"), Limits::SimYears,
                                 QStringLiteral("years"));
    system.Sun.Name = lines.text(QStringLiteral("The sun's name"));
    system.Sun.Radius = lines.real(QStringLiteral("The sun's radius"), Limits::SunRadius, km);
    system.Sun.Mass = lines.real(QStringLiteral("The sun's mass"), Limits::SunMass, kg);

    const int count = lines.integer(QStringLiteral("The number of planets"), 0, MaxPlanets);
    system.Planets.resize(static_cast<std::size_t>(count));
    int index = 0;
    for (LoadedPlanet &planet : system.Planets) {
        const QString of = QStringLiteral("Planet %1's ").arg(++index);
        planet.Name = lines.text(of + QStringLiteral("name"));
        planet.Radius = lines.real(of + QStringLiteral("radius"), Limits::PlanetRadius, km);
        planet.Speed = lines.integer(of + QStringLiteral("speed"), Limits::MinSpeed,
                                     Limits::MaxSpeed, QStringLiteral("km/s"));
        planet.Mass = lines.real(of + QStringLiteral("mass"), Limits::PlanetMass, kg);
        planet.PlanetType = lines.text(of + QStringLiteral("type"));
        planet.Orbit = lines.real(of + QStringLiteral("orbit"), Limits::Orbit, km);
        planet.Year = lines.real48(of + QStringLiteral("year"), Limits::Year,
                                   QStringLiteral("years"));
        planet.Angle = lines.real48(of + QStringLiteral("angle"), Limits::Angle,
                                    QStringLiteral("radians"));
    }

    system.ActivePlanet = lines.integer(QStringLiteral("The active body"), 0, count);
    system.OrbitScale = lines.real48(QStringLiteral("The orbit scale"), Limits::OrbitScale,
                                     QStringLiteral("pixels per million km"));
    system.RadiusScale = lines.real48(QStringLiteral("The radius scale"), Limits::RadiusScale,
                                      QStringLiteral("pixels per 1000 km"));
    system.TimeStep = lines.integer(QStringLiteral("The time step"), Limits::MinTimeStep,
                                    Limits::MaxTimeStep, QStringLiteral("seconds"));
    return system;
}

// Every name and type must reach the file as it is.
void checkTexts(const SystemState &state)
{
    const auto check = [](const QString &what, const QString &text) {
        if (const qsizetype at = firstNonCp1251(text); at >= 0)
            throw ConvertError(QStringLiteral("%1 %2 holds the character '%3', which a system "
                                              "file in code page 1251 cannot hold")
                                   .arg(what, quotedText(text), characterAt(text, at)));
    };
    check(QStringLiteral("The sun's name"), state.Sun.Name);
    for (int i = 1; i <= std::clamp(state.PlanetCount, 0, MaxPlanets); ++i) {
        const TPlanet &planet = *state.Planets[static_cast<std::size_t>(i)];
        check(QStringLiteral("Planet %1's name").arg(i), planet.Name);
        check(QStringLiteral("Planet %1's type").arg(i), planet.PlanetType);
    }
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
    checkTexts(state);
    const QChar separator = fileDecimalSeparator();
    const auto real = [separator](Extended value) { return generalText(value, separator); };
    TextFileWriter file(path);
    file.writeLine(real(state.SimYears));
    file.writeLine(state.Sun.Name);
    file.writeLine(real(state.Sun.Radius));
    file.writeLine(real(state.Sun.Mass));
    const int count = std::clamp(state.PlanetCount, 0, MaxPlanets);
    file.writeLine(intText(count));
    for (int i = 1; i <= count; ++i) {
        const TPlanet &planet = *state.Planets[static_cast<std::size_t>(i)];
        file.writeLine(planet.Name);
        file.writeLine(real(planet.Radius));
        file.writeLine(intText(planet.Speed));
        file.writeLine(real(planet.Mass));
        file.writeLine(planet.PlanetType);
        file.writeLine(real(planet.Orbit));
        file.writeLine(real(planet.Year.value()));
        file.writeLine(real(planet.Angle.value()));
    }
    file.writeLine(intText(state.ActivePlanet));
    file.writeLine(real(state.OrbitScale.value()));
    file.writeLine(real(state.RadiusScale.value()));
    file.writeLine(intText(state.TimeStep));
    file.commit();
}

LoadedSystem ReadSystemFile(const QString &path)
{
    TextFileReader reader(path, MaxFileSize);
    return parse(reader, QFileInfo(path).fileName());
}

LoadedSystem ParseSystemFile(const QByteArray &bytes, const QString &fileName)
{
    TextFileReader reader = TextFileReader::fromBytes(bytes);
    return parse(reader, fileName);
}

void ApplyLoadedSystem(SystemState &state, const LoadedSystem &loaded, const TypeImages &images)
{
    SystemState scales;
    scales.OrbitScale = loaded.OrbitScale;
    scales.RadiusScale = loaded.RadiusScale;
    scales.TimeStep = loaded.TimeStep;
    std::array<std::unique_ptr<TPlanet>, MaxPlanets + 1> planets;
    const int count = std::min(int(loaded.Planets.size()), MaxPlanets);
    // Each planet is made as a new random one round the file's sun, drawing from the
    // program's generator as a created planet does, and then takes the file's values: the
    // planets created and the backdrops made after a load are those of that sequence.
    for (int i = 1; i <= count; ++i) {
        auto planet = std::make_unique<TPlanet>(loaded.Sun.Mass);
        loaded.Planets[std::size_t(i - 1)].applyTo(*planet);
        PlanetPlace(*planet, scales, images);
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
