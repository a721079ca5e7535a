// The held-button tick of the panel: mass, speed and radius steps, their bounds and what
// each tick asks the window to show.

#include "../support/modelfixtures.h"
#include "model/planetplace.h"
#include "model/propertyadjust.h"

#include <QtTest>

namespace
{

struct System {
    SystemState state;

    // Adds a planet and places it, so that its orbit, year and screen values are set before the
    // first tick. Tests keep the returned reference while they add another planet and tick.
    TPlanet &add(int speed, Extended radius, const QString &type = PlanetTypes::Earth)
    {
        TPlanet &p = fixtures::add(state, fixtures::planet(speed, radius, type));
        PlanetPlace(p, state);
        return p;
    }
    PropertyAdjustResult tick() { return AdjustProperties(state); }
};

} // namespace

// Each test sets the held flags and the selection in the state, ticks, and compares both the state
// and the returned requests. ActivePlanet 0 is the sun, and planets count from 1.
class TestPropertyAdjust : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test; the expected texts such as 1.5E24 are written with a point.
    void init() { setDecimalSeparator(QLatin1Char('.')); }

    void nothingHeldChangesNothing()
    {
        System s;
        s.add(30, 6400);
        QCOMPARE(s.tick(), PropertyAdjustResult{});
        QCOMPARE(s.state.Sun.Mass, 1.9e30L);
    }

    void sunMassDownStopsAfterEighteenTicks()
    {
        System s;
        TPlanet &planet = s.add(30, 6400);
        const Extended firstOrbit = planet.Orbit;
        s.state.MassDownHeld = true;
        // Each tick takes 1e29 off, so 18 ticks bring 1.9e30 down to 1e29.
        for (int i = 1; i <= 18; ++i) {
            const PropertyAdjustResult r = s.tick();
            QVERIFY(r.massText && r.redraw && !r.fillPanel && !r.radiusText);
        }
        QCOMPARE(generalText(s.state.Sun.Mass), QStringLiteral("1E29"));
        QCOMPARE(planet.Orbit, orbitRule(s.state.Sun.Mass, 30));
        // The mass is now a nineteenth of the first one and the orbit shrinks with it, which is
        // just below an eighteenth.
        QVERIFY(planet.Orbit < firstOrbit / 18);
        const Extended mass = s.state.Sun.Mass;
        // At the lower bound the tick asks for nothing, although the button is still held.
        QCOMPARE(s.tick(), PropertyAdjustResult{});
        QCOMPARE(s.state.Sun.Mass, mass);
    }

    void sunMassUpMovesOnceFromTheStart()
    {
        System s;
        s.state.MassUpHeld = true;
        // One step of 1e29 reaches the upper bound of 2e30, so the second tick has no effect.
        QVERIFY(s.tick().redraw);
        QCOMPARE(generalText(s.state.Sun.Mass), QStringLiteral("2E30"));
        QCOMPARE(s.tick(), PropertyAdjustResult{});
        QCOMPARE(generalText(s.state.Sun.Mass), QStringLiteral("2E30"));
    }

    void planetMass_data()
    {
        QTest::addColumn<bool>("down");
        QTest::addColumn<Extended>("start");
        QTest::addColumn<QString>("afterFirst");
        QTest::addColumn<bool>("secondChanges");
        // From 2.5e24 one step of 1e24 gives 1.5e24, which is already too low for another; from
        // 5e24 two steps are possible.
        QTest::newRow("2.5e24 down, then stays")
            << true << 2.5e24L << QStringLiteral("1.5E24") << false;
        QTest::newRow("5e24 down twice") << true << 5e24L << "4E24" << true;
        QTest::newRow("1000e24 up twice") << false << 1000e24L << "1.001E27" << true;
    }
    void planetMass()
    {
        QFETCH(bool, down);
        QFETCH(Extended, start);
        QFETCH(QString, afterFirst);
        QFETCH(bool, secondChanges);
        System s;
        TPlanet &planet = s.add(30, 6400);
        planet.Mass = start;
        const TPlanet before = planet;
        s.state.ActivePlanet = 1;
        (down ? s.state.MassDownHeld : s.state.MassUpHeld) = true;

        // A planet's own mass affects neither its orbit nor the drawing, so only the mass text is
        // asked for.
        PropertyAdjustResult expected;
        expected.massText = true;
        QCOMPARE(s.tick(), expected);
        QCOMPARE(generalText(planet.Mass), afterFirst);
        QCOMPARE(s.tick().massText, secondChanges);
        QCOMPARE(planet.Orbit, before.Orbit);
        QCOMPARE(s.state.Sun.Mass, 1.9e30L);
    }

    // The top of a planet's mass, as creation makes it (a whole number times 1e24): the up
    // button steps while the mass times 1e-24 is at most 1999. In extended arithmetic
    // 1999 * 1e24 * 1e-24 lies just above 1999, so a planet of 1999e24 kg is not raised;
    // 1998e24 kg is, once, and its new mass lies just above the bound too.
    void planetMassAtTheTop_data()
    {
        QTest::addColumn<int>("units"); // the mass in 1e24 kg
        QTest::addColumn<QStringList>("upTicks");   // the mass after each of three up ticks
        QTest::addColumn<QStringList>("downTicks"); // and after each of three down ticks
        QTest::newRow("1998e24")
            << 1998 << QStringList{"1.999E27", "1.999E27", "1.999E27"}
            << QStringList{"1.997E27", "1.996E27", "1.995E27"};
        QTest::newRow("1999e24")
            << 1999 << QStringList{"1.999E27", "1.999E27", "1.999E27"}
            << QStringList{"1.998E27", "1.997E27", "1.996E27"};
        QTest::newRow("2000e24")
            << 2000 << QStringList{"2E27", "2E27", "2E27"}
            << QStringList{"1.999E27", "1.998E27", "1.997E27"};
    }
    void planetMassAtTheTop()
    {
        QFETCH(int, units);
        QFETCH(QStringList, upTicks);
        QFETCH(QStringList, downTicks);
        // Each direction starts from a fresh system, so the up ticks don't shift the start of the
        // down ticks.
        for (const bool down : {false, true}) {
            System s;
            TPlanet &planet = s.add(30, 6400);
            // Multiplied out just as described above, because the rounding of this product decides
            // whether the planet of 1999e24 may step up.
            planet.Mass = units * 1e24L;
            s.state.ActivePlanet = 1;
            (down ? s.state.MassDownHeld : s.state.MassUpHeld) = true;
            QStringList seen;
            for (int i = 0; i < 3; ++i) {
                s.tick();
                seen << generalText(planet.Mass);
            }
            QCOMPARE(seen, down ? downTicks : upTicks);
        }
    }

    void speed_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("down");
        QTest::addColumn<int>("after");
        // Slowing needs a speed above 4 and raising one below 50. A speed already over the top,
        // such as 52, can still come down.
        QTest::newRow("4 is not slowed") << 4 << true << 4;
        QTest::newRow("5 slows to 4") << 5 << true << 4;
        QTest::newRow("50 is not raised") << 50 << false << 50;
        QTest::newRow("53 is not raised") << 53 << false << 53;
        QTest::newRow("52 slows to 51") << 52 << true << 51;
        QTest::newRow("30 rises to 31") << 30 << false << 31;
    }
    void speed()
    {
        QFETCH(int, start);
        QFETCH(bool, down);
        QFETCH(int, after);
        System s;
        TPlanet &planet = s.add(start, 6400);
        s.state.ActivePlanet = 1;
        (down ? s.state.SpeedDownHeld : s.state.SpeedUpHeld) = true;
        const PropertyAdjustResult r = s.tick();
        QCOMPARE(planet.Speed, after);
        const bool changed = after != start;
        // A refused step asks for nothing; an accepted one refills the whole panel, because the
        // orbit and year change with the speed.
        QCOMPARE(r.fillPanel, changed);
        QCOMPARE(r.redraw, changed);
        // These hold for the refused rows too, since placing the planet had already derived the
        // same values from the unchanged speed.
        QCOMPARE(planet.Orbit, orbitRule(1.9e30L, after));
        QCOMPARE(planet.Year.value(), yearRule(planet.Orbit, after).value());
        QCOMPARE(planet.AngleStep.value(),
                 angleStepRule(after, s.state.TimeStep, planet.Orbit).value());
    }

    void speedButtonsDoNothingForTheSun()
    {
        System s;
        TPlanet &planet = s.add(30, 6400);
        // The sun is selected by default, and the planet must not react in its place.
        s.state.SpeedUpHeld = s.state.SpeedDownHeld = true;
        QCOMPARE(s.tick(), PropertyAdjustResult{});
        QCOMPARE(planet.Speed, 30);
    }

    void planetRadiusWaitsForTheReleaseToRebuild()
    {
        System s;
        TPlanet &planet = s.add(30, 3000);
        s.state.ActivePlanet = 1;
        // About 4000 of radius make a pixel: 3000 rounds to 1, and the 8000 reached below gives 2.
        QCOMPARE(planet.ScreenRadius, 1);
        s.state.RadiusUpHeld = true;
        // Five steps of 1000 while the button is held; the screen radius follows, but no redraw is
        // asked for.
        for (int i = 0; i < 5; ++i) {
            const PropertyAdjustResult r = s.tick();
            QVERIFY(r.radiusText && !r.redraw);
        }
        QCOMPARE(planet.Radius, 8000.0L);
        QCOMPARE(planet.ScreenRadius, 2);
        // The sprite keeps its size until the redraw (tests/render/tst_sprites.cpp).
        QVERIFY(s.state.RadiusChanged);

        // The first tick after the release asks for the one redraw and clears the pending flag, so
        // the tick after it is idle.
        s.state.RadiusUpHeld = false;
        PropertyAdjustResult expected;
        expected.redraw = true;
        QCOMPARE(s.tick(), expected);
        QCOMPARE(planet.ScreenRadius, 2);
        QVERIFY(!s.state.RadiusChanged);
        QCOMPARE(s.tick(), PropertyAdjustResult{});
    }

    void planetRadiusBounds_data()
    {
        QTest::addColumn<Extended>("start");
        QTest::addColumn<bool>("down");
        QTest::addColumn<Extended>("end");
        // The bound is tested before the step, so the value may pass it: 3500, 2500, 1500, 500,
        // and then it stays. Upwards, 97500 ends at 100500 in the same way.
        QTest::newRow("down to the first value of at most 1000") << 3500.0L << true << 500.0L;
        QTest::newRow("1000 stays") << 1000.0L << true << 1000.0L;
        QTest::newRow("up to the first value of at least 100000") << 97500.0L << false << 100500.0L;
        QTest::newRow("100000 stays") << 100000.0L << false << 100000.0L;
    }
    void planetRadiusBounds()
    {
        QFETCH(Extended, start);
        QFETCH(bool, down);
        QFETCH(Extended, end);
        System s;
        TPlanet &planet = s.add(30, start);
        s.state.ActivePlanet = 1;
        (down ? s.state.RadiusDownHeld : s.state.RadiusUpHeld) = true;
        for (int i = 0; i < 10; ++i) {
            QVERIFY(s.tick().radiusText); // written on every tick, changed or not
            QVERIFY(s.state.RadiusChanged);
        }
        QCOMPARE(planet.Radius, end);
        QCOMPARE(planet.ScreenRadius, screenRadiusRule(s.state.RadiusScale, end));
    }

    void sunRadiusBounds_data()
    {
        QTest::addColumn<bool>("down");
        QTest::addColumn<Extended>("end");
        QTest::newRow("down to 100000") << true << 100000.0L;
        QTest::newRow("up to 1000000") << false << 1000000.0L;
    }
    void sunRadiusBounds()
    {
        QFETCH(bool, down);
        QFETCH(Extended, end);
        System s;
        (down ? s.state.RadiusDownHeld : s.state.RadiusUpHeld) = true;
        PropertyAdjustResult expected;
        expected.radiusText = true;
        // Enough ticks to reach either bound and stay there; the text is asked for on each one, at
        // the bound as well.
        for (int i = 0; i < 20; ++i)
            QCOMPARE(s.tick(), expected);
        QCOMPARE(s.state.Sun.Radius, end);
        // The sun leaves no pending change behind, so the release brings no redraw.
        QVERIFY(!s.state.RadiusChanged);
        s.state.RadiusDownHeld = s.state.RadiusUpHeld = false;
        QCOMPARE(s.tick(), PropertyAdjustResult{});
    }

    void pendingSpriteBelongsToThePlanetThatChanged()
    {
        System s;
        TPlanet &first = s.add(30, 20000);
        TPlanet &second = s.add(20, 20000, PlanetTypes::Mars);
        s.state.ActivePlanet = 1;
        s.state.RadiusUpHeld = true;
        // Twenty steps take the first planet from 20000 to 40000, which is 10 pixels.
        for (int i = 0; i < 20; ++i)
            s.tick();
        s.state.RadiusUpHeld = false;
        // The redraw must still go to the planet whose radius was changed, so the state remembers
        // it apart from the selection.
        s.state.ActivePlanet = 2; // selected before the next tick
        QVERIFY(s.tick().redraw);
        QCOMPARE(first.ScreenRadius, 10);
        QCOMPARE(second.ScreenRadius, 5);
        // 0 means that no planet is waiting for a new sprite.
        QCOMPARE(s.state.RadiusChangedPlanet, 0);

        s.state.ActivePlanet = 1;
        s.state.RadiusDownHeld = true;
        s.tick();
        s.state.RadiusDownHeld = false;
        // The pending change must also survive a switch to the sun, where the selection no longer
        // points at a planet.
        s.state.ActivePlanet = 0; // the sun has no sprite
        QVERIFY(s.tick().redraw);
        QCOMPARE(first.ScreenRadius, screenRadiusRule(s.state.RadiusScale, first.Radius));
        QCOMPARE(s.state.RadiusChangedPlanet, 0);
    }
};

QTEST_MAIN(TestPropertyAdjust)
#include "tst_propertyadjust.moc"
