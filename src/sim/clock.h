#pragma once

#include "platform/numbers.h"
#include <QString>
#include <array>

// The simulated clock's display: five fields of three characters cut from the clock text.

// SimYears in fixed-point with three decimals (at most 15 significant digits), with '0's put
// in front up to 16 characters: 1234.5678 gives "000000001234.568".
QString ClockText(Extended simYears);

// The three-character pieces starting at characters 1, 4, 7, 10 and 14 (counted from 1):
// thousands of millions of years, millions, thousands, years, thousandths. A longer text is
// cut at the same places; a shorter one gives shorter or empty pieces.
std::array<QString, 5> ClockFields(const QString &clockText);

// The fields for a clock value: ClockFields(ClockText(simYears)).
std::array<QString, 5> ClockFieldsFor(Extended simYears);

// The clock's fields for the running frame, made without allocating: the clock text as
// ClockText gives it, with '.' for the decimal separator, in a fixed buffer. When it is
// plain (no field holds the separator, as with every clock below a million million years)
// field(i) equals ClockFieldsFor(simYears)[i]; otherwise use ClockFieldsFor.
class ClockDigits
{
public:
    explicit ClockDigits(Extended simYears);

    bool isPlain() const { return m_plain; }
    QLatin1String field(std::size_t i) const;

private:
    std::array<char, FixedDigitsCapacity> m_text{};
    int m_length = 0;
    bool m_plain = false;
};
