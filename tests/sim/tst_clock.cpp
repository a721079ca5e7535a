// The clock's display: the padded text and its five fields.

#include "sim/clock.h"

#include <QtTest>
#include <cmath>
#include <random>

// Checks two ways to the same five fields: cutting the padded text, and ClockDigits. The text way
// is pinned to literal values first, then serves as the reference that ClockDigits is compared
// with.
class TestClock : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this before every test and data row, so a comma set by one of them does not
    // reach the next, whose literals may expect a point.
    void init() { setDecimalSeparator(QLatin1Char('.')); }

    void fields_data()
    {
        QTest::addColumn<Extended>("years");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("start") << 0.0L << QStringList{"000", "000", "000", "000", "000"};
        QTest::newRow("first tick") << 0.2535047L << QStringList{"000", "000", "000", "000", "254"};
        // The value rounds to 1234.568 and is padded to 000000001234.568. Four groups of three
        // digits come from before the separator and the fifth from after it.
        QTest::newRow("worked example")
            << 1234.5678L << QStringList{"000", "000", "001", "234", "568"};
        // Rounding to three decimals gives 1000.000, so the carry has to pass from the last field
        // through the years into the thousands.
        QTest::newRow("rounding carries")
            << 999.9996L << QStringList{"000", "000", "001", "000", "000"};
        QTest::newRow("sixteen characters")
            << 999999999999.999L << QStringList{"999", "999", "999", "999", "999"};
        QTest::newRow("loaded 2.5") << 2.5L << QStringList{"000", "000", "000", "002", "500"};
    }
    void fields()
    {
        QFETCH(Extended, years);
        QFETCH(QStringList, fields);
        const std::array<QString, 5> shown = ClockFieldsFor(years);
        QCOMPARE(QStringList(shown.begin(), shown.end()), fields);
    }

    void textIsPaddedToSixteen()
    {
        QCOMPARE(ClockText(1234.5678L), QStringLiteral("000000001234.568"));
        setDecimalSeparator(QLatin1Char(','));
        QCOMPARE(ClockText(0.0L), QStringLiteral("000000000000,000"));
        QCOMPARE(ClockFieldsFor(2.5L)[4], QStringLiteral("500"));
    }

    void longTextsAreCutAtTheSamePlaces()
    {
        // Fourteen digits before the point make 18 characters, but the cuts stay at positions 0,
        // 3, 6, 9 and 13. The last field therefore takes the point at position 14 and reads "0.0".
        const QString text = ClockText(1e13L);
        QCOMPARE(text, QStringLiteral("10000000000000.000"));
        const std::array<QString, 5> shown = ClockFields(text);
        QCOMPARE(QStringList(shown.begin(), shown.end()),
                 QStringList({"100", "000", "000", "000", "0.0"}));
        for (const QString &field : ClockFieldsFor(1e20L))
            QVERIFY(field.size() <= 3);
    }

    // The running frame's fields, cut from a fixed buffer, are the clock's fields exactly.
    void digitsGiveTheSameFields_data()
    {
        QTest::addColumn<Extended>("years");
        QTest::addColumn<bool>("plain");
        QTest::newRow("start") << 0.0L << true;
        QTest::newRow("first tick") << 0.2535047L << true;
        QTest::newRow("worked example") << 1234.5678L << true;
        QTest::newRow("rounding carries") << 999.9996L << true;
        QTest::newRow("sixteen characters") << 999999999999.999L << true;
        // Rounds up to 1000000000000.000, which is 17 characters, so it is not plain although the
        // unrounded value has only twelve digits before the point.
        QTest::newRow("carries to seventeen") << 999999999999.9996L << false;
        QTest::newRow("negative") << -12.3456L << true;
        QTest::newRow("negative zero after rounding") << -0.0004L << true;
        QTest::newRow("separator in a field") << 1e13L << false;
        QTest::newRow("scientific") << 1e20L << false;
        QTest::newRow("infinite") << Extended(INFINITY) << false;
        QTest::newRow("not a number") << Extended(NAN) << false;
    }
    void digitsGiveTheSameFields()
    {
        QFETCH(Extended, years);
        QFETCH(bool, plain);
        for (const QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
            setDecimalSeparator(separator);
            const ClockDigits digits(years);
            QCOMPARE(digits.isPlain(), plain);
            // For a value that is not plain only the flag is checked; the digits are compared with
            // the text's fields for plain ones alone.
            if (!plain)
                continue;
            const std::array<QString, 5> fields = ClockFieldsFor(years);
            for (std::size_t i = 0; i < fields.size(); ++i)
                QCOMPARE(QString(digits.field(i)), fields[i]);
        }
    }

    void digitsAgreeOverManyValues()
    {
        setDecimalSeparator(QLatin1Char(','));
        // The fixed seed gives the same values on every run, so a failure can be repeated.
        std::mt19937_64 random(18);
        std::uniform_real_distribution<double> exponent(-4.0, 11.99);
        for (int n = 0; n < 20000; ++n) {
            // Exponents below 11.99 keep the value under 1e12, so at most twelve digits stand
            // before the separator. Dividing the negative ones by 100 leaves at most ten digits,
            // which with the sign, separator and three decimals makes 15 characters.
            Extended years = std::pow(10.0L, Extended(exponent(random)));
            if (n % 7 == 0) // negative ones within 15 characters
                years = -years / 100;
            const ClockDigits digits(years);
            QVERIFY2(digits.isPlain(), qPrintable(ClockText(years)));
            const std::array<QString, 5> fields = ClockFieldsFor(years);
            for (std::size_t i = 0; i < fields.size(); ++i)
                QVERIFY2(QString(digits.field(i)) == fields[i], qPrintable(ClockText(years)));
        }
    }

    void shortTextsNeverReadPastTheEnd()
    {
        // Eight characters fill two fields and part of the third. The fourth and fifth would start
        // at positions 9 and 13, past the end, and must come back empty.
        const std::array<QString, 5> shown = ClockFields(QStringLiteral("12345678"));
        QCOMPARE(QStringList(shown.begin(), shown.end()),
                 QStringList({"123", "456", "78", "", ""}));
        for (const QString &field : ClockFields(QString()))
            QVERIFY(field.isEmpty());
    }
};

QTEST_MAIN(TestClock)
#include "tst_clock.moc"
