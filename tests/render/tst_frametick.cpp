// The frame tick as the main window runs it: the model's advance (pause, sun animation,
// clock, angle advance with its wrap, positions), then the scene composed from it.

#include "../support/modelfixtures.h"
#include "model/planetplace.h"
#include "render/scene.h"
#include "render/scenecomposer.h"
#include "renderfixtures.h"
#include "sim/clock.h"
#include "sim/frametick.h"

#include "model/systemops.h"
#include "platform/random.h"

#include <QtTest>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "../support/countallocations.h"

namespace
{

// Runs the frame tick without a window and checks both the numbers in the system state and the
// pixels composed from them. Plain coloured bitmaps stand in for the artwork, so a single pixel
// tells which sun frame or planet was drawn on top. Angles are held to the precision of a 6-byte
// real, often with no tolerance. The last tests repeat ticks with allocation counting switched on,
// after a first tick or composition has been done uncounted.
Bitmap filled(int w, int h, QRgb colour)
{
    Bitmap b(w, h);
    b.canvas().brush.color = colour;
    b.canvas().fillRect(Rect{0, 0, w, h});
    return b;
}

// Sun frame k is a square of blue k, so the scene tells which frame was drawn.
SceneBitmaps sceneBitmaps()
{
    SceneBitmaps scene;
    scene.Backdrop = filled(720, 348, rgb(0, 0, 200));
    scene.SceneBuffer = Bitmap(720, 348);
    // Frames are numbered from 1 to 8, matching SunFrame, so slot 0 is left unset.
    for (int k = 1; k <= 8; ++k)
        scene.SunFrames[k] = filled(70, 70, rgb(0, 0, k));
    return scene;
}

// One frame tick: the advance, and the scene composed when the model moved.
bool frame(SystemState &state, SceneBitmaps &scene)
{
    // A paused tick returns before composing, so the scene buffer keeps its last picture.
    if (!AdvanceFrame(state))
        return false;
    composeScene(scene, state);
    return true;
}

int drawnSunFrame(const SceneBitmaps &scene)
{
    // (360, 174) is the middle of the 720 x 348 scene, where the sun is drawn. The backdrop's blue
    // is 200, so a missing sun cannot pass for a frame from 1 to 8. No planet may cover this
    // point.
    return qBlue(scene.SceneBuffer.image().pixel(360, 174));
}

// The next 6-byte real above `value` (40-bit significand).
Extended nextReal48Above(Extended value)
{
    int exponent = 0;
    // frexp gives a fraction from 0.5 up to 1, so with 40 significant bits the last one is worth
    // 2^(exponent - 40). For 2pi the exponent is 3 and the spacing 2^-37, about 7.3e-12.
    std::frexp(value, &exponent);
    return Real48(value).value() + std::ldexp(1.0L, exponent - 40);
}

} // namespace

class TestFrameTick : public QObject
{
    Q_OBJECT

private slots:
    void pausedTickChangesNothing()
    {
        SceneBitmaps scene = sceneBitmaps();
        // A new state starts paused, which this test relies on; the others clear Paused
        // themselves.
        SystemState state;
        TPlanet &p = fixtures::add(state, fixtures::planet(30, 6400, PlanetTypes::Earth));
        PlanetPlace(p, state);
        composeScene(scene, state);
        // A deep copy, so that painting into the buffer later could not alter the picture compared
        // against.
        const QImage before = scene.SceneBuffer.image().copy();
        for (int i = 0; i < 5; ++i)
            QVERIFY(!frame(state, scene));
        QCOMPARE(state.SimYears, 0.0L);
        QCOMPARE(state.SunFrame, 1);
        QCOMPARE(state.SunFrameTicks, 1);
        QCOMPARE(p.Angle.value(), 0.0L);
        QCOMPARE(p.X, 405);
        QCOMPARE(scene.SceneBuffer.image(), before);
    }

    void sunFramesChangeEverySecondTick()
    {
        SceneBitmaps scene = sceneBitmaps();
        SystemState state;
        state.Paused = false;
        QList<int> drawn;
        for (int i = 0; i < 19; ++i) {
            QVERIFY(frame(state, scene));
            drawn << drawnSunFrame(scene);
            QVERIFY(state.SunFrameTicks == 1 || state.SunFrameTicks == 2);
        }
        // The tick counter starts at 1, so frame 1 shows for one tick at first and for two after
        // the wrap from 8.
        QCOMPARE(drawn, QList<int>({1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 1, 1, 2, 2}));
    }

    void clockRunsWithoutPlanets()
    {
        SceneBitmaps scene = sceneBitmaps();
        SystemState state;
        state.Paused = false;
        frame(state, scene);
        // Scaling by 1e7 compares seven decimals as whole numbers: one tick adds 0.2535047 years,
        // and two give 0.5070094.
        QCOMPARE(Round(state.SimYears * 1e7L), 2535047LL);
        frame(state, scene);
        QCOMPARE(Round(state.SimYears * 1e7L), 5070094LL);
    }

    void angleWrap_data()
    {
        QTest::addColumn<Extended>("angle");
        QTest::addColumn<Extended>("step");
        QTest::addColumn<Extended>("expected");
        QTest::addColumn<Extended>("tolerance");
        QTest::newRow("2pi + 0.5 becomes 0.5") << TwoPi + 0.5L << 0.0L << 0.5L << 1e-11L;
        // Several turns have to come off in one advance: 7pi less three full turns is pi, while a
        // single subtraction would leave 5pi.
        QTest::newRow("7pi becomes pi") << 7 * Pi << 0.0L << Pi << 1e-11L;
        // The wrap applies strictly above 2pi, so this row and the next keep the full turn,
        // exactly as a 6-byte real holds it.
        QTest::newRow("2pi is not wrapped") << TwoPi << 0.0L << Real48(TwoPi).value() << 0.0L;
        QTest::newRow("the step reaching 2pi is kept")
            << TwoPi - 1.0L << 1.0L << Real48(TwoPi).value() << 0.0L;
        // The smallest step above 2pi leaves a remainder of at most about 7.3e-12, inside the
        // tolerance of 1e-11.
        QTest::newRow("just above 2pi wraps to almost 0")
            << nextReal48Above(TwoPi) << 0.0L << 0.0L << 1e-11L;
        QTest::newRow("negative angles are not wrapped") << -10.0L << 0.25L << -9.75L << 0.0L;
        QTest::newRow("ordinary step") << 1.0L << 0.5L << 1.5L << 0.0L;
    }
    void angleWrap()
    {
        QFETCH(Extended, angle);
        QFETCH(Extended, step);
        QFETCH(Extended, expected);
        QFETCH(Extended, tolerance);
        TPlanet planet;
        planet.Angle = angle;
        planet.AngleStep = step;
        AdvanceAngle(planet);
        QVERIFY2(std::fabs(planet.Angle - expected) <= tolerance,
                 qPrintable(QString::number(double(planet.Angle.value()), 'g', 17)));
        // Rounding the result to a 6-byte real again must change nothing, which shows that no
        // extra precision survives in the stored angle.
        QVERIFY(planet.Angle.value() == Real48(planet.Angle.value()).value());
    }

    void largestRealBelowTwoPiIsKept()
    {
        TPlanet planet;
        planet.Angle = Real48(TwoPi);
        // Together these two checks prove that 2pi rounds down when stored and that the next real
        // is already past the limit, so the angle sits right at the edge of wrapping.
        QVERIFY(planet.Angle <= TwoPi);
        QVERIFY(nextReal48Above(planet.Angle) > TwoPi);
        const Extended kept = planet.Angle;
        AdvanceAngle(planet);
        QCOMPARE(planet.Angle.value(), kept);
        AdvanceAngle(planet); // still no step: stays
        QCOMPARE(planet.Angle.value(), kept);
    }

    void planetsMoveAndAreDrawnInOrder()
    {
        SceneBitmaps scene = sceneBitmaps();
        SystemState state;
        state.Paused = false;
        scene.Types = fixtures::typePictures();
        TPlanet &a = fixtures::add(state, fixtures::planet(30, 99900, PlanetTypes::Earth));
        TPlanet &b = fixtures::add(state, fixtures::planet(30, 99900, PlanetTypes::Mars));
        PlanetPlace(a, state);
        PlanetPlace(b, state);
        // Both planets get the same orbit and the same quarter turn, so they land on the same spot
        // and the drawing order decides which one is seen.
        a.AngleStep = Pi / 2;
        b.AngleStep = Pi / 2;
        frame(state, scene);
        QCOMPARE(a.Angle.value(), Real48(Pi / 2).value());
        QCOMPARE(a.X, positionRule(a.Angle, a.ScreenOrbit).x);
        QCOMPARE(a.Y, positionRule(a.Angle, a.ScreenOrbit).y);
        // Screen y grows downwards, so a quarter turn from angle 0 puts the planet below the
        // centre line at 174.
        QVERIFY(a.Y > 174);
        const QRgb centre = scene.SceneBuffer.image().pixel(a.X, a.Y);
        // Red is the type tag all over the body, so the check does not depend on which point of
        // the picture lands here.
        QCOMPARE(qRed(centre), 30); // planet 2 (Mars, tag 30) covers planet 1
        QCOMPARE(drawnSunFrame(scene), 1);
    }

    void aRunningTickAllocatesNothing()
    {
        Random::setSeed(1);
        SceneBitmaps scene = sceneBitmaps();
        SystemState state;
        scene.Types = fixtures::typePictures();
        // Appends until the call refuses, so the tick is measured with as many planets as the
        // state accepts.
        while (AppendNewPlanet(state))
            ;
        state.Paused = false;
        // One tick runs before counting starts, so set-up done on first use is not charged to the
        // running tick.
        frame(state, scene);

        if (!ORBIVEX_COUNTS_ALLOCATIONS)
            QSKIP("allocations are not counted under AddressSanitizer");
        allocations = 0;
        countAllocations = true;
        for (int i = 0; i < 40; ++i)
            frame(state, scene);
        // Counting stops before the checks, since the test macros may allocate themselves.
        countAllocations = false;
        QCOMPARE(allocations, 0);
        // With the uncounted tick this is tick 41. Frame k first shows on ticks 2k - 2 and 2k - 1,
        // so tick 41 is the 21st step, and 21 less two rounds of 8 is 5.
        QCOMPARE(state.SunFrame, 5);
    }

    // The clock as the window's tick reads it: the fields cut from a fixed buffer and
    // compared with the ones shown, with no text built for them.
    void theClockFieldsAllocateNothing()
    {
        SystemState state;
        state.Paused = false;
        AdvanceFrame(state);
        // These are views that own no text; each is pointed at its row in kept, which gives a
        // field room for four characters.
        QLatin1String shown[5];
        char kept[5][4] = {};
        if (!ORBIVEX_COUNTS_ALLOCATIONS)
            QSKIP("allocations are not counted under AddressSanitizer");
        allocations = 0;
        int changed = 0;
        countAllocations = true;
        for (int i = 0; i < 40; ++i) {
            AdvanceFrame(state);
            const ClockDigits digits(state.SimYears);
            for (std::size_t f = 0; f < 5; ++f) {
                const QLatin1String field = digits.field(f);
                if (field != shown[f]) {
                    ++changed;
                    // The field is a view into digits, which ends with this pass of the loop, so
                    // its characters are copied out before the next tick compares against them.
                    std::memcpy(kept[f], field.data(), std::size_t(field.size()));
                    shown[f] = QLatin1String(kept[f], field.size());
                }
            }
        }
        countAllocations = false;
        QCOMPARE(allocations, 0);
        // Shows that the copying branch really ran while counting; the empty start values alone
        // make all five fields change on the first pass.
        QVERIFY(changed >= 40);
        const std::array<QString, 5> fields = ClockFieldsFor(state.SimYears);
        for (std::size_t f = 0; f < 5; ++f)
            QCOMPARE(QString(shown[f]), fields[f]);
    }

    // The window's frame: the advance, then only the changed places composed.
    void composingTheChangesAllocatesNothing()
    {
        Random::setSeed(2);
        SceneBitmaps scene = sceneBitmaps();
        SystemState state;
        scene.Types = fixtures::typePictures();
        while (AppendNewPlanet(state))
            ;
        state.Paused = false;
        SceneComposer composer;
        AdvanceFrame(state);
        composer.composeChanges(scene, state);
        // The first composition has nothing earlier to build on and draws the whole scene; it
        // stays outside the count.
        QVERIFY(composer.wasWhole());

        if (!ORBIVEX_COUNTS_ALLOCATIONS)
            QSKIP("allocations are not counted under AddressSanitizer");
        allocations = 0;
        int partial = 0;
        countAllocations = true;
        for (int i = 0; i < 40; ++i) {
            AdvanceFrame(state);
            composer.composeChanges(scene, state);
            partial += composer.wasWhole() ? 0 : 1;
        }
        countAllocations = false;
        QCOMPARE(allocations, 0);
        // Every counted tick must take the partial path, or the zero above would say nothing about
        // it.
        QCOMPARE(partial, 40);
        SceneBitmaps expected = scene;
        composeScene(expected, state);
        // A full composition of the same state must match pixel for pixel, so 40 partial updates
        // in a row have left no stale remains.
        QCOMPARE(scene.SceneBuffer.image(), expected.SceneBuffer.image());
    }
};

QTEST_MAIN(TestFrameTick)
#include "tst_frametick.moc"
