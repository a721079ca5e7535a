#include "platform/numbers.h"

#include "platform/exceptions.h"
#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale.h>
#include <optional>
#include <string>

namespace
{

// The 6-byte real keeps a 40-bit significand 1.f and an exponent byte biased by 129.
constexpr int SignificandBits = 40;
constexpr int ExponentBias = 129;

std::optional<QChar> separatorOverride;

// A value's decimal digits after rounding to `significant` digits, and the power of ten
// of the first one.
struct Decimal {
    std::string digits; // without trailing zeros; "0" for zero
    int exponent = 0;
};

// 10^k, exact for 0 <= k <= 27 (5^27 < 2^64).
Extended powerOfTen(int k)
{
    Extended p = 1.0L;
    for (int i = 0; i < k; ++i)
        p *= 10.0L;
    return p;
}

Decimal roundedDecimal(Extended magnitude, int significant)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*Le", significant - 1, magnitude);
    Decimal result;
    const char *p = buffer;
    for (; *p && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9')
            result.digits += *p;
    }
    if (*p == 'e')
        result.exponent = std::atoi(p + 1);
    const auto last = result.digits.find_last_not_of('0');
    result.digits.erase(last == std::string::npos ? 1 : last + 1);
    return result;
}

QString nonFiniteText(Extended value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

constexpr qsizetype QuotedLength = 40;

// d[.ddd]E[-]x
QString scientificText(const Decimal &d, QChar separator)
{
    QString text = QString::fromLatin1(d.digits.c_str(), 1);
    if (d.digits.size() > 1)
        text += separator + QString::fromLatin1(d.digits.c_str() + 1);
    return text + QLatin1Char('E') + QString::number(d.exponent);
}

QString fixedDecimalText(const Decimal &d, QChar separator)
{
    const int count = static_cast<int>(d.digits.size());
    const QString digits = QString::fromLatin1(d.digits.c_str());
    if (d.exponent < 0)
        return QStringLiteral("0") + separator + QString(-d.exponent - 1, QLatin1Char('0')) +
               digits;
    if (count <= d.exponent + 1)
        return digits + QString(d.exponent + 1 - count, QLatin1Char('0'));
    return digits.left(d.exponent + 1) + separator + digits.mid(d.exponent + 1);
}

locale_t cLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
    return locale;
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

namespace
{

// The fast way for the values a running model stores (every planet's angle, every tick):
// on x86 an extended value is a 64-bit significand with its leading bit, a 15-bit exponent
// biased by 16383 and a sign. Keeping the top 40 bits of the significand, with half a unit
// added first so that a tie goes away from zero, is the rounding below; a carry out of the
// top bit moves to the next binade. Only values whose exponent byte lands well inside 1..255
// take this way; zero, the smallest and largest ones, infinities and NaNs take the general
// one, which gives the same results.
bool roundNormal(Extended &value)
{
#if defined(__x86_64__) || defined(__i386__)
    static_assert(std::numeric_limits<Extended>::digits == 64);
    constexpr int ExtendedBias = 16383;
    constexpr int DroppedBits = 64 - SignificandBits;
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, &value, sizeof significand);
    std::memcpy(&signAndExponent, reinterpret_cast<const char *>(&value) + 8, 2);
    const int biased = signAndExponent & 0x7fff;
    const int exponentByte = biased - ExtendedBias + ExponentBias;
    if (exponentByte < 2 || exponentByte > 254 || !(significand >> 63))
        return false;
    const std::uint64_t half = std::uint64_t{1} << (DroppedBits - 1);
    std::uint64_t rounded = significand + half;
    if (rounded < significand) { // the carry: the value became the next power of two
        rounded = std::uint64_t{1} << 63;
        ++signAndExponent;
    }
    rounded &= ~((std::uint64_t{1} << DroppedBits) - 1);
    std::memcpy(&value, &rounded, sizeof rounded);
    std::memcpy(reinterpret_cast<char *>(&value) + 8, &signAndExponent, 2);
    return true;
#else
    (void)value;
    return false;
#endif
}

} // namespace

Extended Real48::round(Extended value)
{
    if (roundNormal(value))
        return value;
    if (!std::isfinite(value))
        throw OverflowError(QCoreApplication::translate("Numbers", "Floating point overflow"));
    if (value == 0.0L)
        return 0.0L;
    int exponent = 0;
    const Extended fraction = std::frexp(value, &exponent); // 0.5 <= |fraction| < 1
    Extended significand = std::round(std::ldexp(fraction, SignificandBits));
    if (std::fabs(significand) == std::ldexp(1.0L, SignificandBits)) {
        significand /= 2;
        ++exponent;
    }
    // The stored exponent byte is exponent - 1 + bias, and must lie in 1..255.
    const int exponentByte = exponent - 1 + ExponentBias;
    if (exponentByte < 1)
        return 0.0L;
    if (exponentByte > 255)
        throw OverflowError(QCoreApplication::translate("Numbers", "Floating point overflow"));
    return std::ldexp(significand, exponent - SignificandBits);
}

Extended Real48::maxValue()
{
    return std::ldexp(std::ldexp(1.0L, SignificandBits) - 1.0L,
                      255 - ExponentBias + 1 - SignificandBits);
}

std::array<std::uint8_t, 6> Real48::toBytes() const
{
    std::array<std::uint8_t, 6> bytes{};
    if (m_value == 0.0L)
        return bytes;
    int exponent = 0;
    const Extended fraction = std::frexp(std::fabs(m_value), &exponent);
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, SignificandBits));
    const std::uint64_t bits = significand & ((std::uint64_t{1} << (SignificandBits - 1)) - 1);
    bytes[0] = static_cast<std::uint8_t>(exponent - 1 + ExponentBias);
    for (int i = 0; i < 5; ++i)
        bytes[1 + i] = static_cast<std::uint8_t>(bits >> (8 * i));
    if (m_value < 0)
        bytes[5] |= 0x80;
    return bytes;
}

Real48 Real48::fromBytes(const std::array<std::uint8_t, 6> &bytes)
{
    Real48 result;
    if (bytes[0] == 0)
        return result;
    std::uint64_t bits = 0;
    for (int i = 0; i < 5; ++i)
        bits |= std::uint64_t{bytes[1 + i]} << (8 * i);
    bits &= (std::uint64_t{1} << (SignificandBits - 1)) - 1;
    const std::uint64_t significand = bits | (std::uint64_t{1} << (SignificandBits - 1));
    const Extended magnitude = std::ldexp(static_cast<Extended>(significand),
                                          bytes[0] - ExponentBias - (SignificandBits - 1));
    result.m_value = (bytes[5] & 0x80) ? -magnitude : magnitude;
    return result;
}

long long Round(Extended value)
{
    // The program never leaves the default rounding mode (to nearest, halves to even), so
    // llrint rounds exactly like nearbyint, straight to an integer and without saving and
    // restoring the floating-point environment: the frame tick rounds two coordinates per
    // planet. A value beyond the range of long long gives LLONG_MIN instead of undefined
    // behaviour.
    return std::llrint(value);
}

QChar decimalSeparator()
{
    if (separatorOverride)
        return *separatorOverride;
    const QString point = QLocale::system().decimalPoint();
    return point.isEmpty() ? QLatin1Char('.') : point.front();
}

void setDecimalSeparator(QChar separator)
{
    separatorOverride = separator;
}

QChar fileDecimalSeparator()
{
    const QChar separator = decimalSeparator();
    return separator == QLatin1Char(',') ? separator : QLatin1Char('.');
}

QString generalText(Extended value)
{
    return generalText(value, decimalSeparator());
}

QString generalText(Extended value, QChar separator)
{
    if (!std::isfinite(value))
        return nonFiniteText(value);
    if (value == 0.0L)
        return QStringLiteral("0");
    const Decimal d = roundedDecimal(std::fabs(value), 15);
    const QString sign = value < 0 ? QStringLiteral("-") : QString();
    if (d.exponent >= -4 && d.exponent < 15)
        return sign + fixedDecimalText(d, separator);
    return sign + scientificText(d, separator);
}

int fixedDigits(Extended value, int precision, int digits,
                std::array<char, FixedDigitsCapacity> &out)
{
    if (!std::isfinite(value))
        return -1;
    precision = std::clamp(precision, 1, 18);
    digits = std::clamp(digits, 0, 18);
    const Extended magnitude = std::fabs(value);
    // One rounding, at whichever position comes first: the last significant digit or the
    // last decimal. Any further decimals are zeros. The integer part has at most
    // `precision` digits here, so sign, digits, point and decimals fit in the buffer.
    // Below 10^k, k = precision - 1 - digits, rounding to `precision` digits cannot reach
    // past 10^k, so the last decimal comes first and the significant digits need not be
    // found (the running clock takes this way every frame).
    int decimals = digits;
    const int k = precision - 1 - digits;
    if (k < 0 || magnitude >= powerOfTen(k)) {
        const Decimal significant = roundedDecimal(magnitude, precision);
        if (magnitude != 0.0L && significant.exponent >= precision)
            return -1;
        decimals = std::min(digits, precision - 1 - significant.exponent);
    }
    char *text = out.data() + 1; // out[0] is kept for the sign
    int length = std::snprintf(text, out.size() - 1, "%.*Lf", decimals, magnitude);
    if (decimals < digits) {
        if (decimals == 0)
            text[length++] = '.';
        for (int i = decimals; i < digits; ++i)
            text[length++] = '0';
    }
    const bool allZero =
        std::all_of(text, text + length, [](char c) { return c == '0' || c == '.'; });
    if (value < 0 && !allZero) {
        out[0] = '-';
        return length + 1;
    }
    std::memmove(out.data(), text, std::size_t(length));
    return length;
}

QString fixedText(Extended value, int precision, int digits)
{
    std::array<char, FixedDigitsCapacity> text;
    const int length = fixedDigits(value, precision, digits, text);
    if (length >= 0) {
        QString result = QString::fromLatin1(text.data(), length);
        result.replace(QLatin1Char('.'), decimalSeparator());
        return result;
    }
    if (!std::isfinite(value))
        return nonFiniteText(value);
    const QString sign = value < 0 ? QStringLiteral("-") : QString();
    return sign + scientificText(roundedDecimal(std::fabs(value), std::clamp(precision, 1, 18)),
                                 decimalSeparator());
}

QString quotedText(const QString &text)
{
    qsizetype length = qMin(text.size(), QuotedLength);
    // Never half of a character outside the basic plane.
    if (length < text.size() && length > 0 && text[length - 1].isHighSurrogate())
        --length;
    QString quoted = text.left(length);
    for (QChar &c : quoted) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char(' ');
    }
    if (length < text.size())
        quoted += QChar(0x2026);
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QString intText(long long value)
{
    return QString::number(value);
}

int textToInt(const QString &text)
{
    const auto fail = [&]() {
        return ConvertError(
            QCoreApplication::translate("Numbers", "%1 is not a valid integer value")
                .arg(quotedText(text)));
    };
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    if (i == text.size())
        throw fail();
    long long value = 0;
    for (; i < text.size(); ++i) {
        if (!isDigit(text[i]))
            throw fail();
        value = value * 10 + (text[i].unicode() - '0');
        if (value > 2147483648LL)
            throw fail();
    }
    if (negative)
        value = -value;
    if (value > 2147483647LL)
        throw fail();
    return static_cast<int>(value);
}

Extended textToFloat(const QString &text)
{
    const auto fail = [&]() {
        return ConvertError(
            QCoreApplication::translate("Numbers", "%1 is not a valid floating point value")
                .arg(quotedText(text)));
    };
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == QLatin1Char(' '))
        ++begin;
    while (end > begin && text[end - 1] == QLatin1Char(' '))
        --end;

    std::string plain;
    qsizetype i = begin;
    if (i < end && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        plain += static_cast<char>(text[i++].unicode());
    int mantissaDigits = 0;
    for (; i < end && isDigit(text[i]); ++i, ++mantissaDigits)
        plain += static_cast<char>(text[i].unicode());
    if (i < end && (text[i] == QLatin1Char('.') || text[i] == QLatin1Char(','))) {
        plain += '.';
        for (++i; i < end && isDigit(text[i]); ++i, ++mantissaDigits)
            plain += static_cast<char>(text[i].unicode());
    }
    if (mantissaDigits == 0)
        throw fail();
    if (i < end && (text[i] == QLatin1Char('E') || text[i] == QLatin1Char('e'))) {
        plain += 'e';
        ++i;
        if (i < end && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
            plain += static_cast<char>(text[i++].unicode());
        int exponentDigits = 0;
        for (; i < end && isDigit(text[i]); ++i, ++exponentDigits)
            plain += static_cast<char>(text[i].unicode());
        if (exponentDigits == 0)
            throw fail();
    }
    if (i != end)
        throw fail();

    char *parsedEnd = nullptr;
    const Extended value = strtold_l(plain.c_str(), &parsedEnd, cLocale());
    if (parsedEnd != plain.c_str() + plain.size() || !std::isfinite(value))
        throw fail();
    return value;
}
