#pragma once

#include "platform/bitmap.h"
#include <QString>
#include <array>

// The five planet types. PlanetType holds one of these names exactly; every test
// against it is an exact, case-sensitive comparison.
namespace PlanetTypes {
inline const QString Mercury = QStringLiteral("Меркурий");
inline const QString Earth = QStringLiteral("Земля");
inline const QString Mars = QStringLiteral("Марс");
inline const QString Saturn = QStringLiteral("Сатурн");
inline const QString Pluto = QStringLiteral("Плутон");

// In the order of the random draw (type number 1 to 5).
inline const std::array<QString, 5> DrawOrder = {Mercury, Earth, Mars, Saturn, Pluto};
} // namespace PlanetTypes

// The 50 x 50 type pictures (magenta outside the body), the sprites' sources.
struct TypeImages {
    Bitmap Earth, Mars, Mercury, Pluto, Saturn;

    // The picture of a type name, or nullptr for a name that is none of the five.
    const Bitmap *forType(const QString &planetType) const;
};
