#pragma once

#include <QChar>
#include <QString>
#include <array>
#include <cfloat>
#include <cstdint>

// The program's number types and number texts.

// Extended: the 80-bit floating-point type all model arithmetic runs in.
using Extended = long double;
static_assert(LDBL_MANT_DIG == 64, "Extended must be the x87 80-bit type");

// The 6-byte real: a 48-bit floating-point value. Every store rounds to the nearest
// 40-bit significand, ties away from zero; arithmetic on it runs in Extended.
// Byte layout: byte 0 is the exponent biased by 129 (0 means the value 0), bytes 1..5
// hold a 39-bit fraction little-endian below an implicit leading 1, the top bit of
// byte 5 is the sign. Values too small for the format become 0; values too large
// (and infinities, not-a-numbers) raise OverflowError instead of wrapping.
class Real48
{
public:
    Real48() = default;
    Real48(Extended value) : m_value(round(value)) {} // NOLINT: implicit on purpose, like a store
    Real48 &operator=(Extended value)
    {
        m_value = round(value);
        return *this;
    }
    operator Extended() const { return m_value; } // NOLINT
    Extended value() const { return m_value; }

    std::array<std::uint8_t, 6> toBytes() const;
    static Real48 fromBytes(const std::array<std::uint8_t, 6> &bytes);

    // The largest value the format holds.
    static Extended maxValue();
    // Rounds a value to what a 6-byte real can hold (throws OverflowError when it cannot).
    static Extended round(Extended value);

private:
    Extended m_value = 0.0L;
};

// Round: nearest integer, halves to the even neighbour.
long long Round(Extended value);

// The decimal separator used for showing, writing and reading numbers: the system
// locale's, unless a test has set another one.
QChar decimalSeparator();
void setDecimalSeparator(QChar separator);

// The decimal separator of the files the program writes: the one above when it is "." or
// ",", the two the reader takes, and "." otherwise. Some locales (Persian, Arabic, Pashto)
// use a separator such as U+066B that code page 1251 cannot hold at all.
QChar fileDecimalSeparator();

// General number text: 15 significant digits, trailing zeros dropped, the separator only
// where a fraction remains; fixed notation from 0.0001 up to below 1e15 (after rounding),
// otherwise scientific such as 1.9E30 or 1E-5.
QString generalText(Extended value);
// The same with a given decimal separator.
QString generalText(Extended value, QChar separator);

// Fixed-point text: rounded once to at most `precision` significant digits and `digits`
// decimals, written with exactly `digits` decimals; scientific form when the integer part
// needs more than `precision` digits.
QString fixedText(Extended value, int precision, int digits);

// fixedText's characters with '.' standing for the decimal separator, written into `out`
// without allocating (for texts redrawn every frame). Returns their number, or -1 when the
// text is not plain fixed-point (not finite, or in scientific form), which fixedText alone
// writes.
constexpr int FixedDigitsCapacity = 48;
int fixedDigits(Extended value, int precision, int digits,
                std::array<char, FixedDigitsCapacity> &out);

// A text quoted for a message: between single quotes, each control character shown as a
// space, and cut after 40 characters with "…", so that a long line read from a file can
// neither flood nor break the message box that shows it.
QString quotedText(const QString &text);

// Integer to text: decimal digits with a leading minus when negative.
QString intText(long long value);

// Text to integer: leading spaces, an optional sign, digits, within 32 bits, nothing after.
// Otherwise ConvertError "'<text>' is not a valid integer value" (the text as quotedText()).
int textToInt(const QString &text);

// Text to real: spaces before and after, optional sign, digits with "." or "," as the
// separator, optional exponent E or e. Otherwise ConvertError
// "'<text>' is not a valid floating point value" (the text as quotedText()). Correctly
// rounded to Extended.
Extended textToFloat(const QString &text);
