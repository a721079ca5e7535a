/*
 * Searches Table row by row, by name or by draw number, and steps from one row to the next.
 */
#include "model/planettypes.h"

namespace PlanetTypes
{

int indexOf(const QString &name)
{
    for (int i = 0; i < Count; ++i)
        if (Table[std::size_t(i)].name == name)
            return i;
    return -1;
}

const QString &drawn(int number)
{
    for (const PlanetType &type : Table)
        if (type.draw == number)
            return type.name;
    static const QString none;
    return none;
}

QString next(const QString &name)
{
    // The remainder wraps the last row round: index 4 of five gives 5 % 5 = 0.
    const int index = indexOf(name);
    return index < 0 ? QString() : Table[std::size_t((index + 1) % Count)].name;
}

} // namespace PlanetTypes
