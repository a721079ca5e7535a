#pragma once

#include "platform/numbers.h"

#include <QString>

// A value in plain words with its unit, for the tooltip of the field that shows it as a bare
// number: "55.0 million km", "0.228 Earth years (83 days)", "1.9 × 10^30 kg". The fields keep
// their own texts; these only say what the number means.
//
// Distances and years keep three significant digits (trailing zeros included, so they say how
// exact they are); masses are powers of ten with up to three digits before them, as they are
// changed in whole steps of 10^24 or 10^29 kg. Thousands are set apart by spaces; the decimal
// separator is the program's (decimalSeparator()).
// The words are in the program's language (the tr context "ValueWords"); the examples here
// are the source texts.
namespace ValueWords
{

// "700 000 km", "55.0 million km", "7.92 billion km", "1.5 × 10^15 km".
QString distance(Extended km);
// "0.228 Earth years (83 days)"; the days are given below ten years.
QString years(Extended years);
// "1.9 × 10^30 kg", "5 × 10^24 kg".
QString mass(Extended kg);
// "30 km/s".
QString speed(int kmPerSecond);
// The clock's reading: "1 234.567 Earth years have passed".
QString elapsed(Extended years);
// The Proportions window's time per tick: "0.254 Earth years (93 days) pass per tick".
QString timeStep(int seconds);
// The radius scale: "a planet of 100 000 km is drawn with a radius of 25 pixels".
QString radiusScale(Extended pixelsPer1000Km);
// The visible range of an orbit scale in pixels per million km: "the scene reaches 8.28
// billion km from the sun".
QString range(Extended orbitScale);
// A planet's place on its orbit: "90.0 degrees", "1 234.6 degrees (3 turns and 154.6 degrees)".
QString angle(Extended radians);

// The number alone, three significant digits: "55.0", "150", "123 000", "0.00123";
// scientific ("1.5 × 10^15") below 0.001 and from 10^15 on.
QString threeDigits(Extended value);

} // namespace ValueWords
