#pragma once

#include <QString>
#include <array>

// Reference data on the bodies of the real solar system, for users who want to model it:
// the help window lists it and the example "Solar system" is built from it. The values are
// decimal texts in the units of the help window's list.
struct ReferenceBody {
    QString name;   // "Меркурий"
    QString orbit;  // orbit radius, 10^6 km
    QString year;   // period of revolution, Earth years
    QString radius; // km
    QString mass;   // 10^24 kg
    QString speed;  // orbital speed, km/s
};

namespace SolarReference
{
inline const QString SunName = QStringLiteral("Солнце");
inline const QString SunRadius = QStringLiteral("700 000"); // km
inline const QString SunMass = QStringLiteral("1.989");     // 10^30 kg

// The eight planets and Pluto, from the sun outwards.
const std::array<ReferenceBody, 9> &planets();
} // namespace SolarReference
