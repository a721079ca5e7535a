// The derived-quantity rules on worked values: orbit, year, angle step, screen orbit,
// screen radius, position and clock.

#include "model/rules.h"
#include "platform/numbers.h"

#include <QtTest>
#include <cmath>

namespace
{

// Whether c is the extended value nearest to the exact quantity `exact`.
bool isNearest(Extended c, __float128 exact)
{
    // The value is widened before the subtraction, so the difference is not rounded to extended
    // precision, which would hide errors smaller than one unit.
    const auto distance = [exact](Extended v) {
        const __float128 d = static_cast<__float128>(v) - exact;
        return d < 0 ? -d : d;
    };
    // Being no farther away than either neighbour is enough, because every other extended value
    // lies beyond those two. An exact tie counts as nearest.
    return distance(c) <= distance(std::nextafter(c, -HUGE_VALL)) &&
           distance(c) <= distance(std::nextafter(c, HUGE_VALL));
}

} // namespace

// Expected values are mostly scaled and passed to Round, which fixes the number of digits
// compared. Where the exact bits matter, the test compares the stored values directly.
class TestRules : public QObject
{
    Q_OBJECT

private slots:
    void init() { setDecimalSeparator(QLatin1Char('.')); }

    void reciprocalsAreTheNearestExtendedValues()
    {
        // The cast makes this a 128-bit division; 1 / 3600 in integers would be 0.
        QVERIFY(isNearest(OneOverHour, static_cast<__float128>(1) / 3600));
        QVERIFY(isNearest(OneOverDay, static_cast<__float128>(1) / 24));
        // 365.25 is exact in binary, so widening the literal adds no error.
        QVERIFY(
            isNearest(OneOverYear, static_cast<__float128>(1) / static_cast<__float128>(365.25L)));
    }

    // The orbit is 6.67E-11 * 1.9E30 / 30000^2 metres, or 140811111.1 km. Its circumference at 30
    // km/s takes about 29491410 seconds, which is 0.93453 of a year of 31557600 seconds.
    void orbitAndYearOfTheWorkedExample()
    {
        const Extended orbit = orbitRule(1.9e30L, 30);
        QCOMPARE(Round(orbit * 10.0L), 1408111111LL);
        const Real48 year = yearRule(orbit, 30);
        QCOMPARE(Round(year * 100000.0L), 93453LL);
        QCOMPARE(generalText(year), QStringLiteral("0.934526394509703"));
    }

    void orbitAtTheSpeedLimits_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<Extended>("unit");
        QTest::addColumn<qlonglong>("units");
        QTest::newRow("4 km/s: about 7.92e9 km") << 4 << 1e7L << 792LL;
        QTest::newRow("53 km/s: about 4.51e7 km") << 53 << 1e5L << 451LL;
    }
    // The orbit goes with the inverse square of the speed: 140811111 * 900 / 16 is about 7.92E9
    // km. Dividing by unit leaves three digits to compare.
    void orbitAtTheSpeedLimits()
    {
        QFETCH(int, speed);
        QFETCH(Extended, unit);
        QFETCH(qlonglong, units);
        QCOMPARE(Round(orbitRule(1.9e30L, speed) / unit), units);
    }

    void orbitShrinksWithTheSunsMass()
    {
        QVERIFY(orbitRule(1e29L, 30) < orbitRule(1.9e30L, 30));
        // The orbit is proportional to the mass, so doubling it must double the orbit, here to
        // three decimals.
        QCOMPARE(Round(orbitRule(2e30L, 30) / orbitRule(1e30L, 30) * 1000.0L), 2000LL);
    }

    // 53 * 315686600 is 16731389800, far beyond a 32-bit integer. Wrapped to 32 bits it would be
    // -448479384, so the product has to be formed in a wider type.
    void angleStepUsesTheExactIntegerProduct()
    {
        const Extended orbit = orbitRule(1.9e30L, 53);
        const Real48 step = angleStepRule(53, 315686600, orbit);
        QVERIFY(step > 0.0L);
        QCOMPARE(step.value(), Real48(16731389800.0L / orbit).value());
    }

    void angleStepOfTheWorkedExample()
    {
        // 30 * 8000000 / 140811111.1 is 1.7044 radians for one step.
        QCOMPARE(Round(angleStepRule(30, 8000000, 140811111.1L) * 10000.0L), 17044LL);
    }

    void screenOrbitOfTheWorkedExample()
    {
        const Real48 scale = 315.0L / 8283.0L;
        QCOMPARE(Round(screenOrbitRule(scale, 140811111.1L) * 1000.0L), 5355LL);
    }

    void screenRadius_data()
    {
        QTest::addColumn<Extended>("scale");
        QTest::addColumn<Extended>("radius");
        QTest::addColumn<int>("expected");
        // 0.25 * 2000 / 1000 is 0.5, which rounds to the even 0, and a radius of 0 is replaced by
        // 2.
        QTest::newRow("2000 km: 0 becomes 2") << 0.25L << 2000.0L << 2;
        // An exact 1.5 would round to the even 2. The expected 1 therefore depends on how the rule
        // orders its arithmetic, and an equivalent formula may fail here.
        QTest::newRow("6000 km: just below 1.5") << 0.25L << 6000.0L << 1;
        QTest::newRow("3000 km: 0.75") << 0.25L << 3000.0L << 1;
        QTest::newRow("500 km: 0.125") << 0.25L << 500.0L << 2;
        QTest::newRow("6400 km: 1.6") << 0.25L << 6400.0L << 2;
        QTest::newRow("99900 km: 24.975") << 0.25L << 99900.0L << 25;
        QTest::newRow("100000 km at scale 1") << 1.0L << 100000.0L << 100;
    }
    void screenRadius()
    {
        QFETCH(Extended, scale);
        QFETCH(Extended, radius);
        QFETCH(int, expected);
        QCOMPARE(screenRadiusRule(Real48(scale), radius), expected);
    }

    void position_data()
    {
        QTest::addColumn<Extended>("angle");
        QTest::addColumn<Extended>("screenOrbit");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::newRow("worked example") << 0.0L << 5.355L << 405 << 174;
        // With the offset of 40 the distance is 0.5, so x is 360.5. The next row gives 361.5, and
        // together they tell rounding to even from rounding always up or down.
        QTest::newRow("x tie 360.5 goes to even") << 0.0L << -39.5L << 360 << 174;
        QTest::newRow("x tie 361.5 goes to even") << 0.0L << -38.5L << 362 << 174;
        QTest::newRow("quarter turn is below the sun") << Pi / 2 << 60.0L << 360 << 274;
        QTest::newRow("half turn is left of the sun") << Pi << 60.0L << 260 << 174;
        // 1E30 does not fit an int, so the distance must be limited before the conversion. The
        // sign is kept.
        QTest::newRow("an orbit far beyond the scene stays far outside")
            << 0.0L << 1.0e30L << 1000000000 << 174;
        QTest::newRow("and on the other side") << 0.0L << -1.0e30L << -1000000000 << 174;
    }
    void position()
    {
        QFETCH(Extended, angle);
        QFETCH(Extended, screenOrbit);
        QFETCH(int, x);
        QFETCH(int, y);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(positionRule(angle, screenOrbit), (ScreenPoint{x, y}));
    }

    // The fast sine and cosine lands every planet on the pixel the library's functions give,
    // over whole turns, on near and far orbits, and for angles beyond the fast path's range.
    void positionAgreesWithTheLibrary()
    {
        const auto expected = [](Extended angle, Extended screenOrbit) {
            const Extended distance = screenOrbit + OrbitOffset;
            // llrint rounds ties to even in the default rounding mode, as Round does, so both
            // sides treat half pixels alike.
            return ScreenPoint{int(std::llrint(cosl(angle) * distance + OrbitCentreX)),
                               int(std::llrint(sinl(angle) * distance + OrbitCentreY))};
        };
        int checked = 0;
        for (const Extended orbit : {0.0L, 3.25L, 57.0L, 333.3L, 4096.5L}) {
            // Both ends are included, so each orbit is checked at 100001 angles from 0 to a full
            // turn.
            for (int step = 0; step <= 100000; ++step) {
                const Extended angle = TwoPi * step / 100000;
                const ScreenPoint got = positionRule(angle, orbit);
                const ScreenPoint want = expected(angle, orbit);
                if (got.x != want.x || got.y != want.y)
                    QFAIL(qPrintable(QStringLiteral("angle %1, orbit %2")
                                         .arg(double(angle), 0, 'g', 19)
                                         .arg(double(orbit))));
                ++checked;
            }
        }
        for (const Extended angle : {0x1p62L, 1.0e20L, -3.0e25L}) {
            QCOMPARE(positionRule(angle, 100.0L), expected(angle, 100.0L));
            ++checked;
        }
        // Proves that no loop was cut short: 500005 angles on the orbits and 3 large ones.
        QCOMPARE(checked, 5 * 100001 + 3);
    }

    void clockAdvancesByOneTimeStep()
    {
        // 8000000 / 31557600 is 0.2535047 years.
        QCOMPARE(Round(clockRule(0.0L, 8000000) * 1e7L), 2535047LL);
        const Extended start = 12.0L;
        // Compared without rounding, so the clock must add the very value that timeStepYears
        // returns.
        QCOMPARE(clockRule(start, 8000000), start + timeStepYears(8000000));
        QCOMPARE(Round(timeStepYears(315576000) * 1000.0L), 10000LL);
    }
};

QTEST_MAIN(TestRules)
#include "tst_rules.moc"
