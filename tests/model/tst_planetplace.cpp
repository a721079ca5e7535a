// Placing a planet: angle step, screen orbit, screen radius and position.

#include "../support/modelfixtures.h"
#include "model/planetplace.h"
#include "model/systemstate.h"

#include <QtTest>

class TestPlanetPlace : public QObject
{
    Q_OBJECT

private slots:
    // With the default state the X value can be followed by hand: the centre is at 360, the orbit
    // is drawn from 40 pixels out, and 360 + 40 + 5.355 rounds to 405. At angle 0 the planet lies
    // level with the centre, at Y 174.
    void workedExample()
    {
        const SystemState state;
        TPlanet planet;
        planet.Speed = 30;
        planet.Orbit = 140811111.1L;
        planet.Radius = 6400;
        planet.PlanetType = PlanetTypes::Earth;
        PlanetPlace(planet, state);

        // Scaling before rounding compares four decimals as whole numbers: the angle step is about
        // 1.7044.
        QCOMPARE(Round(planet.AngleStep * 10000.0L), 17044LL);
        QCOMPARE(Round(planet.ScreenOrbit * 1000.0L), 5355LL);
        QCOMPARE(planet.ScreenRadius, 2);
        QCOMPARE(planet.X, 405);
        QCOMPARE(planet.Y, 174);
        QCOMPARE(planet.Angle.value(), 0.0L);
    }

    void largestPlanet()
    {
        const SystemState state;
        auto planet = fixtures::planet(20, 99900, PlanetTypes::Saturn);
        PlanetPlace(*planet, state);
        // About 4000 of radius make one pixel, so 99900 gives 24.975, rounded to 25.
        QCOMPARE(planet->ScreenRadius, 25);
    }

    void angleIsKeptAndUsed()
    {
        SystemState state;
        state.OrbitScale = 1.0L;
        TPlanet planet;
        planet.Speed = 10;
        planet.Orbit = 60e6L; // 60 pixels on screen, 100 from the centre
        planet.Radius = 8000;
        planet.PlanetType = PlanetTypes::Mars;
        planet.Angle = Pi;
        // Read back after the assignment, because the field stores the angle with less precision
        // than Pi has.
        const Extended angle = planet.Angle;
        PlanetPlace(planet, state);
        QCOMPARE(planet.Angle.value(), angle);
        // Half a turn puts the planet left of the centre: 360 - 100.
        QCOMPARE(planet.X, 260);
        QCOMPARE(planet.Y, 174);
    }

    // The still redraw's positions: every planet from its stored angle, nothing else.
    void positionsFollowTheAngles()
    {
        SystemState state;
        TPlanet &a = fixtures::add(state, fixtures::planet(30, 6400, PlanetTypes::Earth));
        TPlanet &b = fixtures::add(state, fixtures::planet(20, 6400, PlanetTypes::Mars));
        PlanetPlace(a, state);
        PlanetPlace(b, state);
        a.Angle = Pi / 2;
        b.Angle = Pi;
        const Extended step = a.AngleStep;
        UpdatePositions(state);
        QCOMPARE(a.X, positionRule(a.Angle, a.ScreenOrbit).x);
        QCOMPARE(a.Y, positionRule(a.Angle, a.ScreenOrbit).y);
        QCOMPARE(b.X, positionRule(b.Angle, b.ScreenOrbit).x);
        // Y grows downwards on screen, so a quarter turn lies below the centre and half a turn to
        // its left.
        QVERIFY(a.Y > 174 && b.X < 360);
        QCOMPARE(Extended(a.AngleStep), step);
        QCOMPARE(a.Angle.value(), Real48(Pi / 2).value());
    }

    void rederiveOrbitFollowsTheSun()
    {
        SystemState state;
        auto planet = fixtures::planet(30, 5000, PlanetTypes::Earth);
        PlanetPlace(*planet, state);
        const TPlanet before = *planet;
        state.Sun.Mass = state.Sun.Mass / 2;
        RederiveOrbit(*planet, state);
        // Ratios are compared in thousandths, which leaves room for rounding in the stored values.
        const auto ratio = [](Extended a, Extended b) { return Round(a / b * 1000.0L); };
        // At a fixed speed the orbit is proportional to the sun's mass. Half the mass halves the
        // orbit and the year and doubles the angle covered in a step.
        QCOMPARE(ratio(planet->Orbit, before.Orbit), 500LL);
        QCOMPARE(ratio(planet->Year, before.Year), 500LL);
        QCOMPARE(ratio(planet->AngleStep, before.AngleStep), 2000LL);
        QCOMPARE(ratio(planet->ScreenOrbit, before.ScreenOrbit), 500LL);
    }
};

QTEST_MAIN(TestPlanetPlace)
#include "tst_planetplace.moc"
