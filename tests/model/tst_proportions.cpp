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
};

QTEST_MAIN(TestProportions)
#include "tst_proportions.moc"
