// Adding planets to the system and starting a new system.

#include "../support/modelfixtures.h"
#include "model/systemops.h"
#include "platform/exceptions.h"
#include "platform/random.h"

#include <QtTest>

// Each test builds its own SystemState and sets its own seed, so the tests do not depend on the
// order in which they run.
class TestSystemOps : public QObject
{
    Q_OBJECT

private slots:
    void appendPlacesTheNewPlanetInTheNextSlot()
    {
        Random::setSeed(4);
        SystemState state;
        // Set to a value other than zero beforehand, so the check below can show that adding a
        // planet leaves the selection alone.
        state.ActivePlanet = 1;
        TPlanet *planet = AppendNewPlanet(state);
        QVERIFY(planet);
        QCOMPARE(state.PlanetCount, 1);
        QCOMPARE(state.planet(1), planet);
        QVERIFY(!state.planet(2));
        QCOMPARE(state.ActivePlanet, 1);
        QCOMPARE(planet->Angle.value(), 0.0L);
        // At angle zero the height does not depend on the orbit, so it can be checked exactly. X
        // does depend on it, and the orbit follows from a random speed, so X gets a lower bound.
        QCOMPARE(planet->Y, 174);
        QVERIFY(planet->X >= 400);
        QCOMPARE(planet->ScreenRadius, screenRadiusRule(state.RadiusScale, planet->Radius));
        QVERIFY(planet->ScreenRadius > 0);
        // A newly constructed planet has an angle step of zero, so a positive one shows that
        // adding it also placed it.
        QVERIFY(planet->AngleStep > 0.0L);
    }

    void theFiftyFirstPlanetIsRefused()
    {
        Random::setSeed(8);
        SystemState state;
        for (int i = 1; i <= MaxPlanets; ++i) {
            // The question and the action have to agree at each count up to the last free slot.
            QVERIFY(CanCreatePlanet(state));
            QVERIFY(AppendNewPlanet(state));
        }
        QCOMPARE(state.PlanetCount, MaxPlanets);
        QVERIFY(!CanCreatePlanet(state));
        // Constructing a planet draws random numbers, so an unchanged seed proves that the refusal
        // comes before any planet is made.
        const std::uint32_t seed = Random::seed();
        QVERIFY(!AppendNewPlanet(state));
        QCOMPARE(state.PlanetCount, MaxPlanets);
        QCOMPARE(Random::seed(), seed); // nothing was drawn
        for (int i = 1; i <= MaxPlanets; ++i)
            QVERIFY(state.planet(i));
        // Asking for a number past the last slot gives null and does not read beyond the array.
        QVERIFY(!state.planet(MaxPlanets + 1));
    }

    // A creation that fails part of the way adds nothing: no count without its planet.
    void aFailedCreationAddsNothing_data()
    {
        QTest::addColumn<Extended>("sunMass");
        QTest::addColumn<Extended>("orbitScale");
        QTest::addColumn<int>("timeStep");
        // Values no file or button lets in, set directly to make the rules overflow.
        QTest::newRow("year too long to hold") << 1e70L << 0.04L << 8000000;
        // Here the sun is the usual one, so the planet itself can be made. The overflow comes
        // later, when its orbit is scaled to the screen.
        QTest::newRow("screen orbit too large") << 1.9e30L << 1e37L << 8000000;
        // An almost massless sun gives a tiny orbit and a very short year, so one time step would
        // turn the planet through an enormous angle.
        QTest::newRow("angle step too large") << 1e-40L << 0.04L << 8000000;
    }

    void aFailedCreationAddsNothing()
    {
        QFETCH(Extended, sunMass);
        QFETCH(Extended, orbitScale);
        QFETCH(int, timeStep);
        Random::setSeed(16);
        SystemState state;
        // One good planet is added while the values are still normal. It must survive the failure
        // below.
        QVERIFY(AppendNewPlanet(state));
        state.Sun.Mass = sunMass;
        state.OrbitScale = orbitScale;
        state.TimeStep = timeStep;
        QVERIFY_THROWS_EXCEPTION(OverflowError, AppendNewPlanet(state));
        QCOMPARE(state.PlanetCount, 1);
        QVERIFY(state.planet(1));
        // Reads the slots themselves, so a planet left behind above the count is found whatever
        // planet(i) would answer for it.
        for (int i = 2; i <= MaxPlanets; ++i)
            QVERIFY(!state.Planets[i]);
    }

    void resetReturnsToTheInitialSystem()
    {
        Random::setSeed(15);
        SystemState state;
        for (int i = 0; i < 3; ++i)
            AppendNewPlanet(state);
        // From here on the fields are moved away from their starting values; a field left at its
        // default would pass the checks below even if the reset skipped it.
        state.Paused = false;
        state.ActivePlanet = 2;
        state.Sun = TSun{QStringLiteral("Звезда"), 5e5L, 1e29L};
        state.OrbitScale = 0.5L;
        state.RadiusScale = 0.9L;
        state.TimeStep = 110600;
        state.SunFrame = 6;
        state.SunFrameTicks = 2;
        state.SimYears = 12.5L;
        state.MassUpHeld = state.SpeedDownHeld = state.RadiusUpHeld = true;
        state.RadiusChanged = true;
        state.RadiusChangedPlanet = 2;

        ResetSystem(state);

        const SystemState fresh;
        QVERIFY(state.Paused);
        QCOMPARE(state.PlanetCount, 0);
        // Includes slot 0, which the numbering from 1 never uses, and the slots that were empty
        // before.
        for (int i = 0; i <= MaxPlanets; ++i)
            QVERIFY(!state.Planets[i]);
        QCOMPARE(state.Sun.Name, QStringLiteral("Солнце"));
        QCOMPARE(state.Sun.Radius, 700000.0L);
        QCOMPARE(state.Sun.Mass, 1.9e30L);
        QCOMPARE(state.ActivePlanet, 0);
        QCOMPARE(state.OrbitScale.value(), fresh.OrbitScale.value());
        QCOMPARE(state.RadiusScale.value(), 0.25L);
        QCOMPARE(state.TimeStep, 8000000);
        QCOMPARE(state.SunFrame, 1);
        QCOMPARE(state.SunFrameTicks, 1);
        QCOMPARE(state.SimYears, 0.0L);
        QVERIFY(!state.MassDownHeld && !state.MassUpHeld && !state.SpeedDownHeld &&
                !state.SpeedUpHeld && !state.RadiusDownHeld && !state.RadiusUpHeld);
        QVERIFY(!state.RadiusChanged);
        QCOMPARE(state.RadiusChangedPlanet, 0);

        // The count and the slots must agree again after the reset: the next planet takes slot 1,
        // not slot 4.
        QVERIFY(AppendNewPlanet(state) == state.planet(1));
    }
};

QTEST_MAIN(TestSystemOps)
#include "tst_systemops.moc"
