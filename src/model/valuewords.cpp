#include "model/valuewords.h"

#include "model/rules.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace ValueWords
{
namespace
{

// The words around the numbers (their translation belongs to the windows that show them).
QString words(const char *text)
{
    return QString::fromUtf8(text);
}

// A value rounded to three significant digits: its digits ("190") and the power of ten of the
// first one (30 for 1.9E30), as the correctly rounded "%.2Le" gives them.
struct Digits {
    bool negative = false;
    QString digits;
    int exponent = 0;
};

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
    if (d.exponent >= 2) {
        text = grouped(d.digits + QString(d.exponent - 2, QLatin1Char('0')));
    } else if (d.exponent >= 0) {
        text = d.digits.left(d.exponent + 1) + decimalSeparator() + d.digits.mid(d.exponent + 1);
    } else {
        text = QStringLiteral("0") + decimalSeparator() +
               QString(-d.exponent - 1, QLatin1Char('0')) + d.digits;
    }
    return sign(d.negative) + text;
}

// A whole number with its thousands apart: "700 000".
QString whole(Extended value)
{
    const long long n = Round(value);
    return sign(n < 0) + grouped(QString::number(std::llabs(n)));
}

// A value with `decimals` digits after the separator, thousands apart: "1 234.567".
QString withDecimals(Extended value, int decimals)
{
    const long long scale = decimals == 1 ? 10 : 1000;
    const long long n = Round(value * Extended(scale));
    const long long magnitude = std::llabs(n);
    QString fraction = QString::number(magnitude % scale);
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
    if (value == 0.0L)
        return QStringLiteral("0");
    if (unusual(value))
        return generalText(value);
    const Digits d = threeSignificant(value);
    if (d.exponent < -3 || d.exponent >= 15)
        return scientific(d, false);
    return fixed(d);
}

QString distance(Extended km)
{
    if (unusual(km))
        return generalText(km) + words(" km");
    const Extended rounded = valueOf(threeSignificant(km));
    const Extended size = std::fabs(rounded);
    if (size < 1.0L)
        return threeDigits(km) + words(" km");
    if (std::fabs(Extended(Round(km))) < 1e6L)
        return whole(km) + words(" km");
    if (size < 1e9L)
        return threeDigits(km / 1e6L) + words(" million km");
    if (size < 1e12L)
        return threeDigits(km / 1e9L) + words(" billion km");
    return scientific(threeSignificant(km), false) + words(" km");
}

QString years(Extended years)
{
    QString text = threeDigits(years) + words(" Earth years");
    if (unusual(years) || std::fabs(valueOf(threeSignificant(years))) >= 10.0L)
        return text;
    const long long days = Round(years * 365.25L);
    if (days == 0)
        return text + words(" (under a day)");
    if (std::llabs(days) == 1)
        return text + words(" (1 day)");
    return text + words(" (%1 days)").arg(whole(Extended(days)));
}

QString mass(Extended kg)
{
    if (kg == 0.0L || unusual(kg))
        return generalText(kg) + words(" kg");
    const Digits d = threeSignificant(kg);
    if (d.exponent >= -3 && d.exponent < 3)
        return threeDigits(kg) + words(" kg");
    return scientific(d, true) + words(" kg");
}

QString speed(int kmPerSecond)
{
    return whole(Extended(kmPerSecond)) + words(" km/s");
}

QString elapsed(Extended years)
{
    if (unusual(years) || std::fabs(years) >= 1e12L)
        return threeDigits(years) + words(" Earth years");
    return withDecimals(years, 3) + words(" Earth years");
}

QString timeStep(int seconds)
{
    return years(timeStepYears(seconds)) + words(" per tick");
}

QString radiusScale(Extended pixelsPer1000Km)
{
    return threeDigits(pixelsPer1000Km) + words(" pixels per 1 000 km of radius");
}

QString range(Extended orbitScale)
{
    if (orbitScale == 0.0L)
        return words("the whole of space");
    return words("%1 from the sun to the edge of the scene")
        .arg(distance(1.0L / orbitScale * 315.0L * 1e6L));
}

QString angle(Extended radians)
{
    const Extended degrees = radians * OneOverPi * 180.0L;
    if (unusual(degrees))
        return generalText(degrees) + words(" degrees");
    QString text = withDecimals(degrees, 1) + words(" degrees");
    const Extended size = std::fabs(Extended(Round(degrees * 10.0L))) / 10.0L;
    if (size < 360.0L)
        return text;
    const long long turns = static_cast<long long>(size / 360.0L);
    const Extended rest = size - Extended(turns) * 360.0L;
    const QString turnWords = turns == 1 ? words("1 turn") : words("%1 turns").arg(whole(turns));
    return text + words(" (%1 and %2 degrees)").arg(turnWords, withDecimals(rest, 1));
}

} // namespace ValueWords
