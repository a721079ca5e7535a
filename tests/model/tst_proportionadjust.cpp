// The Proportions window's tick: time step, radius scale, visible range and angle, their
// bounds tested before each step, and the finishing work after a release.

#include "../support/modelfixtures.h"
#include "model/planetplace.h"
#include "model/proportionadjust.h"
#include "model/proportions.h"

#include <QtTest>

using namespace Proportions;

namespace
{

// Bundles what one tick works on, with a redraw counter in place of a scene. Each System has its
// own state and flags, so a test can drive one by the held arrows and another by the wheel and
// compare them.
struct System {
    SystemState state;
    ProportionFlags flags;
    int redraws = 0;

    // PlanetPlace runs before the reference is returned, so a test can read AngleStep,
    // ScreenOrbit, ScreenRadius and X at once as its starting values. Some tests keep the
    // reference while they add a second planet, so adding must leave earlier planets where they
    // are in memory.
    TPlanet &add(int speed, Extended radius)
    {
        TPlanet &p = fixtures::add(state, fixtures::planet(speed, radius, PlanetTypes::Earth));
        PlanetPlace(p, state);
        return p;
    }
    // The callback only counts, so redraws tells how often the ticks asked for a new picture.
    ProportionsTickResult tick()
    {
        return ProportionsTick(state, flags, [this] { ++redraws; });
    }
};

} // namespace

// A test presses a button by setting its Held flag, ticks, then clears the flag and ticks once
// more. A step leaves a Changed flag behind, and that flag is what makes the first tick after the
// release do the finishing work.
class TestProportionAdjust : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and data row. The separator is set outside the test object,
    // and the expected texts below are written with a dot.
    void init() { setDecimalSeparator(QLatin1Char('.')); }

    // The start is 8000000 seconds and a step is 1577880, a twentieth of a year. Five steps down
    // give 8000000 - 7889400 = 110600, and 200 steps up from there give 315686600. Because the
    // bound is tested before the step, the last step may pass it.
    void timeStepStopsOneStepBeyondItsBounds()
    {
        System s;
        s.flags.TimeDownHeld = true;
        int steps = 0;
        // The tick that ends the loop made no step, so the count is exactly the number of steps.
        while (s.tick().timeText)
            ++steps;
        QCOMPARE(steps, 5);
        QCOMPARE(s.state.TimeStep, 110600);
        QCOMPARE(timeStepText(s.state.TimeStep), QStringLiteral("0.004 лет"));

        s.flags.TimeDownHeld = false;
        s.flags.TimeUpHeld = true;
        steps = 0;
        while (s.tick().timeText)
            ++steps;
        QCOMPARE(steps, 200);
        QCOMPARE(s.state.TimeStep, 315686600);
        QCOMPARE(timeStepText(s.state.TimeStep), QStringLiteral("10.004 лет"));
        QCOMPARE(s.redraws, 0);
    }

    // While the button is held only state.TimeStep moves; the planets keep their old AngleStep.
    // The tick after the release recomputes it once, reports the clock clip and clears
    // TimeStepChanged, so the next idle tick does nothing.
    void timeStepReachesPlanetsOnRelease()
    {
        System s;
        TPlanet &planet = s.add(30, 6400);
        const Extended firstStep = planet.AngleStep;
        s.flags.TimeUpHeld = true;
        QVERIFY(!s.tick().clockClip);
        QVERIFY(!s.tick().clockClip);
        QCOMPARE(planet.AngleStep.value(), firstStep);
        QVERIFY(s.flags.TimeStepChanged);

        s.flags.TimeUpHeld = false;
        const ProportionsTickResult r = s.tick();
        QVERIFY(r.clockClip && !r.timeText);
        // Two held ticks were made, so the new angle step must rest on both changes and not just
        // on the last one.
        QCOMPARE(planet.AngleStep.value(),
                 angleStepRule(30, 8000000 + 2 * TimeStepChange, planet.Orbit).value());
        QVERIFY(!s.flags.TimeStepChanged);
        QVERIFY(!s.tick().clockClip);
        QCOMPARE(s.redraws, 0);
    }

    // At 110600 the test before the step already fails, so nothing changes and TimeStepChanged
    // stays unset. The release then has no work to finish.
    void aPressAtTheBoundNeverFinishes()
    {
        System s;
        s.state.TimeStep = 110600;
        s.flags.TimeDownHeld = true;
        QVERIFY(!s.tick().timeText);
        s.flags.TimeDownHeld = false;
        QVERIFY(!s.tick().clockClip);
    }

    void radiusScaleSteps()
    {
        System s;
        s.flags.RadiusScaleDownHeld = true;
        QStringList shown;
        while (s.tick().radiusText)
            shown << QString::number(radiusScalePixels(s.state.RadiusScale));
        // From the initial 25 pixels the steps are 5 pixels each, and the value shown as 10 still
        // passes the lower test, which lets the scale reach 5.
        QCOMPARE(shown, QStringList({"20", "15", "10", "5"}));

        s.flags.RadiusScaleDownHeld = false;
        s.flags.RadiusScaleUpHeld = true;
        while (s.tick().radiusText)
            ;
        QCOMPARE(radiusScaleText(s.state.RadiusScale), QStringLiteral("100 пикселов"));

        s.flags.RadiusScaleUpHeld = false;
        s.flags.RadiusScaleDownHeld = true;
        while (s.tick().radiusText)
            ;
        // Coming down from 100 the scale stops at 10, not at 5. The stored scale is a rounded sum
        // of the steps made, so the value shown as 10 differs slightly on this way and fails the
        // test that it passed before. Changing the order of additions or the stored precision can
        // move this stop.
        QCOMPARE(radiusScalePixels(s.state.RadiusScale), 10);
    }

    void radiusScaleRebuildsSpritesOnRelease_data()
    {
        QTest::addColumn<bool>("paused");
        QTest::addColumn<int>("redraws");
        QTest::newRow("paused") << true << 1;
        QTest::newRow("running") << false << 0;
    }
    // Screen radii follow on the release, whether or not the system is paused, but only a paused
    // system asks for a redraw then.
    void radiusScaleRebuildsSpritesOnRelease()
    {
        QFETCH(bool, paused);
        QFETCH(int, redraws);
        System s;
        s.state.Paused = paused;
        TPlanet &large = s.add(30, 40000);
        TPlanet &small = s.add(20, 2000);
        s.flags.RadiusScaleUpHeld = true;
        s.tick(); // 0.30
        s.tick(); // 0.35
        // Still the size for scale 0.25: 40000 km gives 10 pixels until the release, then 14 at
        // 0.35.
        QCOMPARE(large.ScreenRadius, 10);
        s.flags.RadiusScaleUpHeld = false;
        s.tick();
        // The sprites follow these sizes when next drawn (tests/render/tst_sprites.cpp).
        QCOMPARE(large.ScreenRadius, 14);
        // At 0.25 this planet's 0.5 rounds to 0, which the rule turns into 2. At 0.35 the value is
        // 0.7, which rounds to 1, so the small planet shrinks as the scale grows.
        QCOMPARE(small.ScreenRadius, 1);
        QCOMPARE(s.redraws, redraws);
        QVERIFY(!s.flags.RadiusScaleChanged);
    }

    // Walks the whole range down and back. Each step is 100, so 8283 to 83 takes 82 steps, and the
    // value 183 must still pass the lower test for 83 to be reached.
    void visibleRangeSteps()
    {
        System s;
        s.flags.OrbitScaleUpHeld = true;
        QVERIFY(!s.tick().rangeText); // at the start the range lies just above 8283
        s.flags.OrbitScaleUpHeld = false;

        s.flags.OrbitScaleDownHeld = true;
        QList<int> shown;
        int firstMarker = -1, lastMarker = -1;
        for (ProportionsTickResult r = s.tick(); r.rangeText; r = s.tick()) {
            shown << int(Round(visibleRange(s.state.OrbitScale)));
            if (firstMarker < 0)
                firstMarker = r.markerFrom;
            // Checked at every step, since markerTo has to match the place computed from the scale
            // just stored.
            QCOMPARE(r.markerTo, rangeMarkerX(s.state.OrbitScale));
            lastMarker = r.markerTo;
        }
        QCOMPARE(shown.size(), 82);
        QCOMPARE(shown.first(), 8183);
        QCOMPARE(shown.at(shown.size() - 2), 183);
        QCOMPARE(shown.last(), 83);
        for (int i = 1; i < shown.size(); ++i)
            QCOMPARE(shown.at(i), shown.at(i - 1) - 100);
        QCOMPARE(firstMarker, 361);
        QCOMPARE(lastMarker, 39);
        QCOMPARE(visibleRangeText(s.state.OrbitScale), QStringLiteral("83 км*E6"));

        s.flags.OrbitScaleDownHeld = false;
        s.flags.OrbitScaleUpHeld = true;
        int steps = 0;
        while (s.tick().rangeText)
            ++steps;
        QCOMPARE(steps, 82);
        QCOMPARE(visibleRangeText(s.state.OrbitScale), QStringLiteral("8283 км*E6"));
        QCOMPARE(rangeMarkerX(s.state.OrbitScale), 361);
    }

    // The step functions that the wheel and zoom to fit use walk exactly the values the held
    // arrows walk, down to the lower bound and back up again, and stop where they stop.
    void stepFunctionsWalkTheArrowsValues_data()
    {
        QTest::addColumn<bool>("range");
        QTest::newRow("Orbits") << true;
        QTest::newRow("Radiuses") << false;
    }
    // The variable walked is moved only by the step functions and never copied back from the
    // state, so a rounding difference in one step would show up in all later ones.
    void stepFunctionsWalkTheArrowsValues()
    {
        QFETCH(bool, range);
        System s;
        Real48 walked = range ? s.state.OrbitScale : s.state.RadiusScale;
        int steps = 0;
        for (const Step step : {Step::Down, Step::Up, Step::Down}) {
            (range ? s.flags.OrbitScaleDownHeld : s.flags.RadiusScaleDownHeld) = step == Step::Down;
            (range ? s.flags.OrbitScaleUpHeld : s.flags.RadiusScaleUpHeld) = step == Step::Up;
            while (true) {
                const ProportionsTickResult r = s.tick();
                const bool moved = range ? r.rangeText : r.radiusText;
                const bool canStep = range ? rangeCanStep(walked, step)
                                           : radiusScaleCanStep(walked, step);
                // Compared before the loop ends, so the refusal at the bound has to agree as well
                // as each permitted step.
                QCOMPARE(canStep, moved);
                if (!moved)
                    break;
                walked = range ? rangeStepped(walked, step) : radiusScaleStepped(walked, step);
                const Real48 held = range ? s.state.OrbitScale : s.state.RadiusScale;
                QCOMPARE(walked.value(), held.value());
                ++steps;
            }
        }
        // Guards against loops that compare nothing. The radius scale alone makes 4 steps down, 19
        // up and 18 down, 41 in all.
        QVERIFY(steps > 20);
    }

    // The wheel walks the held Orbits arrows' values, one step per notch, and stops at their
    // bounds: nearer (positive notches) down to the last value below 183, farther back up to
    // just above 8283, whatever the size of the turns.
    void wheelWalksTheOrbitsArrowsValues_data()
    {
        QTest::addColumn<int>("notchesPerTurn");
        QTest::newRow("one notch at a time") << 1;
        QTest::newRow("three at a time") << 3;
        QTest::newRow("one great turn") << 500;
    }
    void wheelWalksTheOrbitsArrowsValues()
    {
        QFETCH(int, notchesPerTurn);
        System held, wheeled;
        for (const int direction : {1, -1, 1}) {
            held.flags.OrbitScaleDownHeld = direction > 0;
            held.flags.OrbitScaleUpHeld = direction < 0;
            QList<double> arrows, wheel;
            while (held.tick().rangeText)
                arrows << double(held.state.OrbitScale.value());
            int made = 0;
            do {
                // The result is a count of steps without a sign, also for negative notches. It may
                // be less than the notches given when a bound cuts the turn short, and 0 ends the
                // loop.
                made = WheelRangeSteps(wheeled.state, direction * notchesPerTurn);
                QVERIFY(made <= notchesPerTurn);
                if (notchesPerTurn == 1 && made == 1)
                    wheel << double(wheeled.state.OrbitScale.value());
            } while (made > 0);
            // Larger turns skip over intermediate values, so for them only the stopping point can
            // be compared with the arrows.
            if (notchesPerTurn == 1)
                QCOMPARE(wheel, arrows);
            QCOMPARE(wheeled.state.OrbitScale.value(), held.state.OrbitScale.value());
            QVERIFY(arrows.size() > 80);
        }
        // A turn that makes no step moves nothing.
        const Real48 atBound = wheeled.state.OrbitScale;
        // The last direction was 1, so the scale rests at its lower bound here and one more
        // positive notch is refused.
        QCOMPARE(WheelRangeSteps(wheeled.state, 1), 0);
        QCOMPARE(wheeled.state.OrbitScale.value(), atBound.value());
        QCOMPARE(WheelRangeSteps(wheeled.state, 0), 0);
    }

    // The wheel changes only the scale; FinishRangeChange then moves every planet onto its
    // new screen orbit, as the arrows' release does.
    void wheelRestFinishesAsTheRelease()
    {
        System held, wheeled;
        TPlanet &a = held.add(30, 6400);
        TPlanet &b = wheeled.add(30, 6400);
        held.flags.OrbitScaleDownHeld = true;
        for (int i = 0; i < 80; ++i)
            held.tick();
        held.flags.OrbitScaleDownHeld = false;
        held.tick();
        QCOMPARE(WheelRangeSteps(wheeled.state, 80), 80);
        QCOMPARE(b.X, 405); // not moved yet
        FinishRangeChange(wheeled.state);
        QCOMPARE(b.ScreenOrbit.value(), a.ScreenOrbit.value());
        QCOMPARE(b.X, a.X);
        QCOMPARE(b.Y, a.Y);
    }

    // The held steps change only the scale. For speed 30 the worked orbit of 140811111 km has a
    // screen orbit of 5.355 pixels at range 8283, giving X = 360 + 40 + 5.355, or 405. At range
    // 283 it is about 156.7, giving X of about 557.
    void visibleRangeMovesOrbitsOnRelease()
    {
        System s;
        TPlanet &planet = s.add(30, 6400);
        QCOMPARE(planet.X, 405);
        s.flags.OrbitScaleDownHeld = true;
        for (int i = 0; i < 80; ++i) // down to 283
            s.tick();
        QCOMPARE(planet.X, 405);
        QCOMPARE(s.redraws, 0);
        s.flags.OrbitScaleDownHeld = false;
        s.tick();
        QCOMPARE(planet.ScreenOrbit.value(),
                 screenOrbitRule(s.state.OrbitScale, planet.Orbit).value());
        QCOMPARE(planet.X, positionRule(planet.Angle, planet.ScreenOrbit).x);
        QVERIFY(planet.X > 550);
        QCOMPARE(s.redraws, 1);
        QVERIFY(!s.flags.OrbitScaleChanged);
    }

    // With both buttons held, one tick steps both ways and the range stays at 8283 - 200 = 8083.
    // The result must still describe a single marker move, from the place before the tick to the
    // place after it.
    void bothRangeButtonsMoveTheMarkerOnce()
    {
        System s;
        s.flags.OrbitScaleDownHeld = true;
        s.tick();
        s.tick();
        const int before = rangeMarkerX(s.state.OrbitScale);
        s.flags.OrbitScaleUpHeld = true;
        const ProportionsTickResult r = s.tick();
        QVERIFY(r.rangeText);
        QCOMPARE(r.markerFrom, before);
        QCOMPARE(r.markerTo, rangeMarkerX(s.state.OrbitScale));
        QCOMPARE(int(Round(visibleRange(s.state.OrbitScale))), 8083);
    }

    // Unlike the range, the angle moves the planet on every held tick, one degree at a time. The
    // redraw waits for the release and happens once.
    void twentyAngleTicksTurnTwentyDegrees()
    {
        System s;
        TPlanet &planet = s.add(30, 6400);
        s.state.ActivePlanet = 1;
        s.flags.AngleUpHeld = true;
        for (int i = 0; i < 20; ++i) {
            const ProportionsTickResult r = s.tick();
            QVERIFY(r.angleText);
            QCOMPARE(planet.X, positionRule(planet.Angle, planet.ScreenOrbit).x);
            QCOMPARE(planet.Y, positionRule(planet.Angle, planet.ScreenOrbit).y);
        }
        QCOMPARE(angleText(planet.Angle), QStringLiteral("20.00"));
        // The two decimals of the text would hide drift, so this also keeps the sum of twenty
        // steps within half a millionth of a degree.
        QCOMPARE(Round(angleDegrees(planet.Angle) * 1e6L), 20000000LL);
        QCOMPARE(s.redraws, 0);
        s.flags.AngleUpHeld = false;
        QVERIFY(!s.tick().angleText);
        QCOMPARE(s.redraws, 1);
        s.tick();
        QCOMPARE(s.redraws, 1);
    }

    // The angle is not wrapped to 359. The release asks for a redraw even though the system is
    // running, which the radius scale does not do.
    void angleGoesBelowZeroAndRedrawsWhileRunning()
    {
        System s;
        TPlanet &planet = s.add(30, 6400);
        s.state.ActivePlanet = 1;
        s.flags.AngleDownHeld = true;
        s.tick();
        s.state.Paused = false;
        s.flags.AngleDownHeld = false;
        s.tick();
        QCOMPARE(angleText(planet.Angle), QStringLiteral("-1.00"));
        QCOMPARE(s.redraws, 1);
    }

    // ActivePlanet keeps its initial value here, so no planet is selected. No step is made,
    // AngleChanged stays unset and the release asks for nothing.
    void angleButtonsDoNothingForTheSun()
    {
        System s;
        s.add(30, 6400);
        s.flags.AngleUpHeld = true;
        QVERIFY(!s.tick().angleText);
        s.flags.AngleUpHeld = false;
        s.tick();
        QVERIFY(!s.flags.AngleChanged);
        QCOMPARE(s.redraws, 0);
        QCOMPARE(s.state.planet(1)->Angle.value(), 0.0L);
    }

    // Dropping the held buttons must not lose finishing work: the Changed flags stay, so the next
    // tick can still complete the steps already made.
    void clearHeldKeepsChangedFlags()
    {
        ProportionFlags flags;
        flags.TimeUpHeld = flags.AngleDownHeld = flags.OrbitScaleUpHeld = true;
        flags.RadiusScaleDownHeld = true;
        flags.RadiusScaleChanged = flags.AngleChanged = true;
        flags.clearHeld();
        QVERIFY(!flags.TimeUpHeld && !flags.AngleDownHeld && !flags.OrbitScaleUpHeld &&
                !flags.RadiusScaleDownHeld);
        QVERIFY(flags.RadiusScaleChanged && flags.AngleChanged);
    }
};

QTEST_MAIN(TestProportionAdjust)
#include "tst_proportionadjust.moc"
