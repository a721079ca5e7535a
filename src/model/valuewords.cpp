/*
 * Turns numbers into phrases in two stages: the value is first rounded to its final text, then a
 * translated phrase is chosen to suit that text. threeSignificant splits a value into sign, digits
 * and exponent, which fixed and scientific lay out, while whole and withDecimals round to an
 * integer first. Units and extra notes are mostly chosen by the rounded value, so the words agree
 * with the digits on display. isFraction and countOf read the finished text to pick the
 * grammatical form.
 */
#include "model/valuewords.h"

#include "model/rules.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace ValueWords
{
namespace
{

// Whether a number's text is a fraction ("0.228"), whose words take a form of their own in
// some languages (in Russian "0,228 земного года", unlike "2 земных года").
bool isFraction(const QString &number)
{
    // "1.50 × 10^15" holds the separator too but takes the form for many, so the caret rules it
    // out.
    return number.contains(decimalSeparator()) && !number.contains(QLatin1Char('^'));
}

// The count by which a language chooses the form of the words after a whole number: the
// number itself, its last digits being enough ("1 234" counts as 134); a power of ten ("1.5 ×
// 10^15") counts as many.
int countOf(const QString &number)
{
    // 5 stands for "many": Russian has a separate form for it, and English takes its plural.
    if (number.contains(QLatin1Char('^')))
        return 5;
    QString digits;
    // Drops the grouping spaces and a minus sign, so "-1 234" leaves "1234".
    for (const QChar c : number)
        if (c.isDigit())
            digits += c;
    if (digits.isEmpty())
        return 5;
    const int lastThree = digits.right(3).toInt();
    // The last two digits decide the Russian form. The added 100 keeps a long number from passing
    // for a small one: "1 001" gives 101, not 1, which English would put in the singular.
    return digits.size() > 2 ? lastThree % 100 + 100 : lastThree;
}

// "0.228 Earth years", "150 Earth years".
QString earthYears(const QString &number)
{
    if (isFraction(number))
        return QCoreApplication::translate("ValueWords", "%1 Earth years", "a fraction")
            .arg(number);
    return QCoreApplication::translate("ValueWords", "%1 Earth years", "a whole number",
                                       countOf(number))
        .arg(number);
}

// A value rounded to three significant digits: its digits ("190") and the power of ten of the
// first one (30 for 1.9E30), as the correctly rounded "%.2Le" gives them.
struct Digits {
    // Kept apart so that digits holds nothing but the three digits.
    bool negative = false;
    QString digits;
    int exponent = 0;
};

// Needs a finite value. 1234567 prints as "1.23e+06" and gives "123" and 6. A carry in the
// rounding reaches the exponent too: 999.6 gives "100" and 3.
Digits threeSignificant(Extended value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2Le", value);
    const QString text = QString::fromLatin1(buffer);
    Digits d;
    d.negative = text.startsWith(QLatin1Char('-'));
    const QString body = d.negative ? text.mid(1) : text;
    const qsizetype e = body.indexOf(QLatin1Char('e'));
    d.digits = body.left(e).remove(QLatin1Char('.'));
    d.exponent = body.mid(e + 1).toInt();
    return d;
}

// The number the rounded digits stand for, "123" and 6 giving 1 230 000, for comparing with a
// limit as the reader will see it.
Extended valueOf(const Digits &d)
{
    const Extended mantissa = d.digits.toInt() / 100.0L;
    const Extended value = mantissa * std::pow(10.0L, Extended(d.exponent));
    return d.negative ? -value : value;
}

// "1234567" as "1 234 567".
QString grouped(const QString &digits)
{
    QString out;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A space goes in where the digits still to come are a multiple of three; the test on i
        // keeps "123456" from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += QLatin1Char(' ');
        out += digits.at(i);
    }
    return out;
}

QString sign(bool negative)
{
    return negative ? QStringLiteral("-") : QString();
}

// "1.9 × 10^30", with the trailing zeros of the digits dropped when asked.
QString scientific(const Digits &d, bool dropZeros)
{
    QString digits = d.digits;
    // "190" becomes "19" and then "1.9"; "500" becomes "5" and gets no separator. The first digit
    // stays in any case.
    if (dropZeros)
        while (digits.size() > 1 && digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
    QString mantissa = digits.left(1);
    if (digits.size() > 1)
        mantissa += decimalSeparator() + digits.mid(1);
    return sign(d.negative) + mantissa + QStringLiteral(" × 10^") + QString::number(d.exponent);
}

QString fixed(const Digits &d)
{
    QString text;
    // From 100 on, all three digits stand before the separator and zeros fill the rest: "123" with
    // 5 gives "123 000".
    if (d.exponent >= 2) {
        text = grouped(d.digits + QString(d.exponent - 2, QLatin1Char('0')));
    } else if (d.exponent >= 0) {
        // Exponent 0 gives "1.23", exponent 1 gives "12.3".
        text = d.digits.left(d.exponent + 1) + decimalSeparator() + d.digits.mid(d.exponent + 1);
    } else {
        // Exponent -3 puts two zeros after the separator: "0.00123".
        text = QStringLiteral("0") + decimalSeparator() +
               QString(-d.exponent - 1, QLatin1Char('0')) + d.digits;
    }
    return sign(d.negative) + text;
}

// A whole number with its thousands apart: "700 000".
QString whole(Extended value)
{
    // The sign comes from the rounded number, so -0.4 shows as "0", not "-0".
    const long long n = Round(value);
    return sign(n < 0) + grouped(QString::number(std::llabs(n)));
}

// A value with `decimals` digits after the separator, thousands apart: "1 234.567".
QString withDecimals(Extended value, int decimals)
{
    const long long scale = decimals == 1 ? 10 : 1000;
    // Rounding the scaled value as one integer lets a carry reach the whole part: 0.9996 with
    // three decimals becomes 1000 and shows as "1.000".
    const long long n = Round(value * Extended(scale));
    const long long magnitude = std::llabs(n);
    QString fraction = QString::number(magnitude % scale);
    // Restores the leading zeros lost in the remainder: 1.005 leaves 5, shown as "005".
    fraction = QString(decimals - fraction.size(), QLatin1Char('0')) + fraction;
    return sign(n < 0) + grouped(QString::number(magnitude / scale)) + decimalSeparator() +
           fraction;
}

// Values that no rule of the program can make (infinities, not-a-numbers) still get a text.
bool unusual(Extended value)
{
    return !std::isfinite(value);
}

} // namespace

QString threeDigits(Extended value)
{
    // Zero has no first significant digit and would otherwise come out as "0.00".
    if (value == 0.0L)
        return QStringLiteral("0");
    if (unusual(value))
        return generalText(value);
    const Digits d = threeSignificant(value);
    // Tested after rounding: 999.6E12 has become 1.00E15 and is written as a power of ten.
    if (d.exponent < -3 || d.exponent >= 15)
        return scientific(d, false);
    return fixed(d);
}

QString distance(Extended km)
{
    if (unusual(km))
        return generalText(km) + QCoreApplication::translate("ValueWords", " km");
    // The unit follows the rounded value, so 999 600 000 km reads "1.00 billion km" and not "1 000
    // million km".
    const Extended rounded = valueOf(threeSignificant(km));
    const Extended size = std::fabs(rounded);
    // Rounding to whole kilometres would lose these: 0.5 reads "0.500 km".
    if (size < 1.0L)
        return threeDigits(km) + QCoreApplication::translate("ValueWords", " km");
    // This limit uses the whole kilometres, not the three digits: 999 999 km is still written out
    // in full, though three digits would make it a million.
    if (std::fabs(Extended(Round(km))) < 1e6L)
        return whole(km) + QCoreApplication::translate("ValueWords", " km");
    if (size < 1e9L)
        return threeDigits(km / 1e6L) + QCoreApplication::translate("ValueWords", " million km");
    if (size < 1e12L)
        return threeDigits(km / 1e9L) + QCoreApplication::translate("ValueWords", " billion km");
    return scientific(threeSignificant(km), false) +
           QCoreApplication::translate("ValueWords", " km");
}

QString years(Extended years)
{
    QString text = earthYears(threeDigits(years));
    // Compared as shown: 9.996 reads "10.0" and so gets no days.
    if (unusual(years) || std::fabs(valueOf(threeSignificant(years))) >= 10.0L)
        return text;
    const long long days = Round(years * 365.25L);
    // Zero years lands here as well.
    if (days == 0)
        return text + QCoreApplication::translate("ValueWords", " (under a day)");
    if (std::llabs(days) == 1)
        return text + QCoreApplication::translate("ValueWords", " (1 day)");
    const QString count = whole(Extended(days));
    return text + QCoreApplication::translate("ValueWords", " (%1 days)", nullptr, countOf(count))
                      .arg(count);
}

QString mass(Extended kg)
{
    if (kg == 0.0L || unusual(kg))
        return generalText(kg) + QCoreApplication::translate("ValueWords", " kg");
    const Digits d = threeSignificant(kg);
    // From 0.001 up to 999 kg the plain number is short enough; beyond that a power of ten is
    // used, its trailing zeros dropped.
    if (d.exponent >= -3 && d.exponent < 3)
        return threeDigits(kg) + QCoreApplication::translate("ValueWords", " kg");
    return scientific(d, true) + QCoreApplication::translate("ValueWords", " kg");
}

QString speed(int kmPerSecond)
{
    return whole(Extended(kmPerSecond)) + QCoreApplication::translate("ValueWords", " km/s");
}

QString elapsed(Extended years)
{
    // Below 10^12 years, three decimals keep the scaled integer within about 10^15, well inside a
    // long long.
    const QString number =
        unusual(years) || std::fabs(years) >= 1e12L ? threeDigits(years) : withDecimals(years, 3);
    return earthYears(number);
}

QString timeStep(int seconds)
{
    // Uses the rule the clock advances by, so the text matches what a tick adds.
    return years(timeStepYears(seconds)) + QCoreApplication::translate("ValueWords", " per tick");
}

QString radiusScale(Extended pixelsPer1000Km)
{
    const QString number = threeDigits(pixelsPer1000Km);
    // A scale of 0.25 reads "0.250" and takes the fraction form; 0 reads "0" and takes the other.
    if (isFraction(number))
        return QCoreApplication::translate("ValueWords", "%1 pixels per 1 000 km of radius",
                                           "a fraction")
            .arg(number);
    return QCoreApplication::translate("ValueWords", "%1 pixels per 1 000 km of radius",
                                       "a whole number", countOf(number))
        .arg(number);
}

QString range(Extended orbitScale)
{
    // A scale of 0 would divide by zero below.
    if (orbitScale == 0.0L)
        return QCoreApplication::translate("ValueWords", "the whole of space");
    // The quotient is in million km, hence the last factor: a scale of 315 / 8283 gives 8283
    // million km, shown as "8.28 billion km".
    return QCoreApplication::translate("ValueWords", "%1 from the sun to the edge of the scene")
        .arg(distance(1.0L / orbitScale * 315.0L * 1e6L));
}

QString angle(Extended radians)
{
    const Extended degrees = radians * OneOverPi * 180.0L;
    const QString number = unusual(degrees) ? generalText(degrees) : withDecimals(degrees, 1);
    // Always a fraction ("90.0 degrees"), or a text for what no number can be.
    const QString text = QCoreApplication::translate("ValueWords", "%1 degrees").arg(number);
    if (unusual(degrees))
        return text;
    // Rounded to the tenth on display, so 359.96 degrees, shown as "360.0", already counts as one
    // turn and 0.0 degrees.
    const Extended size = std::fabs(Extended(Round(degrees * 10.0L))) / 10.0L;
    if (size < 360.0L)
        return text;
    // Turns and rest are magnitudes; a negative angle has its minus in the leading number alone.
    // 1234.6 gives 3 turns and 154.6 degrees.
    const long long turns = static_cast<long long>(size / 360.0L);
    const Extended rest = size - Extended(turns) * 360.0L;
    const QString count = whole(Extended(turns));
    const QString turnWords =
        turns == 1 ? QCoreApplication::translate("ValueWords", "1 turn")
                   : QCoreApplication::translate("ValueWords", "%1 turns", nullptr, countOf(count))
                         .arg(count);
    return text + QCoreApplication::translate("ValueWords", " (%1 and %2 degrees)")
                      .arg(turnWords, withDecimals(rest, 1));
}

} // namespace ValueWords
