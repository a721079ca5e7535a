/*
 * Turns simulated years into decimal text, padded with zeros to 16 characters, and cuts it into
 * five fields of up to three. ClockText and ClockFields do this with QStrings, while ClockDigits
 * lays out the same characters in its own array. Its field() returns views into that array, valid
 * only as long as the object lives.
 */
#include "sim/clock.h"

#include <algorithm>

namespace
{

constexpr int ClockTextLength = 16;
constexpr int FieldLength = 3;
constexpr std::array<int, 5> FieldStarts{0, 3, 6, 9, 13};
constexpr int ClockPrecision = 15;
constexpr int ClockDecimals = 3;

} // namespace

QString ClockText(Extended simYears)
{
    const QString text = fixedText(simYears, ClockPrecision, ClockDecimals);
    if (text.size() >= ClockTextLength)
        return text;
    return QString(ClockTextLength - text.size(), QLatin1Char('0')) + text;
}

std::array<QString, 5> ClockFields(const QString &clockText)
{
    std::array<QString, 5> fields;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const int start = FieldStarts[i];
        fields[i] = start < clockText.size() ? clockText.mid(start, FieldLength) : QString();
    }
    return fields;
}

std::array<QString, 5> ClockFieldsFor(Extended simYears)
{
    return ClockFields(ClockText(simYears));
}

ClockDigits::ClockDigits(Extended simYears)
{
    std::array<char, FixedDigitsCapacity> text;
    const int length = fixedDigits(simYears, ClockPrecision, ClockDecimals, text);
    if (length < 0)
        return;
    // The same zeros in front as ClockText puts there.
    const int pad = std::max(0, ClockTextLength - length);
    if (pad + length > int(m_text.size()))
        return;
    std::fill_n(m_text.begin(), pad, '0');
    std::copy_n(text.begin(), length, m_text.begin() + pad);
    m_length = pad + length;
    m_plain = true;
    // A longer text shifts the point into a field, and m_plain turns false: 1234567890123.456 has
    // it at index 13, so the last field is ".45".
    for (std::size_t i = 0; i < FieldStarts.size(); ++i) {
        const QLatin1String piece = field(i);
        m_plain = m_plain && !piece.contains(QLatin1Char('.'));
    }
}

QLatin1String ClockDigits::field(std::size_t i) const
{
    const int start = FieldStarts[i];
    if (start >= m_length)
        return {};
    return QLatin1String(m_text.data() + start, std::min(FieldLength, m_length - start));
}
