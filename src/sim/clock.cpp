#include "sim/clock.h"

namespace
{

constexpr int ClockTextLength = 16;
constexpr int FieldLength = 3;
constexpr std::array<int, 5> FieldStarts{0, 3, 6, 9, 13};

} // namespace

QString ClockText(Extended simYears)
{
    const QString text = fixedText(simYears, 15, 3);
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
