/*
 * Checks how numbers are written as text, read back and rounded, mostly against tables of expected
 * results. Fixed-point text and the 6-byte real are also compared, over many pseudo-random values,
 * with slower reference versions written out here step by step. Qt Test first calls a method
 * ending in _data to fill a table, then runs its partner once per row, fetching the columns by
 * name. The decimal separator is state kept outside the test object, so init() resets it before
 * each run. Many rows need a long double with a 64-bit significand and a wider exponent range than
 * double has.
 */
#include "platform/exceptions.h"
#include "platform/numbers.h"
#include <QRandomGenerator>
#include <QTest>
#include <limits>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <cstdio>
#include <algorithm>

// Number texts, the 6-byte real, Round and the text-to-number conversions.
class TestNumbers : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and every data row. Without it, a comma or an
    // Arabic separator set by one row would still be in force for the next and change the texts
    // expected there.
    void init() { setDecimalSeparator(QLatin1Char('.')); }

    void generalText_data();
    void generalText();
    void generalTextUsesSeparator();
    void fileSeparator_data();
    void fileSeparator();

    void fixedText_data();
    void fixedText();
    void fixedTextOfManyValues();

    void real48Rounding_data();
    void real48Rounding();
    void real48Bytes_data();
    void real48Bytes();
    void real48RoundTrip();
    void real48RoundingOfManyValues();
    void real48Overflow_data();
    void real48Overflow();

    void round_data();
    void round();

    void textToInt_data();
    void textToInt();
    void textToFloat_data();
    void textToFloat();
    void quotedText_data();
    void quotedText();
};

// Separates the two uses of the separator: what the user sees and what a file holds. A point or a
// comma goes into the file as it is, while the other two signs are replaced there by a point.
void TestNumbers::fileSeparator_data()
{
    QTest::addColumn<QChar>("display");
    QTest::addColumn<QString>("file"); // 1.9E30 as a file holds it
    QTest::newRow("point") << QChar('.') << "1.9E30";
    QTest::newRow("comma") << QChar(',') << "1,9E30";
    QTest::newRow("Arabic separator") << QChar(0x066B) << "1.9E30";
    QTest::newRow("middle dot") << QChar(0x00B7) << "1.9E30";
}

void TestNumbers::fileSeparator()
{
    QFETCH(QChar, display);
    QFETCH(QString, file);
    setDecimalSeparator(display);
    // The text on display takes the separator unchanged, whatever sign it is.
    QCOMPARE(::generalText(1.9e30L), QStringLiteral("1") + display + QStringLiteral("9E30"));
    QCOMPARE(::generalText(1.9e30L, fileDecimalSeparator()), file);
    // Reading back must work while the display separator is still in force. In the Arabic row a
    // text with a point is parsed although the display uses another sign.
    QCOMPARE(::textToFloat(file), 1.9e30L);
}

// The limit is 40 UTF-16 units of text. A text of exactly 40 is quoted whole, while one of 41
// keeps its first 40 and gets an ellipsis to show the cut.
void TestNumbers::quotedText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("short") << "12abc" << "'12abc'";
    QTest::newRow("empty") << "" << "''";
    QTest::newRow("40 characters") << QString(40, 'x') << "'" + QString(40, 'x') + "'";
    QTest::newRow("41 characters") << QString(41, 'x') << "'" + QString(40, 'x') + "…'";
    QTest::newRow("ten million characters")
        << QString(10000000, 'y') << "'" + QString(40, 'y') + "…'";
    // Each control character becomes one space, so the quoted text stays on one line: the line
    // feed gives one space, the carriage return and tab give two, and the final 0x7F gives one.
    QTest::newRow("line breaks and tabs") << "0\nSun\r\t1\x7f" << "'0 Sun  1 '";
    // Each emoji takes two UTF-16 units, so the first one fills units 40 and 41. Cutting at 40
    // would leave half a surrogate pair, so the cut moves back to 39.
    QTest::newRow("pair cut at 40")
        << QString(39, 'z') + QStringLiteral("😀😀") << "'" + QString(39, 'z') + "…'";
    // Here 38 letters and one pair make exactly 40 units, so nothing is cut and there is no
    // ellipsis.
    QTest::newRow("pair within 40")
        << QString(38, 'z') + QStringLiteral("😀") << "'" + QString(38, 'z') + "😀'";
}

void TestNumbers::quotedText()
{
    QFETCH(QString, text);
    QFETCH(QString, quoted);
    QCOMPARE(::quotedText(text), quoted);
}

// The rule behind these rows: round to 15 significant digits, drop trailing zeros, then write
// plainly from 0.0001 up to just below 1E15 and with an exponent outside that range.
void TestNumbers::generalText_data()
{
    QTest::addColumn<Extended>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("sun mass") << 1.9e30L << "1.9E30";
    QTest::newRow("sun radius") << 700000.0L << "700000";
    // Nine digits before the separator leave six after it, which makes the 15 significant digits.
    QTest::newRow("orbit") << 140811111.111111111L << "140811111.111111";
    QTest::newRow("orbit scale") << Real48(315.0L / 8283.0L).value() << "0.0380296993842535";
    QTest::newRow("radius scale") << Real48(0.25L).value() << "0.25";
    QTest::newRow("planet mass") << 5e24L << "5E24";
    QTest::newRow("1e-5") << 0.00001L << "1E-5";
    QTest::newRow("0.0001") << 0.0001L << "0.0001";
    // The form is chosen after rounding. At 15 digits this value becomes 0.0001, which is inside
    // the plain range, while the next row fits its digits without rounding up and so keeps the
    // exponent.
    QTest::newRow("rounds up to 0.0001") << 0.00009999999999999999L << "0.0001";
    QTest::newRow("just below 0.0001") << 0.000099999999999999L << "9.9999999999999E-5";
    QTest::newRow("small scientific") << 1.5e-10L << "1.5E-10";
    QTest::newRow("1e14") << 1e14L << "100000000000000";
    QTest::newRow("below 1e15") << 999999999999999.4L << "999999999999999";
    // The same rule at the upper end: .4 rounds down to fifteen nines and stays plain, while .5
    // and .9 carry to 1E15 and switch to the exponent form.
    QTest::newRow("tie rounds up to 1e15") << 999999999999999.5L << "1E15";
    QTest::newRow("rounds up to 1e15") << 999999999999999.9L << "1E15";
    QTest::newRow("1e15") << 1e15L << "1E15";
    // The sixteenth digit, 6, is rounded away, so ...3456 ends in ...346 with the exponent 15.
    QTest::newRow("16 digits") << 1234567890123456.0L << "1.23456789012346E15";
    QTest::newRow("15 significant digits") << 0.123456789012345678L << "0.123456789012346";
    QTest::newRow("negative") << -1.9e30L << "-1.9E30";
    QTest::newRow("negative fraction") << -0.25L << "-0.25";
    QTest::newRow("negative small") << -0.00001L << "-1E-5";
    QTest::newRow("zero") << 0.0L << "0";
    // Negative zero loses its sign, so no "-0" appears in a text.
    QTest::newRow("negative zero") << -0.0L << "0";
    QTest::newRow("one") << 1.0L << "1";
    // Far beyond the largest double, about 1.8E308, so this row passes only if the value stays a
    // long double all the way to the text.
    QTest::newRow("huge") << 1e4000L << "1E4000";
}

void TestNumbers::generalText()
{
    QFETCH(Extended, value);
    QFETCH(QString, text);
    QCOMPARE(::generalText(value), text);
}

// The comma has to appear in plain and exponent forms alike, for Extended and Real48 values and
// for fixed-point text. A whole number such as 700000 has no separator to replace.
void TestNumbers::generalTextUsesSeparator()
{
    setDecimalSeparator(QLatin1Char(','));
    QCOMPARE(decimalSeparator(), QLatin1Char(','));
    QCOMPARE(::generalText(1.9e30L), QStringLiteral("1,9E30"));
    QCOMPARE(::generalText(Real48(315.0L / 8283.0L)), QStringLiteral("0,0380296993842535"));
    QCOMPARE(::generalText(700000.0L), QStringLiteral("700000"));
    QCOMPARE(::fixedText(0.2535047L, 15, 3), QStringLiteral("0,254"));
    QCOMPARE(::fixedText(123456.7L, 5, 2), QStringLiteral("1,2346E5"));
}

// Here precision counts significant digits and digits counts decimals, and whichever limit is
// reached first decides where the value is rounded. Missing decimals are then filled with zeros. A
// value with more integer digits than the precision allows gets the exponent form.
void TestNumbers::fixedText_data()
{
    // Degrees per radian, built from a reciprocal and a product, so the rows receive values with
    // the small rounding errors of real arithmetic rather than neat literals.
    const Extended toDegrees = (1.0L / 3.14159265358979323846264338327950288L) * 180.0L;
    // Years of 365.25 days per second. For 8000000 seconds this gives about 0.2535 years, hence
    // the "0.254" in the time per tick row.
    const Extended yearsPerSecond = (1.0L / 3600.0L) * (1.0L / 24.0L) * (1.0L / 365.25L);

    QTest::addColumn<Extended>("value");
    QTest::addColumn<int>("precision");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("text");
    // Five significant digits allow one decimal, so 1234.567 becomes 1234.6, and a zero fills the
    // second decimal.
    QTest::newRow("angle 1234.567") << 1234.567L << 5 << 2 << "1234.60";
    QTest::newRow("1.5 rad") << 1.5L * toDegrees << 5 << 2 << "85.94";
    QTest::newRow("0.001 rad") << 0.001L * toDegrees << 5 << 2 << "0.06";
    QTest::newRow("2 pi") << 2 * 3.14159265358979323846264338327950288L * toDegrees << 5 << 2
                          << "360.00";
    QTest::newRow("negative angle") << -1.5L * toDegrees << 5 << 2 << "-85.94";
    // The sign is dropped when every digit that remains is zero.
    QTest::newRow("negative rounds to zero") << -0.001L << 5 << 2 << "0.00";
    QTest::newRow("six integer digits") << 123456.7L << 5 << 2 << "1.2346E5";
    // Rounded to five digits, 99999.7 becomes 100000, which has six integer digits. The exponent
    // form is therefore chosen after rounding, and its trailing zeros are dropped.
    QTest::newRow("rounds up to six digits") << 99999.7L << 5 << 2 << "1E5";
    QTest::newRow("clock one tick") << 0.2535047L << 15 << 3 << "0.254";
    QTest::newRow("clock 1234.5678") << 1234.5678L << 15 << 3 << "1234.568";
    QTest::newRow("clock zero") << 0.0L << 15 << 3 << "0.000";
    QTest::newRow("clock carry") << 999.9996L << 15 << 3 << "1000.000";
    // Twelve integer digits and three decimals use up the precision of 15 exactly. One more
    // integer digit would cost a decimal.
    QTest::newRow("clock 12 digits") << 999999999999.999L << 15 << 3 << "999999999999.999";
    QTest::newRow("clock 1e15") << 1e15L << 15 << 3 << "1E15";
    QTest::newRow("time per tick") << 8000000 * yearsPerSecond << 6 << 3 << "0.254";
    // With no decimals asked for, the separator is left out as well.
    QTest::newRow("no decimals") << 41.7L << 5 << 0 << "42";
}

void TestNumbers::fixedText()
{
    QFETCH(Extended, value);
    QFETCH(int, precision);
    QFETCH(int, digits);
    QFETCH(QString, text);
    QCOMPARE(::fixedText(value, precision, digits), text);
}

// Fixed-point text as its rule reads, step by step: the significant digits found first,
// then one rounding at whichever position comes first.
static QString fixedTextByTheRule(Extended value, int precision, int digits)
{
    const Extended magnitude = std::fabs(value);
    char buffer[96];
    // Formatting with precision - 1 decimals in exponent form gives exactly precision significant
    // digits, so the exponent read from it already includes a carry. With precision 5, 99999.7
    // prints as 1.0000e+05 and the exponent is 5, not 4.
    std::snprintf(buffer, sizeof buffer, "%.*Le", precision - 1, magnitude);
    const int exponent = std::atoi(std::strchr(buffer, 'e') + 1);
    // An empty string tells the caller that the value belongs in exponent form, which this
    // reference does not produce.
    if (magnitude != 0.0L && exponent >= precision)
        return QString(); // scientific form
    // For 1234.567 with precision 5 and two decimals, the exponent is 3 and the result is min(2, 5
    // - 1 - 3) = 1. It cannot be negative for a nonzero value, because exponents from precision
    // upwards have already returned.
    const int decimals = std::min(digits, precision - 1 - exponent);
    // Formats the original magnitude again, not the text from the first pass. Rounding an already
    // rounded number could push a value up twice.
    std::snprintf(buffer, sizeof buffer, "%.*Lf", decimals, magnitude);
    QString text = QString::fromLatin1(buffer);
    // When decimals is 0, snprintf writes no point, so one has to be added before the padding
    // zeros.
    if (decimals < digits)
        text += QString(decimals == 0 ? "." : "") + QString(digits - decimals, QLatin1Char('0'));
    // A text of zeros and a point alone must not get a minus, so -0.001 with two decimals gives
    // 0.00.
    const bool allZero = std::all_of(text.begin(), text.end(), [](QChar c) {
        return c == QLatin1Char('0') || c == QLatin1Char('.');
    });
    return value < 0 && !allZero ? QLatin1Char('-') + text : text;
}

void TestNumbers::fixedTextOfManyValues()
{
    // A fixed seed makes each run check the same values, so a failure can be repeated.
    QRandomGenerator random(18);
    const QList<std::pair<int, int>> forms{{15, 3}, {5, 2}, {6, 3}, {5, 0}, {3, 5}, {18, 18}};
    int plain = 0;
    for (int n = 0; n < 40000; ++n) {
        const auto [precision, digits] = forms[n % forms.size()];
        // Spreads the magnitudes evenly over the powers of ten from 1E-6 up to 1E19, so small
        // fractions and values too large for the plain form both occur.
        Extended value = std::pow(10.0L, Extended(random.bounded(25.0) - 6.0));
        // The powers run from -3 to 18. The factor is below 1 by less than 15 digits can show, so
        // with precision 15 or less the digits are all nines and carry into the next power.
        if (n % 5 == 0) // just below a power of ten, where the rounding carries
            value = std::pow(10.0L, Extended(random.bounded(-3, 19))) * (1.0L - 1e-17L);
        if (n % 3 == 0)
            value = -value;
        const QString expected = fixedTextByTheRule(value, precision, digits);
        if (expected.isEmpty())
            continue;
        ++plain;
        QCOMPARE(::fixedText(value, precision, digits), expected);
    }
    // Guards against an empty test: values in exponent form are skipped, so more than half of the
    // 40000 must really have been compared.
    QVERIFY(plain > 20000);
}

void TestNumbers::real48Rounding_data()
{
    // A 6-byte real keeps 40 significant bits. In [1, 2) the first bit is worth 1, so the last is
    // worth 2^-39.
    const Extended ulp = std::ldexp(1.0L, -39); // of a 6-byte real in [1, 2)
    QTest::addColumn<Extended>("value");
    QTest::addColumn<Extended>("stored");
    QTest::newRow("exact") << 1.5L << 1.5L;
    QTest::newRow("below half") << 1 + ulp / 4 << 1.0L;
    QTest::newRow("tie goes away from zero") << 1 + ulp / 2 << 1 + ulp;
    QTest::newRow("negative tie") << -(1 + ulp / 2) << -(1 + ulp);
    QTest::newRow("above half") << 1 + ulp * 3 / 4 << 1 + ulp;
    // This lies halfway between the largest stored value below 2 and 2 itself. The tie goes up,
    // the significand overflows its 40 bits, and the exponent must grow by one.
    QTest::newRow("carry into next binade") << 2 - ulp / 2 << 2.0L;
    QTest::newRow("smallest") << std::ldexp(1.0L, -128) << std::ldexp(1.0L, -128);
    // Half the smallest value that can be stored. It becomes zero without an exception, unlike a
    // value that is too large.
    QTest::newRow("tiny becomes zero") << std::ldexp(1.0L, -129) << 0.0L;
    QTest::newRow("very tiny") << 1e-4000L << 0.0L;
    QTest::newRow("zero") << 0.0L << 0.0L;
}

void TestNumbers::real48Rounding()
{
    QFETCH(Extended, value);
    QFETCH(Extended, stored);
    QCOMPARE(Real48(value).value(), stored);
    // Construction, assignment and the conversion back to Extended are separate ways in and out,
    // and they must agree on the same rounding.
    Real48 field;
    field = value;
    QCOMPARE(static_cast<Extended>(field), stored);
}

// The first byte is the power of two plus 129, so 1.0 gives 0x81 and 0.25 gives 0x7F. The leading
// one bit is not stored: 1.5 sets just the bit for one half, 0x40 in the last byte. The bit above
// it, 0x80, is the sign. A first byte of 0 belongs to zero.
void TestNumbers::real48Bytes_data()
{
    using Bytes = std::array<std::uint8_t, 6>;
    QTest::addColumn<Extended>("value");
    QTest::addColumn<Bytes>("bytes");
    QTest::newRow("0.25") << 0.25L << Bytes{0x7F, 0, 0, 0, 0, 0};
    QTest::newRow("1") << 1.0L << Bytes{0x81, 0, 0, 0, 0, 0};
    QTest::newRow("-2") << -2.0L << Bytes{0x82, 0, 0, 0, 0, 0x80};
    QTest::newRow("1.5") << 1.5L << Bytes{0x81, 0, 0, 0, 0, 0x40};
    QTest::newRow("zero") << 0.0L << Bytes{0, 0, 0, 0, 0, 0};
    QTest::newRow("largest") << Real48::maxValue() << Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F};
}

void TestNumbers::real48Bytes()
{
    using Bytes = std::array<std::uint8_t, 6>;
    QFETCH(Extended, value);
    QFETCH(Bytes, bytes);
    QCOMPARE(Real48(value).toBytes(), bytes);
    // An exact comparison works here because every value in the table fits into 40 bits.
    QCOMPARE(Real48::fromBytes(bytes).value(), value);
}

void TestNumbers::real48RoundTrip()
{
    // Mostly fractions that 40 bits cannot hold exactly, with 1e38 and -1e-38 near the ends of the
    // range.
    const Extended values[] = {315.0L / 8283.0L, 0.934526394509703L, -3.14159265358979L, 1e38L,
                               -1e-38L,          123456789.0L};
    for (const Extended value : values) {
        const Real48 stored(value);
        QCOMPARE(Real48::fromBytes(stored.toBytes()).value(), stored.value());
        // The stored value is the nearest one: within half a unit of the 40-bit significand.
        QVERIFY(std::fabs(stored.value() - value) <= std::fabs(value) * std::ldexp(1.0L, -40));
        // Storing a stored value keeps it, and so does its 15-digit text.
        QCOMPARE(Real48(stored.value()).value(), stored.value());
        // Telling 40-bit significands apart takes at most 14 decimal digits, since 1 + 40 *
        // log10(2) is about 13.04. The 15 digits of generalText are therefore enough to get the
        // same stored value back.
        QCOMPARE(Real48(::textToFloat(::generalText(stored))).value(), stored.value());
    }
}

// The stored value by its definition: the significand scaled to 40 bits, rounded with ties
// away from zero, and zero below the smallest exponent. Overflows are left to real48Overflow.
static Extended definedReal48(Extended value, bool &overflows)
{
    overflows = false;
    if (value == 0.0L)
        return 0.0L;
    int exponent = 0;
    // frexp gives a fraction of magnitude 0.5 up to but not including 1, so 1.0 comes back as 0.5
    // with exponent 1. That is why the leading bit has the power exponent - 1 in the checks below.
    const Extended fraction = std::frexp(value, &exponent);
    // The scaled magnitude lies between 2^39 and 2^40, so its integer part is the 40-bit
    // significand. std::round sends ties away from zero for both signs.
    Extended significand = std::round(std::ldexp(fraction, 40));
    // Rounding up from all ones gives 2^40, which needs 41 bits. Halving it and raising the
    // exponent keeps the value the same.
    if (std::fabs(significand) == std::ldexp(1.0L, 40)) {
        significand /= 2;
        ++exponent;
    }
    // Checked after the carry, so a value just below 2^-128 that rounds up to it is kept. The
    // result is plain positive zero, also for negative values.
    if (exponent - 1 + 129 < 1)
        return 0.0L;
    // The largest exponent byte is 255. For 2^127 the sum is 128 - 1 + 129 = 256, one too many.
    overflows = exponent - 1 + 129 > 255;
    return std::ldexp(significand, exponent - 40);
}

void TestNumbers::real48RoundingOfManyValues()
{
    QRandomGenerator random(48);
    int checked = 0;
    for (int i = 0; i < 400000; ++i) {
        // Significands with every kind of tail: random, exactly a tie, just below and above
        // one, and all ones (which carries into the next power of two).
        std::uint64_t bits = random.generate64() | (std::uint64_t{1} << 63);
        // The 64-bit pattern has its top bit set and the format keeps the upper 40 bits, so the
        // low 24 are the tail that gets rounded. Half of that tail is 0x800000: exactly that is a
        // tie, 0x7fffff is just below and 0x800001 just above.
        switch (i % 6) {
        case 1:
            bits = (bits & ~std::uint64_t{0xffffff}) | 0x800000;
            break;
        case 2:
            bits = (bits & ~std::uint64_t{0xffffff}) | 0x7fffff;
            break;
        case 3:
            bits = (bits & ~std::uint64_t{0xffffff}) | 0x800001;
            break;
        case 4:
            // The shift is at most 23, so bit 23 and everything above it are ones. The tail is
            // then at least half, and rounding carries through all 40 kept bits.
            bits |= ~std::uint64_t{0} << (i % 24);
            break;
        default:
            break;
        }
        // Exponents over the whole range of the format and a little beyond it.
        const int exponent = int(random.bounded(-140, 140));
        // Bit 63 is set, so subtracting 63 puts the magnitude between 2^exponent and twice that.
        Extended value = std::ldexp(static_cast<Extended>(bits), exponent - 63);
        if (random.bounded(2))
            value = -value;
        bool overflows = false;
        const Extended expected = definedReal48(value, overflows);
        if (overflows)
            continue;
        const Extended stored = Real48(value).value();
        // The sign is compared on its own because -0.0 == 0.0 holds. A tiny negative value must be
        // stored as positive zero.
        if (stored != expected || std::signbit(stored) != std::signbit(expected))
            QFAIL(qPrintable(QStringLiteral("%1 stored as %2, not %3")
                                 .arg(double(value), 0, 'g', 21)
                                 .arg(double(stored), 0, 'g', 21)
                                 .arg(double(expected), 0, 'g', 21)));
        ++checked;
    }
    // Exponents 127 to 139 overflow and are skipped, about one value in twenty, so the count has
    // to stay well above this limit.
    QVERIFY(checked > 300000);
}

void TestNumbers::real48Overflow_data()
{
    QTest::addColumn<Extended>("value");
    QTest::newRow("2^127") << std::ldexp(1.0L, 127);
    QTest::newRow("1e39") << 1e39L;
    QTest::newRow("negative") << -1e39L;
    // The factor adds half a unit of the last stored bit. With a 64-bit significand the product
    // rounds to an exact tie, which goes away from zero to 2^127, just past the range.
    QTest::newRow("rounds up past the largest") << Real48::maxValue() * (1 + std::ldexp(1.0L, -41));
    QTest::newRow("infinity") << static_cast<Extended>(INFINITY);
    QTest::newRow("not a number") << static_cast<Extended>(NAN);
}

void TestNumbers::real48Overflow()
{
    QFETCH(Extended, value);
    try {
        Real48 stored(value);
        QFAIL("no overflow");
    } catch (const OverflowError &error) {
        QCOMPARE(error.message(), QStringLiteral("Floating point overflow"));
    }
    // The largest value itself must still be accepted, which fixes the limit from the other side.
    QCOMPARE(Real48(Real48::maxValue()).value(), Real48::maxValue());
}

// Ties go to the even neighbour: 0.5 and 2.5 round down to 0 and 2, while 1.5 and 5.5 round up to
// 2 and 6. This differs from Real48, where ties go away from zero.
void TestNumbers::round_data()
{
    QTest::addColumn<Extended>("value");
    QTest::addColumn<long long>("rounded");
    QTest::newRow("0.5") << 0.5L << 0LL;
    QTest::newRow("1.5") << 1.5L << 2LL;
    QTest::newRow("2.5") << 2.5L << 2LL;
    QTest::newRow("5.5") << 5.5L << 6LL;
    QTest::newRow("-0.5") << -0.5L << 0LL;
    QTest::newRow("-1.5") << -1.5L << -2LL;
    // As a double this literal would become exactly 1.5 and round to 2, so the row shows that no
    // precision is lost on the way.
    QTest::newRow("just below half") << 1.4999999999999999999L << 1LL;
    QTest::newRow("large") << 16731389800.4L << 16731389800LL;
    QTest::newRow("-2.5") << -2.5L << -2LL;
    QTest::newRow("just above half") << std::nextafter(2.5L, 3.0L) << 3LL;
    // 2^62 plus one half needs all 64 bits of the significand. It is a tie and goes to the even
    // 2^62.
    QTest::newRow("2^62 and a half") << 4611686018427387904.5L << 4611686018427387904LL;
    // Beyond the range of long long the result is the smallest long long, with no exception.
    QTest::newRow("beyond long long") << 1.0e30L << std::numeric_limits<long long>::min();
}

void TestNumbers::round()
{
    QFETCH(Extended, value);
    QFETCH(long long, rounded);
    QCOMPARE(Round(value), rounded);
}

// Spaces are accepted in front but not behind, and the limits are those of a 32-bit int. The value
// column means nothing in the invalid rows, since an exception comes before the comparison.
void TestNumbers::textToInt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << "8000000" << true << 8000000;
    QTest::newRow("leading spaces") << "  12" << true << 12;
    QTest::newRow("plus") << "+5" << true << 5;
    QTest::newRow("largest") << "2147483647" << true << 2147483647;
    // 2147483648 does not fit an int, so the literal is negated as long long and only then
    // converted.
    QTest::newRow("smallest") << "-2147483648" << true << int(-2147483648LL);
    QTest::newRow("leading zeros") << "007" << true << 7;
    QTest::newRow("trailing letters") << "12abc" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("spaces only") << "   " << false << 0;
    QTest::newRow("sign only") << "-" << false << 0;
    QTest::newRow("trailing space") << "12 " << false << 0;
    QTest::newRow("too large") << "2147483648" << false << 0;
    QTest::newRow("too small") << "-2147483649" << false << 0;
    QTest::newRow("far too large") << "99999999999999999999999" << false << 0;
    QTest::newRow("comma") << "1,5" << false << 0;
    QTest::newRow("point") << "1.5" << false << 0;
    QTest::newRow("inf") << "inf" << false << 0;
    QTest::newRow("hex") << "0x10" << false << 0;
    QTest::newRow("space after sign") << "- 5" << false << 0;
    QTest::newRow("a million digits") << QString(1000000, '9') << false << 0;
}

void TestNumbers::textToInt()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, value);
    try {
        QCOMPARE(::textToInt(text), value);
        // An invalid text that was wrongly read as 0 would pass the comparison above, and this
        // line would catch it.
        QVERIFY(valid);
    } catch (const ConvertError &error) {
        QVERIFY(!valid);
        QCOMPARE(error.message(), ::quotedText(text) + " is not a valid integer value");
        // Holds even for a million digits, because quotedText shortens them: at most 43 characters
        // with quotes and ellipsis, plus 29 for the rest, make 72.
        QVERIFY(error.message().size() < 80);
    }
}

// More lenient than textToInt: spaces may stand on both sides, and both point and comma are
// accepted while the separator in force is a point. Digits may be missing on one side of the
// separator but not on both.
void TestNumbers::textToFloat_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<Extended>("value");
    QTest::newRow("integer") << "700000" << true << 700000.0L;
    QTest::newRow("point") << "1.5" << true << 1.5L;
    QTest::newRow("comma") << "1,5" << true << 1.5L;
    QTest::newRow("spaces around") << " 1.9E30 " << true << 1.9e30L;
    QTest::newRow("leading space") << " 12" << true << 12.0L;
    QTest::newRow("trailing space") << "12 " << true << 12.0L;
    QTest::newRow("small exponent") << "1e-5" << true << 1e-5L;
    QTest::newRow("plus") << "+5" << true << 5.0L;
    QTest::newRow("negative") << "-0.25" << true << -0.25L;
    QTest::newRow("exponent plus") << "5E+24" << true << 5e24L;
    QTest::newRow("beyond 32 bits") << "2147483648" << true << 2147483648.0L;
    QTest::newRow("15 digits") << "0.0380296993842535" << true << 0.0380296993842535L;
    QTest::newRow("no integer digits") << ".5" << true << 0.5L;
    QTest::newRow("no fraction digits") << "5." << true << 5.0L;
    QTest::newRow("trailing letters") << "12abc" << false << 0.0L;
    QTest::newRow("empty") << "" << false << 0.0L;
    QTest::newRow("spaces only") << "  " << false << 0.0L;
    QTest::newRow("separator only") << "." << false << 0.0L;
    QTest::newRow("exponent without digits") << "1e" << false << 0.0L;
    QTest::newRow("two separators") << "1.5.2" << false << 0.0L;
    QTest::newRow("inner space") << "1 5" << false << 0.0L;
    // The C function strtold would accept inf, nan and hexadecimal forms; here they are errors.
    QTest::newRow("inf") << "inf" << false << 0.0L;
    QTest::newRow("nan") << "nan" << false << 0.0L;
    QTest::newRow("hex") << "0x10" << false << 0.0L;
    // Too large even for a long double, and reported as a conversion error rather than read as
    // infinity.
    QTest::newRow("beyond extended") << "1e5000" << false << 0.0L;
    QTest::newRow("a million digits and a letter")
        << QString(1000000, '1') + "x" << false << 0.0L;
}

void TestNumbers::textToFloat()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(Extended, value);
    try {
        QCOMPARE(::textToFloat(text), value);
        QVERIFY(valid);
    } catch (const ConvertError &error) {
        QVERIFY(!valid);
        QCOMPARE(error.message(), ::quotedText(text) + " is not a valid floating point value");
        // The longest message comes close to the limit: 43 characters of quoted text and 36 more
        // make 79.
        QVERIFY(error.message().size() < 80);
    }
}

// Makes a main() with a QCoreApplication, so the tests need no display. The moc output is included
// below because the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
