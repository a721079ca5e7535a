// Values in plain words for the tooltips: distances, years, masses, speeds, the clock and the
// Proportions window's values, with their units.

#include "model/rules.h"
#include "model/valuewords.h"
#include "platform/language.h"
#include "platform/numbers.h"

#include <QtTest>

class TestValueWords : public QObject
{
    Q_OBJECT

private slots:
    void init() { setDecimalSeparator(QLatin1Char('.')); }
    // A failed check leaves its test at once, so the separator is put back here and not at the end
    // of the test that changes it. Data functions run before init, and some of them already build
    // texts, so they depend on this too.
    void cleanup() { setDecimalSeparator(QLatin1Char('.')); }

    void threeDigits_data()
    {
        QTest::addColumn<Extended>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0L << "0";
        QTest::newRow("keeps a trailing zero") << 55.00434L << "55.0";
        QTest::newRow("rounds to whole tens") << 149.6L << "150";
        // Rounding 99.96 to three digits gives 100, and the digit after the point is dropped, as
        // 100.0 would have four.
        QTest::newRow("a carry adds a digit") << 99.96L << "100";
        // Digits after the third are replaced by zeros, so 123456 becomes 123 000.
        QTest::newRow("thousands apart") << 123456.0L << "123 000";
        QTest::newRow("below one") << 0.2281L << "0.228";
        QTest::newRow("small") << 0.001234L << "0.00123";
        // Fixed notation still serves for 0.00123; one power of ten lower the text changes to a
        // power of ten.
        QTest::newRow("too small for fixed") << 0.0001234L << "1.23 × 10^-4";
        QTest::newRow("too large for fixed") << 1.5e15L << "1.50 × 10^15";
        QTest::newRow("negative") << -4.5678L << "-4.57";
    }
    void threeDigits()
    {
        QFETCH(Extended, value);
        QFETCH(QString, text);
        QCOMPARE(ValueWords::threeDigits(value), text);
    }

    void distance_data()
    {
        QTest::addColumn<Extended>("km");
        QTest::addColumn<QString>("text");
        QTest::newRow("an orbit in millions") << 55004340.0L << "55.0 million km";
        QTest::newRow("the worked orbit") << orbitRule(1.9e30L, 30) << "141 million km";
        // Speed 4 instead of 30 makes the orbit 56.25 times as wide: about 141 million km becomes
        // 7.92 billion.
        QTest::newRow("the slowest orbit, in billions") << orbitRule(1.9e30L, 4)
                                                        << "7.92 billion km";
        // The unit is chosen by the rounded value. Otherwise 999999.7 would stay in km and read as
        // 1 000 000 km.
        QTest::newRow("a million rounds up to millions") << 999999.7L << "1.00 million km";
        // Below a million the distance is given in whole km and not cut to three digits, which
        // would make it 6 380.
        QTest::newRow("a radius in whole km") << 6378.0L << "6 378 km";
        QTest::newRow("the sun's radius") << 700000.0L << "700 000 km";
        QTest::newRow("under a km") << 0.5L << "0.500 km";
        QTest::newRow("beyond billions") << 1.5e15L << "1.50 × 10^15 km";
        // Three digits of 999.6 million are 1000 million, so the text moves up to the next unit.
        QTest::newRow("999.6 million becomes a billion") << 999.6e6L << "1.00 billion km";
    }
    void distance()
    {
        QFETCH(Extended, km);
        QFETCH(QString, text);
        QCOMPARE(ValueWords::distance(km), text);
    }

    void years_data()
    {
        QTest::addColumn<Extended>("years");
        QTest::addColumn<QString>("text");
        // The days come from years of 365.25 days: 0.2281 × 365.25 = 83.3, shown as 83.
        QTest::newRow("Mercury's year") << 0.2281L << "0.228 Earth years (83 days)";
        // The days are counted from the unrounded year. The 0.935 shown would give 341.5, but the
        // value behind it is slightly smaller.
        QTest::newRow("the worked year") << Extended(yearRule(orbitRule(1.9e30L, 30), 30))
                                         << "0.935 Earth years (341 days)";
        QTest::newRow("one year") << 1.0L << "1.00 Earth years (365 days)";
        QTest::newRow("days set apart") << 9.5L << "9.50 Earth years (3 470 days)";
        QTest::newRow("ten years and more: no days") << 11.86L << "11.9 Earth years";
        // The days are left out from ten years on, judged after rounding, so that a text reading
        // 10.0 never carries them.
        QTest::newRow("9.996 rounds to ten: no days") << 9.996L << "10.0 Earth years";
        QTest::newRow("one day") << 1.0L / 365.25L << "0.00274 Earth years (1 day)";
        // 0.001 years are 0.37 days, which would round to a misleading 0 days.
        QTest::newRow("under a day") << 0.001L << "0.00100 Earth years (under a day)";
    }
    void years()
    {
        QFETCH(Extended, years);
        QFETCH(QString, text);
        QCOMPARE(ValueWords::years(years), text);
    }

    void mass_data()
    {
        QTest::addColumn<Extended>("kg");
        QTest::addColumn<QString>("text");
        // Unlike the other values, masses drop trailing zeros: 1.9 and not 1.90.
        QTest::newRow("the sun at start") << 1.9e30L << "1.9 × 10^30 kg";
        QTest::newRow("a whole step") << 5e24L << "5 × 10^24 kg";
        QTest::newRow("three digits") << 5.972e24L << "5.97 × 10^24 kg";
        // 1.9995 rounds to 2.00, and without its zeros that leaves a plain 2.
        QTest::newRow("the largest planet") << 1.9995e27L << "2 × 10^27 kg";
        QTest::newRow("zero") << 0.0L << "0 kg";
        QTest::newRow("a small mass in plain digits") << 250.0L << "250 kg";
    }
    void mass()
    {
        QFETCH(Extended, kg);
        QFETCH(QString, text);
        QCOMPARE(ValueWords::mass(kg), text);
    }

    void otherValues_data()
    {
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("text");
        // The words are made while the table is built, so each row can call a different function
        // and the test itself just compares two texts.
        QTest::newRow("speed") << ValueWords::speed(30) << "30 km/s";
        QTest::newRow("speed of light") << ValueWords::speed(299792) << "299 792 km/s";
        // The clock shows three places after the point instead of three digits in all, so small
        // advances stay visible at large values.
        QTest::newRow("clock") << ValueWords::elapsed(1234.5674L) << "1 234.567 Earth years";
        QTest::newRow("clock at start") << ValueWords::elapsed(0.0L) << "0.000 Earth years";
        // The time step is in seconds: 8000000 / 31557600 = 0.2535 years, and 8000000 / 86400 =
        // 92.6 days.
        QTest::newRow("time per tick") << ValueWords::timeStep(8000000)
                                       << "0.254 Earth years (93 days) per tick";
        QTest::newRow("radius scale") << ValueWords::radiusScale(0.25L)
                                      << "0.250 pixels per 1 000 km of radius";
        // The range is 315 divided by the scale, in millions of km. With 315 / 8283 as the scale
        // that is 8283 million km.
        QTest::newRow("range") << ValueWords::range(315.0L / 8283.0L)
                               << "8.28 billion km from the sun to the edge of the scene";
        QTest::newRow("right angle") << ValueWords::angle(Pi / 2) << "90.0 degrees";
        // 1234.6 = 3 × 360 + 154.6. The function takes radians, hence the conversion.
        QTest::newRow("turns") << ValueWords::angle(1234.6L / 180.0L * Pi)
                               << "1 234.6 degrees (3 turns and 154.6 degrees)";
        // The sign stays with the total; the turns and the rest are counted from the size alone,
        // 400 = 360 + 40.
        QTest::newRow("one turn back") << ValueWords::angle(-400.0L / 180.0L * Pi)
                                       << "-400.0 degrees (1 turn and 40.0 degrees)";
    }
    void otherValues()
    {
        QFETCH(QString, words);
        QFETCH(QString, text);
        QCOMPARE(words, text);
    }

    void useTheProgramsDecimalSeparator()
    {
        setDecimalSeparator(QLatin1Char(','));
        QCOMPARE(ValueWords::distance(55004340.0L), QStringLiteral("55,0 million km"));
        QCOMPARE(ValueWords::mass(1.9e30L), QStringLiteral("1,9 × 10^30 kg"));
        QCOMPARE(ValueWords::elapsed(2.5L), QStringLiteral("2,500 Earth years"));
    }

    // In Russian the words take the form their number asks for: a fraction its own, a whole
    // number one of three by its last digits; the English translation says "1 day" and "101
    // Earth years" as the source texts do.
    void wordsInTheLanguage_data()
    {
        QTest::addColumn<QString>("code");
        // The kind travels as an int because the enum is local to this function and is not known
        // to the table.
        QTest::addColumn<int>("kind");
        QTest::addColumn<Extended>("value");
        QTest::addColumn<QString>("text");
        // The order is tied to the case numbers in the test below, from Years as 0 to Angle as 4,
        // with Scale falling to the default. A new kind has to be added in both places.
        enum { Years, Elapsed, Distance, Mass, Angle, Scale };
        // The two numbers in one text take their forms separately: 0.228 the form for fractions,
        // 83 the form for a number ending in 3.
        QTest::newRow("ru fraction of a year") << "ru" << int(Years) << 0.2281L
                                               << "0.228 земного года (83 дня)";
        QTest::newRow("ru one day") << "ru" << int(Years) << 0.0027L << "0.00270 земного года (1 день)";
        // 0.0137 × 365.25 = 5.004, so 5 days, which needs the third form.
        QTest::newRow("ru five days") << "ru" << int(Years) << 0.0137L
                                      << "0.0137 земного года (5 дней)";
        QTest::newRow("ru 101 years") << "ru" << int(Years) << 101.0L << "101 земной год";
        QTest::newRow("ru 102 years") << "ru" << int(Years) << 102.0L << "102 земных года";
        // 111 ends in 1 but does not follow 101: numbers ending in 11 to 14 take the form used for
        // 5 and up.
        QTest::newRow("ru 111 years") << "ru" << int(Years) << 111.0L << "111 земных лет";
        QTest::newRow("ru 150 years") << "ru" << int(Years) << 150.0L << "150 земных лет";
        // A power of ten takes the form of a large whole number, although a fraction stands in
        // front of it.
        QTest::newRow("ru power of ten") << "ru" << int(Years) << 1.5e15L
                                         << "1.50 × 10^15 земных лет";
        // The clock is shown with decimals and so takes the form for fractions.
        QTest::newRow("ru clock") << "ru" << int(Elapsed) << 1234.5674L
                                  << "1 234.567 земного года";
        QTest::newRow("ru million km") << "ru" << int(Distance) << 55004340.0L << "55.0 млн км";
        QTest::newRow("ru billion km") << "ru" << int(Distance) << 7.92e9L << "7.92 млрд км";
        QTest::newRow("ru mass") << "ru" << int(Mass) << 1.9e30L << "1.9 × 10^30 кг";
        QTest::newRow("ru turns") << "ru" << int(Angle) << 1234.6L
                                  << "1 234.6 градуса (3 оборота и 154.6 градуса)";
        // 1900 = 5 × 360 + 100. Five turns need another form than the three turns above.
        QTest::newRow("ru five turns") << "ru" << int(Angle) << 1900.0L
                                       << "1 900.0 градуса (5 оборотов и 100.0 градуса)";
        // 150 is shown without decimals and counts as whole, while the 0.25 below takes the form
        // for fractions.
        QTest::newRow("ru whole pixels") << "ru" << int(Scale) << 150.0L
                                         << "150 пикселей на 1 000 км радиуса";
        QTest::newRow("ru fraction of pixels") << "ru" << int(Scale) << 0.25L
                                               << "0.250 пикселя на 1 000 км радиуса";
        QTest::newRow("en one day") << "en" << int(Years) << 0.0027L
                                    << "0.00270 Earth years (1 day)";
        QTest::newRow("en 101 years") << "en" << int(Years) << 101.0L << "101 Earth years";
        // A number shown with a decimal keeps the plural even at 1.0; 721 = 2 × 360 + 1.
        QTest::newRow("en two turns") << "en" << int(Angle) << 721.0L
                                      << "721.0 degrees (2 turns and 1.0 degrees)";
    }
    void wordsInTheLanguage()
    {
        QFETCH(QString, code);
        QFETCH(int, kind);
        QFETCH(Extended, value);
        QFETCH(QString, text);
        // Stops the test if the language cannot be loaded, as the texts would otherwise be
        // compared in the wrong language.
        QVERIFY(Language::use(code));
        // The lambda is called on the spot, so the text is finished before the language is changed
        // back below.
        const auto words = [&] {
            switch (kind) {
            case 0: return ValueWords::years(value);
            case 1: return ValueWords::elapsed(value);
            case 2: return ValueWords::distance(value);
            case 3: return ValueWords::mass(value);
            // The table gives angles in degrees for easy reading, and the function expects
            // radians.
            case 4: return ValueWords::angle(value / 180.0L * Pi);
            default: return ValueWords::radiusScale(value);
            }
        }();
        // Comes before the comparison because a failing QCOMPARE returns at once and would leave
        // the language set for the tests that follow.
        Language::use({});
        QCOMPARE(words, text);
    }
};

QTEST_GUILESS_MAIN(TestValueWords)
#include "tst_valuewords.moc"
