/*
 * Two fixed tables keyed by the name of the planet type, each searched from the front until a name
 * is equal.
 */
#include "ui/main/paneltables.h"

#include "model/planettypes.h"

#include <array>
#include <utility>

namespace PanelTables
{

QString clipForType(const QString &planetType)
{
    // Built on the first call and kept, so it does not depend on the order in which source files
    // set up their globals.
    static const std::array<std::pair<QString, QString>, 5> clips = {{
        {PlanetTypes::Mercury, QStringLiteral("Movie\\Merkuree.avi")},
        {PlanetTypes::Earth, QStringLiteral("Movie\\Earth.avi")},
        {PlanetTypes::Mars, QStringLiteral("Movie\\Mars.avi")},
        {PlanetTypes::Saturn, QStringLiteral("Movie\\Saturn.avi")},
        {PlanetTypes::Pluto, QStringLiteral("Movie\\Pluton.avi")},
    }};
    for (const auto &[type, clip] : clips)
        if (planetType == type)
            return clip;
    return {};
}

QString nextType(const QString &planetType)
{
    static const std::array<QString, 5> cycle = {PlanetTypes::Earth, PlanetTypes::Mars,
                                                 PlanetTypes::Mercury, PlanetTypes::Pluto,
                                                 PlanetTypes::Saturn};
    // The remainder closes the cycle: Saturn at index 4 gives 5 % 5 = 0, which is Earth.
    for (std::size_t i = 0; i < cycle.size(); ++i)
        if (planetType == cycle[i])
            return cycle[(i + 1) % cycle.size()];
    return {};
}

} // namespace PanelTables
