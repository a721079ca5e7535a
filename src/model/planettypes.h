#pragma once

#include <QString>
#include <array>

// The planet types. PlanetType holds one of their names exactly; every test against it is an
// exact, case-sensitive comparison.
namespace PlanetTypes
{
inline const QString Mercury = QStringLiteral("Меркурий");
inline const QString Earth = QStringLiteral("Земля");
inline const QString Mars = QStringLiteral("Марс");
inline const QString Saturn = QStringLiteral("Сатурн");
inline const QString Pluto = QStringLiteral("Плутон");
} // namespace PlanetTypes

// One planet type: everything the program knows of it besides its pictures' pixels.
struct PlanetType {
    QString name;    // as PlanetType holds it and the system file writes it
    QString picture; // its 50 x 50 picture (magenta outside the body), the sprites' source
    QString clip;    // the clip the info panel plays while a planet of this type is active
    int draw;        // the number the random draw of a new planet gives it, from 0
};

namespace PlanetTypes
{
// Every type, in the order the type button steps through them (and the pictures load).
// A new type is one more row here, with its picture and clip drawn by tools/assetgen.
inline const auto Table = std::to_array<PlanetType>({
    {Earth, QStringLiteral("Images\\Earth.Bmp"), QStringLiteral("Movie\\Earth.avi"), 1},
    {Mars, QStringLiteral("Images\\Mars.Bmp"), QStringLiteral("Movie\\Mars.avi"), 2},
    {Mercury, QStringLiteral("Images\\Mirkuree.Bmp"), QStringLiteral("Movie\\Merkuree.avi"), 0},
    {Pluto, QStringLiteral("Images\\Pluton.Bmp"), QStringLiteral("Movie\\Pluton.avi"), 4},
    {Saturn, QStringLiteral("Images\\Saturn.Bmp"), QStringLiteral("Movie\\Saturn.avi"), 3},
});
inline constexpr int Count = int(std::tuple_size_v<decltype(Table)>);

// The row of a type name, or -1 for a name that is none of them.
int indexOf(const QString &name);
// The type with this draw number (0 to Count - 1, as Random::below(Count) gives it).
const QString &drawn(int number);
// The type the type button turns a planet of this type into (the next row, the last turning
// into the first), or an empty text for a name that is none of them.
QString next(const QString &name);
} // namespace PlanetTypes
