#include "persist/systemfile.h"

#include "model/planetplace.h"
#include "model/systemlimits.h"
#include "persist/systemfileerror.h"
#include "platform/cp1251.h"
#include "platform/exceptions.h"
#include "platform/textfile.h"
#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>

namespace
{

using SystemLimits::Range;

// A system file is under 5 KB even with fifty planets; a file far larger is none.
constexpr qint64 MaxFileSize = 1024 * 1024;

// The messages' texts, in the language in use.
QString message(const char *source)
{
    return QCoreApplication::translate("SystemFile", source);
}

// "Planet 3's radius": what the messages call a planet's value, from its text with %1 for
// the planet's number.
QString planetValue(const char *what, int index)
{
    return message(what).arg(index);
}

QString rangeText(const Range &range, const QString &unit)
{
    const QString text = range.high == SystemLimits::Unbounded
                             ? message(QT_TRANSLATE_NOOP("SystemFile", "is below %1 %2"))
                                   .arg(generalText(range.low), unit)
                             : message(QT_TRANSLATE_NOOP("SystemFile", "lies outside %1 to %2 %3"))
                                   .arg(generalText(range.low), generalText(range.high), unit);
    return text.trimmed();
}

// The system file's lines in their order: each value with what a message calls it, the range
// a system can hold it in and its unit. This one list drives the reader, the writer and the
// writer's check of the texts: `lines` reads a line into the value, writes the value as a line
// or checks it. `System` is a LoadedSystem being read or the SystemState being saved; their
// planets (LoadedPlanet, TPlanet) hold the file's values under the same names. A new value in
// the file is one line here (and its range in SystemLimits).
template<class Lines, class System> void systemFileLines(Lines &lines, System &system)
{
    namespace Limits = SystemLimits;
    const QString km = message(QT_TRANSLATE_NOOP("SystemFile", "km"));
    const QString kg = message(QT_TRANSLATE_NOOP("SystemFile", "kg"));
    const QString years = message(QT_TRANSLATE_NOOP("SystemFile", "years"));
    lines.value(system.SimYears, message(QT_TRANSLATE_NOOP("SystemFile", "The time elapsed")),
                Limits::SimYears, years);
    lines.text(system.Sun.Name, message(QT_TRANSLATE_NOOP("SystemFile", "The sun's name")));
    lines.value(system.Sun.Radius, message(QT_TRANSLATE_NOOP("SystemFile", "The sun's radius")),
                Limits::SunRadius, km);
    lines.value(system.Sun.Mass, message(QT_TRANSLATE_NOOP("SystemFile", "The sun's mass")),
                Limits::SunMass, kg);
    const int count = lines.planets(system, [&](auto &planet, int index) {
        const auto of = [index](const char *what) { return planetValue(what, index); };
        lines.text(planet.Name, of(QT_TRANSLATE_NOOP("SystemFile", "Planet %1's name")));
        lines.value(planet.Radius, of(QT_TRANSLATE_NOOP("SystemFile", "Planet %1's radius")),
                    Limits::PlanetRadius, km);
        lines.value(planet.Speed, of(QT_TRANSLATE_NOOP("SystemFile", "Planet %1's speed")),
                    Range{Limits::MinSpeed, Limits::MaxSpeed},
                    message(QT_TRANSLATE_NOOP("SystemFile", "km/s")));
        lines.value(planet.Mass, of(QT_TRANSLATE_NOOP("SystemFile", "Planet %1's mass")),
                    Limits::PlanetMass, kg);
        lines.text(planet.PlanetType, of(QT_TRANSLATE_NOOP("SystemFile", "Planet %1's type")));
        lines.value(planet.Orbit, of(QT_TRANSLATE_NOOP("SystemFile", "Planet %1's orbit")),
                    Limits::Orbit, km);
        lines.value(planet.Year, of(QT_TRANSLATE_NOOP("SystemFile", "Planet %1's year")),
                    Limits::Year, years);
        lines.value(planet.Angle, of(QT_TRANSLATE_NOOP("SystemFile", "Planet %1's angle")),
                    Limits::Angle, message(QT_TRANSLATE_NOOP("SystemFile", "radians")));
    });
    lines.value(system.ActivePlanet, message(QT_TRANSLATE_NOOP("SystemFile", "The active body")),
                Range{0, Extended(count)});
    lines.value(system.OrbitScale, message(QT_TRANSLATE_NOOP("SystemFile", "The orbit scale")),
                Limits::OrbitScale,
                message(QT_TRANSLATE_NOOP("SystemFile", "pixels per million km")));
    lines.value(system.RadiusScale, message(QT_TRANSLATE_NOOP("SystemFile", "The radius scale")),
                Limits::RadiusScale,
                message(QT_TRANSLATE_NOOP("SystemFile", "pixels per 1000 km")));
    lines.value(system.TimeStep, message(QT_TRANSLATE_NOOP("SystemFile", "The time step")),
                Range{Limits::MinTimeStep, Limits::MaxTimeStep},
                message(QT_TRANSLATE_NOOP("SystemFile", "seconds")));
}

// Reads the file's lines as values of their kind and checks each against what a system can
// hold, counting lines so that every refusal names the value, its line and the file.
class LineReader
{
public:
    LineReader(TextFileReader &reader, QString fileName)
        : m_reader(reader), m_fileName(std::move(fileName))
    {
    }

    // A name or a type: any text code page 1251 can hold.
    void text(QString &value, const QString &what)
    {
        const QString line = next();
        if (const qsizetype at = firstNonCp1251(line); at >= 0)
            throw SystemFileError(
                message(QT_TRANSLATE_NOOP("SystemFile", "%1 %2%3 holds the character '%4', "
                                                        "which a system file in code page "
                                                        "1251 cannot hold"))
                    .arg(what, quotedText(line), where(), characterAt(line, at)));
        value = line;
    }

    void value(int &value, const QString &what, const Range &range, const QString &unit = {})
    {
        const QString line = next();
        int read = 0;
        try {
            read = textToInt(line);
        } catch (const ConvertError &error) {
            throw ConvertError(error.message() + where());
        }
        if (read < range.low || read > range.high)
            throw outside(what, line, rangeText(range, unit));
        value = read;
    }

    void value(Extended &value, const QString &what, const Range &range, const QString &unit)
    {
        value = real(what, range, unit);
    }

    // A value for a 6-byte real field, whose range ends at its largest value.
    void value(Real48 &value, const QString &what, Range range, const QString &unit)
    {
        range.high = std::min(range.high, Real48::maxValue());
        range.low = std::max(range.low, -Real48::maxValue());
        value = Real48(real(what, range, unit));
    }

    // The number of planets, then each planet's lines.
    template<class Planet> int planets(LoadedSystem &system, const Planet &planet)
    {
        int count = 0;
        value(count, message(QT_TRANSLATE_NOOP("SystemFile", "The number of planets")),
              Range{0, MaxPlanets});
        system.Planets.resize(static_cast<std::size_t>(count));
        for (int i = 1; i <= count; ++i)
            planet(system.Planets[std::size_t(i - 1)], i);
        return count;
    }

private:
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

    // " on line 8 of system.orv", and why a line holds what it does where the file gives
    // the reason: it ended before that line, or its lines end in LF alone so that it reads
    // as one line.
    QString where() const
    {
        QString text = m_fileName.isEmpty()
                           ? message(QT_TRANSLATE_NOOP("SystemFile", " on line %1")).arg(m_line)
                           : message(QT_TRANSLATE_NOOP("SystemFile", " on line %1 of %2"))
                                 .arg(QString::number(m_line), m_fileName);
        if (m_reader.linesEndInLfAlone())
            text += QCoreApplication::translate("SystemFile",
                                                ": the file's lines end in LF alone, where a "
                                                "system file's end in CR LF");
        else if (m_reader.lineCount() == 0)
            text += QCoreApplication::translate("SystemFile", ": the file is empty");
        else if (m_line > m_reader.lineCount())
            text += QCoreApplication::translate("SystemFile", ": the file ends at line %1")
                        .arg(m_reader.lineCount());
        return text;
    }

    QString next()
    {
        ++m_line;
        return m_reader.readLine();
    }

    SystemFileError outside(const QString &what, const QString &line, const QString &range) const
    {
        return SystemFileError(message(QT_TRANSLATE_NOOP("SystemFile", "%1 %2%3 %4"))
                                   .arg(what, quotedText(line.trimmed()), where(), range));
    }

    TextFileReader &m_reader;
    QString m_fileName;
    int m_line = 0;
};

// The planets a system saves: the first PlanetCount slots, at most MaxPlanets.
template<class Planet> int savedPlanets(const SystemState &state, const Planet &planet)
{
    const int count = std::clamp(state.PlanetCount, 0, MaxPlanets);
    for (int i = 1; i <= count; ++i)
        planet(*state.Planets[static_cast<std::size_t>(i)], i);
    return count;
}

// Every name and type must reach the file as it is: checked before anything is written.
class TextCheck
{
public:
    void text(const QString &text, const QString &what)
    {
        if (const qsizetype at = firstNonCp1251(text); at >= 0)
            throw ConvertError(
                message(QT_TRANSLATE_NOOP("SystemFile", "%1 %2 holds the character '%3', which "
                                                        "a system file in code page 1251 "
                                                        "cannot hold"))
                    .arg(what, quotedText(text), characterAt(text, at)));
    }
    template<class Value> void value(const Value &, const QString &, const Range &,
                                     const QString & = {})
    {
    }
    template<class Planet> int planets(const SystemState &state, const Planet &planet)
    {
        return savedPlanets(state, planet);
    }
};

// Writes each value as its line: numbers in general number text with the file's decimal
// separator, whole numbers as they are.
class LineWriter
{
public:
    explicit LineWriter(TextFileWriter &file) : m_file(file) {}

    void text(const QString &text, const QString &) { m_file.writeLine(text); }
    void value(int value, const QString &, const Range &, const QString & = {})
    {
        m_file.writeLine(intText(value));
    }
    void value(Extended value, const QString &, const Range &, const QString &)
    {
        m_file.writeLine(generalText(value, m_separator));
    }
    void value(const Real48 &value, const QString &, const Range &, const QString &)
    {
        m_file.writeLine(generalText(value.value(), m_separator));
    }
    template<class Planet> int planets(const SystemState &state, const Planet &planet)
    {
        m_file.writeLine(intText(std::clamp(state.PlanetCount, 0, MaxPlanets)));
        return savedPlanets(state, planet);
    }

private:
    TextFileWriter &m_file;
    const QChar m_separator = fileDecimalSeparator();
};

LoadedSystem parse(TextFileReader &reader, const QString &fileName)
{
    LineReader lines(reader, fileName);
    LoadedSystem system;
    systemFileLines(lines, system);
    return system;
}

} // namespace

void SaveSystemFile(const SystemState &state, const QString &path)
{
    TextCheck check;
    systemFileLines(check, state);
    TextFileWriter file(path);
    LineWriter lines(file);
    systemFileLines(lines, state);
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

void ApplyLoadedSystem(SystemState &state, const LoadedSystem &loaded)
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
        *planet = loaded.Planets[std::size_t(i - 1)];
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
