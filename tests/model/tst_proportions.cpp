// The values and texts of the Proportions window.

#include "model/proportions.h"
#include "model/rules.h"
#include "model/systemstate.h"

#include <QtTest>

using namespace Proportions;

class TestProportions : public QObject
{
    Q_OBJECT

private slots:
    void init() { setDecimalSeparator(QLatin1Char('.')); }

    void initialSystemTexts()
    {
        const SystemState state;
        QCOMPARE(timeStepText(state.TimeStep), QStringLiteral("0.254 лет"));
        QCOMPARE(radiusScaleText(state.RadiusScale), QStringLiteral("25 пикселов"));
        QCOMPARE(visibleRangeText(state.OrbitScale), QStringLiteral("8283 км*E6"));
        QCOMPARE(rangeMarkerX(state.OrbitScale), 361);
        QCOMPARE(radiusPreviewRadius(state.RadiusScale), 6); // Round(5.5) goes to the even 6
        QCOMPARE(clockClipName(state.TimeStep), QStringLiteral("Movie\\clock1.avi"));
    }

    void initialOrbitScaleIsStoredAsASixByteReal()
    {
        const SystemState state;
        QCOMPARE(Round(state.OrbitScale * 1e17L), 3802969938425349LL);
        QVERIFY(visibleRange(state.OrbitScale) > RangeUpperTest);
    }

    void timeTextUsesTheSeparator()
    {
        setDecimalSeparator(QLatin1Char(','));
        QCOMPARE(timeStepText(315686600), QStringLiteral("10,004 лет"));
    }

    void clockClip_data()
    {
        QTest::addColumn<int>("timeStep");
        QTest::addColumn<QString>("clip");
        QTest::newRow("five years exactly") << 157788000 << QStringLiteral("Movie\\clock1.avi");
        QTest::newRow("above five years") << 157788001 << QStringLiteral("Movie\\clock2.avi");
        QTest::newRow("smallest step") << 110600 << QStringLiteral("Movie\\clock1.avi");
    }
    void clockClip()
    {
        QFETCH(int, timeStep);
        QFETCH(QString, clip);
        QCOMPARE(clockClipName(timeStep), clip);
    }

    void radiusPreview_data()
    {
        QTest::addColumn<Extended>("scale");
        QTest::addColumn<int>("radius");
        QTest::newRow("1.00 fills the preview") << 1.0L << 22;
        QTest::newRow("0.05 gives a 2 x 2 Earth") << 0.05L << 1;
    }
    void radiusPreview()
    {
        QFETCH(Extended, scale);
        QFETCH(int, radius);
        QCOMPARE(radiusPreviewRadius(Real48(scale)), radius);
    }

    void angleTexts_data()
    {
        QTest::addColumn<Extended>("angle");
        QTest::addColumn<QString>("text");
        QTest::newRow("1.5 rad") << 1.5L << QStringLiteral("85.94");
        QTest::newRow("0.001 rad") << 0.001L << QStringLiteral("0.06");
        QTest::newRow("one turn") << TwoPi << QStringLiteral("360.00");
        QTest::newRow("five significant digits")
            << 1234.567L * Pi / 180.0L << QStringLiteral("1234.60");
        QTest::newRow("negative") << -Pi / 2.0L << QStringLiteral("-90.00");
    }
    void angleTexts()
    {
        QFETCH(Extended, angle);
        QFETCH(QString, text);
        QCOMPARE(angleText(angle), text);
    }

    // Zoom to fit: the smallest range on the arrows' steps from the present one at which the
    // planet stays inside the scene all round its orbit. A planet of 20 000 km at 1000 million
    // km, drawn 5 pixels in radius, needs 174 - 5 pixels above and below the centre for its
    // orbit of 40 + 315000 / range pixels: a range of at least 2432.7.
    void zoomToFit_data()
    {
        QTest::addColumn<double>("startRange");
        QTest::addColumn<double>("orbit"); // millions of km
        QTest::addColumn<int>("shown");
        QTest::newRow("in from the start") << 8283.0 << 1000.0 << 2483;
        QTest::newRow("out from close up") << 583.0 << 1000.0 << 2483;
        QTest::newRow("already the smallest") << 2483.0 << 1000.0 << 2483;
        QTest::newRow("off the start's steps") << 1000.0 << 1000.0 << 2500;
        // As far as the up arrow goes from 583: its test comes before the step, and the value
        // stored for 8283 on this way lies just below the bound.
        QTest::newRow("an orbit too wide for any range") << 583.0 << 20000.0 << 8383;
        QTest::newRow("a small orbit: as close as the arrows go") << 8283.0 << 10.0 << 83;
    }
    void zoomToFit()
    {
        QFETCH(double, startRange);
        QFETCH(double, orbit);
        QFETCH(int, shown);
        SystemState state;
        auto planet = std::make_unique<TPlanet>();
        planet->Orbit = Extended(orbit) * 1e6L;
        planet->Radius = 20000.0L;
        state.Planets[1] = std::move(planet);
        state.PlanetCount = 1;
        if (startRange != 8283.0)
            state.OrbitScale = 315.0L / Extended(startRange);
        const Real48 fitted = zoomToFitScale(state);
        QCOMPARE(int(Round(visibleRange(fitted))), shown);
        QVERIFY(orbitsFitScene(state, fitted) || !rangeCanStep(fitted, Step::Up));
        // On the arrows' steps from where it started.
        Real48 walked = state.OrbitScale;
        const Step towards = visibleRange(fitted) < visibleRange(walked) ? Step::Down : Step::Up;
        while (walked.value() != fitted.value() && rangeCanStep(walked, towards))
            walked = rangeStepped(walked, towards);
        QCOMPARE(walked.value(), fitted.value());
    }

    void zoomToFitWithoutPlanetsKeepsTheRange()
    {
        SystemState state;
        state.OrbitScale = 315.0L / 1234.0L;
        QCOMPARE(zoomToFitScale(state).value(), state.OrbitScale.value());
    }
};

QTEST_MAIN(TestProportions)
#include "tst_proportions.moc"
