#include "model/planettypes.h"
#include "model/rules.h"
#include "model/solarsystem.h"
#include "persist/systemfile.h"
#include "platform/numbers.h"
#include <QDir>
#include <QTest>

// The example systems the build lays out in the start directory's Saved folder.
class TestExamples : public QObject
{
    Q_OBJECT

private:
    static LoadedSystem example(const QString &name)
    {
        return ReadSystemFile(QDir(QStringLiteral(ORBIVEX_START_DIR "/Saved")).filePath(name));
    }

    // A value as the file keeps it: 15 significant digits.
    static Extended asWritten(Extended value) { return textToFloat(generalText(value)); }

    static bool reachableTimeStep(int timeStep)
    {
        return timeStep >= 110600 && (timeStep - 110600) % 1577880 == 0;
    }

private slots:
    void initTestCase() { setDecimalSeparator(QLatin1Char('.')); }

    void solarSystemFollowsTheReferenceData()
    {
        const LoadedSystem system = example(QStringLiteral("Solar system.orv"));
        QCOMPARE(system.Sun.Name, QStringLiteral("Солнце"));
        QCOMPARE(system.Sun.Radius, 700000.0L);
        QCOMPARE(system.Sun.Mass, 1.989e30L);
        QCOMPARE(system.SimYears, 2000.345L);
        QVERIFY(reachableTimeStep(system.TimeStep));
        QCOMPARE(system.ActivePlanet, 0);
        const auto &reference = SolarReference::planets();
        QCOMPARE(system.Planets.size(), reference.size());
        for (std::size_t i = 0; i < reference.size(); ++i) {
            const LoadedPlanet &planet = system.Planets[i];
            const ReferenceBody &body = reference[i];
            QCOMPARE(planet.Name, body.name);
            QCOMPARE(planet.Radius, textToFloat(body.radius));
            QCOMPARE(planet.Mass, textToFloat(body.mass) * 1e24L);
            QCOMPARE(planet.Speed, int(Round(textToFloat(body.speed))));
            QCOMPARE(planet.Orbit, textToFloat(body.orbit) * 1e6L);
            QCOMPARE(planet.Year.value(), Real48(textToFloat(body.year)).value());
            QCOMPARE(planet.Angle.value(), 0.0L);
            QVERIFY(PlanetTypes::indexOf(planet.PlanetType) >= 0);
        }
        QCOMPARE(system.Planets[2].PlanetType, PlanetTypes::Earth);
        QCOMPARE(system.Planets[3].PlanetType, PlanetTypes::Mars);
        QCOMPARE(system.Planets[8].PlanetType, PlanetTypes::Pluto);
        // Neptune and Pluto share a whole speed but not an orbit.
        QCOMPARE(system.Planets[7].Speed, system.Planets[8].Speed);
        QVERIFY(system.Planets[8].Orbit > system.Planets[7].Orbit);
    }

    void crowdedSystemHoldsTheMostPlanets()
    {
        const LoadedSystem system = example(QStringLiteral("Crowded system.orv"));
        QCOMPARE(system.Planets.size(), std::size_t(50));
        for (const LoadedPlanet &planet : system.Planets) {
            QVERIFY(planet.Speed >= 4 && planet.Speed <= 53);
            QCOMPARE(planet.Orbit, asWritten(orbitRule(system.Sun.Mass, planet.Speed)));
            QVERIFY(planet.Angle >= 0.0L && planet.Angle < TwoPi);
        }
    }

    void twinPlanetsShareAnOrbitOnOppositeSides()
    {
        const LoadedSystem system = example(QStringLiteral("Twin planets.orv"));
        QCOMPARE(system.Planets.size(), std::size_t(2));
        const LoadedPlanet &first = system.Planets[0];
        const LoadedPlanet &second = system.Planets[1];
        QCOMPARE(first.Orbit, second.Orbit);
        QCOMPARE(first.Speed, second.Speed);
        QCOMPARE(first.Orbit, asWritten(orbitRule(system.Sun.Mass, first.Speed)));
        QVERIFY(qAbs(second.Angle - first.Angle - Pi) < 1e-9L);
    }
};

QTEST_MAIN(TestExamples)
#include "tst_examples.moc"
