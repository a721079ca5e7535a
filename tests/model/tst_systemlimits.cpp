// The ranges a system's values may take: inside them every rule and button works without
// overflow, and nothing the program's own operations make falls outside them.

#include "../support/modelfixtures.h"
#include "model/planetplace.h"
#include "model/propertyadjust.h"
#include "model/proportionadjust.h"
#include "model/proportions.h"
#include "model/systemlimits.h"
#include "model/systemops.h"
#include "platform/exceptions.h"
#include "platform/random.h"

#include <QtTest>
#include <functional>

namespace Limits = SystemLimits;

namespace
{

// Whether every value of a system lies in its range.
QString outsideLimits(const SystemState &state)
{
    // Gives an empty text for a value inside its range and otherwise its name and amount, so the
    // pieces can simply be joined: the sum stays empty exactly when nothing is out of range.
    const auto real = [](const char *what, Extended value, const Limits::Range &range) {
        return range.holds(value) ? QString()
                                  : QStringLiteral("%1 %2").arg(what, generalText(value));
    };
    QString found = real("years", state.SimYears, Limits::SimYears) +
                    real("sun radius", state.Sun.Radius, Limits::SunRadius) +
                    real("sun mass", state.Sun.Mass, Limits::SunMass) +
                    real("orbit scale", state.OrbitScale, Limits::OrbitScale) +
                    real("radius scale", state.RadiusScale, Limits::RadiusScale);
    // The time step is a whole number with a separate lowest and highest value, so it is compared
    // directly instead of through a Range. Both ends count as inside.
    if (state.TimeStep < Limits::MinTimeStep || state.TimeStep > Limits::MaxTimeStep)
        found += QStringLiteral("time step %1").arg(state.TimeStep);
    // Planets are numbered from 1, so the loop runs up to and including PlanetCount.
    for (int i = 1; i <= state.PlanetCount; ++i) {
        const TPlanet &p = *state.planet(i);
        found += real("radius", p.Radius, Limits::PlanetRadius) +
                 real("mass", p.Mass, Limits::PlanetMass) + real("orbit", p.Orbit, Limits::Orbit) +
                 real("year", p.Year, Limits::Year) + real("angle", p.Angle, Limits::Angle);
        if (p.Speed < Limits::MinSpeed || p.Speed > Limits::MaxSpeed)
            found += QStringLiteral("speed %1").arg(p.Speed);
        // A sprite's side is twice the screen radius (render/sprites.h).
        if (p.ScreenRadius > Limits::MaxScreenRadius)
            found += QStringLiteral("sprite %1").arg(2 * p.ScreenRadius);
    }
    return found;
}

// Keeps a system together with the flags of the proportion buttons. The panel's buttons are flags
// inside the state, while those of the proportions are passed to ProportionsTick separately, which
// is why there are two hold helpers.
struct Holder {
    SystemState state;
    ProportionFlags flags;

    // Holds a button for `ticks` ticks of its timer, then releases it and lets the
    // finishing work run.
    void holdPanel(bool SystemState::*flag, int ticks)
    {
        // The pointer to member lets one helper press whichever button the caller names.
        state.*flag = true;
        for (int i = 0; i < ticks; ++i)
            AdjustProperties(state);
        // The flag is lowered before one more call, because the release can be noticed only when
        // the function runs again. Holding for 5 ticks therefore makes 6 calls.
        state.*flag = false;
        AdjustProperties(state);
    }
    void holdProportion(bool ProportionFlags::*flag, int ticks)
    {
        // Works as holdPanel does, but sets the flag outside the state and gives ProportionsTick
        // an empty third argument.
        flags.*flag = true;
        for (int i = 0; i < ticks; ++i)
            ProportionsTick(state, flags, {});
        flags.*flag = false;
        ProportionsTick(state, flags, {});
    }
};

using Steps = std::function<void(Holder &)>;

} // namespace

// Lets a test table store a Steps value in a column and fetch it back. The macro has to stand
// outside any namespace and before the first addColumn that uses the type.
Q_DECLARE_METATYPE(Steps)

class TestSystemLimits : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Runs before each row as well as each plain test. The fixed seed gives the rows of a
        // table the same planets to start from, so a failure can be repeated by running that row
        // alone.
        setDecimalSeparator(QLatin1Char('.'));
        Random::setSeed(4711);
    }

    // Every button held to its end, from planets made the way the program makes them: the
    // system stays inside the ranges, so a file saved from it loads again.
    void buttonsStayInsideTheLimits_data()
    {
        // Each row stores a function instead of numbers. Nothing is pressed here: the test calls
        // the function later with a Holder it has filled with planets.
        QTest::addColumn<Steps>("steps");
        const int Long = 4000; // ticks: far beyond every button's own bound
        // The orbit grows with the sun's mass and shrinks with the square of the speed, so a light
        // sun with fast planets drives orbits and years towards their low ends.
        QTest::newRow("sun mass down, then speeds up")
            << Steps([=](Holder &h) {
                   // No planet has been picked yet, so the mass button works on the sun. This has
                   // to come before the loop, which picks the planets one after another.
                   h.holdPanel(&SystemState::MassDownHeld, Long);
                   for (int i = 1; i <= h.state.PlanetCount; ++i) {
                       h.state.ActivePlanet = i;
                       h.holdPanel(&SystemState::SpeedUpHeld, Long);
                   }
               });
        // The opposite extreme: a heavy sun and slow planets give the widest orbits and the
        // longest years. Going from speed 30 to speed 4 alone widens an orbit (30 / 4)² = 56.25
        // times.
        QTest::newRow("sun mass up, then speeds down")
            << Steps([=](Holder &h) {
                   h.holdPanel(&SystemState::MassUpHeld, Long);
                   for (int i = 1; i <= h.state.PlanetCount; ++i) {
                       h.state.ActivePlanet = i;
                       h.holdPanel(&SystemState::SpeedDownHeld, Long);
                   }
               });
        QTest::newRow("radii and masses up, radius scale up")
            << Steps([=](Holder &h) {
                   for (int i = 1; i <= h.state.PlanetCount; ++i) {
                       h.state.ActivePlanet = i;
                       h.holdPanel(&SystemState::RadiusUpHeld, Long);
                       h.holdPanel(&SystemState::MassUpHeld, Long);
                   }
                   // Back to no planet, so that the next button changes the sun's radius and not
                   // that of the last planet in the loop.
                   h.state.ActivePlanet = 0;
                   h.holdPanel(&SystemState::RadiusUpHeld, Long);
                   // The scale is raised last, when the radii are already at their largest. That
                   // is the hardest case for the limit on the screen radius.
                   h.holdProportion(&ProportionFlags::RadiusScaleUpHeld, Long);
               });
        // The same order as the row above, towards the low ends: planets first, then the sun, then
        // the scale that applies to them all.
        QTest::newRow("radii and masses down, radius scale down")
            << Steps([=](Holder &h) {
                   for (int i = 1; i <= h.state.PlanetCount; ++i) {
                       h.state.ActivePlanet = i;
                       h.holdPanel(&SystemState::RadiusDownHeld, Long);
                       h.holdPanel(&SystemState::MassDownHeld, Long);
                   }
                   h.state.ActivePlanet = 0;
                   h.holdPanel(&SystemState::RadiusDownHeld, Long);
                   h.holdProportion(&ProportionFlags::RadiusScaleDownHeld, Long);
               });
        QTest::newRow("range and time step down, angle down")
            << Steps([=](Holder &h) {
                   h.holdProportion(&ProportionFlags::OrbitScaleDownHeld, Long);
                   h.holdProportion(&ProportionFlags::TimeDownHeld, Long);
                   h.state.ActivePlanet = 1;
                   // An hour in 72000 ticks means 20 ticks a second. The angle is held eighteen
                   // times as long as the other buttons.
                   h.holdProportion(&ProportionFlags::AngleDownHeld, 72000); // an hour
               });
        // The range goes down first so that the way up starts from the far end and crosses the
        // whole span, not just the part above the starting scale.
        QTest::newRow("range down and up again, time step up, angle up")
            << Steps([=](Holder &h) {
                   h.holdProportion(&ProportionFlags::OrbitScaleDownHeld, Long);
                   h.holdProportion(&ProportionFlags::OrbitScaleUpHeld, Long);
                   h.holdProportion(&ProportionFlags::TimeUpHeld, Long);
                   h.state.ActivePlanet = 1;
                   h.holdProportion(&ProportionFlags::AngleUpHeld, 72000);
               });
    }

    void buttonsStayInsideTheLimits()
    {
        QFETCH(Steps, steps);
        Holder h;
        // Twenty planets with random properties are well below MaxPlanets, so none of these
        // additions may be refused.
        for (int i = 0; i < 20; ++i)
            QVERIFY(AppendNewPlanet(h.state));
        // Checked before any button is pressed, so that a planet created outside the ranges is not
        // blamed on the buttons. Comparing texts instead of a bool makes a failure print the
        // values at fault.
        QCOMPARE(outsideLimits(h.state), QString());
        steps(h);
        QCOMPARE(outsideLimits(h.state), QString());
    }

    // The corners of the ranges: every planet that can be loaded or made there is placed,
    // moved and redrawn by the rules without an overflow, and its sprite keeps to the limit.
    void rulesWorkAtEveryCorner()
    {
        // Each array holds the two ends of one range. The loops below combine them freely,
        // including combinations that the buttons would hardly reach but a loaded file may
        // contain.
        const Extended masses[] = {Limits::SunMass.low, Limits::SunMass.high};
        const int speeds[] = {Limits::MinSpeed, Limits::MaxSpeed};
        const Extended orbits[] = {Limits::Orbit.low, Limits::Orbit.high};
        const Extended orbitScales[] = {Limits::OrbitScale.low, Limits::OrbitScale.high};
        const Extended radiusScales[] = {Limits::RadiusScale.low, Limits::RadiusScale.high};
        const int timeSteps[] = {Limits::MinTimeStep, Limits::MaxTimeStep};
        const Extended radii[] = {Limits::PlanetRadius.low, Limits::PlanetRadius.high};
        const Extended angles[] = {Limits::Angle.low, Limits::Angle.high};
        int corners = 0;
        for (Extended mass : masses)
            for (int speed : speeds)
                for (Extended orbit : orbits)
                    for (Extended orbitScale : orbitScales)
                        for (Extended radiusScale : radiusScales)
                            for (int timeStep : timeSteps)
                                for (Extended radius : radii)
                                    for (Extended angle : angles) {
                                        // A new system for each corner, as the body adds a second
                                        // planet and changes the first one.
                                        SystemState state;
                                        // The sun, the scales and the time step are set before the
                                        // planet is placed, because placing works from them.
                                        state.Sun.Mass = mass;
                                        state.OrbitScale = orbitScale;
                                        state.RadiusScale = radiusScale;
                                        state.TimeStep = timeStep;
                                        TPlanet &p = fixtures::add(
                                            state, fixtures::planet(speed, radius,
                                                                    PlanetTypes::Mars, mass));
                                        // Orbit and angle are written over what the fixture gave.
                                        // Otherwise the orbit would follow from mass and speed,
                                        // and a corner such as the widest orbit at the highest
                                        // speed would never be tried.
                                        p.Orbit = orbit;
                                        p.Angle = angle;
                                        // Built ahead of the try block because both the catch and
                                        // the check after it need to name the corner.
                                        const QString where =
                                            QStringLiteral("mass %1 speed %2 orbit %3 scales %4 "
                                                           "%5 step %6 radius %7 angle %8")
                                                .arg(generalText(mass))
                                                .arg(speed)
                                                .arg(generalText(orbit), generalText(orbitScale),
                                                     generalText(radiusScale))
                                                .arg(timeStep)
                                                .arg(generalText(radius), generalText(angle));
                                        // The rules report an overflow by throwing. Catching it
                                        // here turns a bare exception into a failure that tells
                                        // which of the corners caused it.
                                        try {
                                            // Placing comes first since the tick below adds the
                                            // planet's AngleStep, which is zero in a newly made
                                            // planet until it has been placed.
                                            PlanetPlace(p, state);
                                            // A running tick, then the orbit by the rule.
                                            p.Angle = p.Angle + p.AngleStep;
                                            UpdatePosition(p);
                                            // Replaces the orbit set by hand with the one the rule
                                            // gives for this mass and speed. The planet is then
                                            // placed again, so both orbits have gone through the
                                            // screen calculation.
                                            RederiveOrbit(p, state);
                                            PlanetPlace(p, state);
                                            // A planet with random properties must also fit under
                                            // this sun and these scales. The reference p is read
                                            // again afterwards, so adding a planet must leave the
                                            // existing one where it is.
                                            QVERIFY(AppendNewPlanet(state));
                                        } catch (const Exception &e) {
                                            QFAIL(qPrintable(where + ": " + e.message()));
                                        }
                                        QVERIFY2(p.ScreenRadius <= Limits::MaxScreenRadius,
                                                 qPrintable(where));
                                        ++corners;
                                    }
        // Eight values with two choices each make 2^8 = 256 corners. The count fails if an array
        // loses an entry or a loop is skipped.
        QCOMPARE(corners, 256);
    }

    // Wherever a sprite's size is set, it keeps to the limit, whatever scale the system holds
    // (the sprite drawn from it: tests/render/tst_sprites.cpp).
    void spritesKeepToTheLimitWhereverBuilt_data()
    {
        QTest::addColumn<Extended>("radiusScale");
        QTest::newRow("scale 20") << 20.0L;
        QTest::newRow("scale 1000") << 1000.0L;
        // A radius multiplied by this scale is far beyond what an int can hold, so the limit has
        // to be applied before the size is turned into whole pixels.
        QTest::newRow("scale 1E30") << 1e30L;
    }

    void spritesKeepToTheLimitWhereverBuilt()
    {
        QFETCH(Extended, radiusScale);
        // The side of the largest sprite, twice the largest screen radius. The checks ask for
        // exactly this size, which shows that the limit was reached and not merely respected.
        const int Largest = 2 * Limits::MaxScreenRadius;
        Holder h;
        // Set before the planet is added, because adding it also works out its screen radius.
        h.state.RadiusScale = radiusScale;
        // A new planet.
        TPlanet *made = AppendNewPlanet(h.state);
        QVERIFY(made);
        QCOMPARE(2 * made->ScreenRadius, Largest);
        // A radius change.
        h.state.ActivePlanet = 1;
        // Writing the radius does not touch the screen radius by itself; the button held below
        // makes the program work it out again.
        made->Radius = 50000;
        h.holdPanel(&SystemState::RadiusUpHeld, 5);
        QCOMPARE(made->ScreenRadius, Limits::MaxScreenRadius);
        QCOMPARE(2 * made->ScreenRadius, Largest);
        // A scale change.
        h.state.RadiusScale = 0.5L;
        // Shrinks the sprite below the limit first. Without this the last check could pass on the
        // size left over from before.
        PlanetPlace(*made, h.state);
        QVERIFY(2 * made->ScreenRadius < Largest);
        h.state.RadiusScale = radiusScale;
        // Raises the mark for a changed scale by hand, with no button held, so the single tick
        // below has just the resizing to do.
        h.flags.RadiusScaleChanged = true;
        ProportionsTick(h.state, h.flags, {});
        QCOMPARE(2 * made->ScreenRadius, Largest);
    }

    // A time step from a file that lies between the buttons' steps: the down button stops at
    // the smallest step they know instead of running the clock backwards.
    void timeStepDownNeverReachesZero_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        // The button takes off 1577880 at a time: 8000000 - 5 × 1577880 = 110600, the smallest
        // step in its own series.
        QTest::newRow("the buttons' own steps") << 8000000 << 110600;
        // A full step down from here would give -577880, so the value is set to 110600 instead.
        QTest::newRow("one million") << 1000000 << 110600;
        // Subtracting one step would give exactly zero, which would stop the clock, so this too
        // ends at 110600.
        QTest::newRow("one step exactly") << 1577880 << 110600;
        QTest::newRow("just above the lower test") << 126231 << 110600;
        // After 190 steps 202800 is left, still too much to stop at, and the next step would go
        // below zero. It therefore ends at 110600 on the 191st.
        QTest::newRow("off the steps, high") << 300000000 << 110600;
        // Five steps lead to 110601, which is already low enough to stop. The odd second stays, as
        // the value is not pulled to 110600.
        QTest::newRow("one second off the steps") << 8000001 << 110601;
        // A value that starts this low is left alone; the down button must not raise it to 110600.
        QTest::newRow("below the lower test") << 100000 << 100000;
    }

    void timeStepDownNeverReachesZero()
    {
        QFETCH(int, start);
        QFETCH(int, end);
        Holder h;
        h.state.TimeStep = start;
        h.flags.TimeDownHeld = true;
        int lowest = start;
        // The longest row needs 191 steps, so 400 ticks leave plenty during which the button is
        // held at its end and must change nothing more.
        for (int i = 0; i < 400; ++i) {
            ProportionsTick(h.state, h.flags, {});
            // The minimum is taken at each tick, because a dip to zero or below that is put right
            // one tick later would not show in the final value.
            lowest = std::min(lowest, h.state.TimeStep);
        }
        QVERIFY(lowest > 0);
        QCOMPARE(h.state.TimeStep, end);
    }
};

QTEST_GUILESS_MAIN(TestSystemLimits)
#include "tst_systemlimits.moc"
