#include "model/planettypes.h"

const Bitmap *TypeImages::forType(const QString &planetType) const
{
    if (planetType == PlanetTypes::Mercury)
        return &Mercury;
    if (planetType == PlanetTypes::Earth)
        return &Earth;
    if (planetType == PlanetTypes::Mars)
        return &Mars;
    if (planetType == PlanetTypes::Saturn)
        return &Saturn;
    if (planetType == PlanetTypes::Pluto)
        return &Pluto;
    return nullptr;
}
