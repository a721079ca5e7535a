#pragma once

// Pictures for the render tests (and the tests above them that draw scenes).

#include "model/planettypes.h"
#include "platform/bitmap.h"
#include "render/sprites.h"

namespace fixtures
{

// A 50 x 50 type picture whose every pixel tells its type and place: red = type tag,
// green = x * 5, blue = y * 5; a magenta border of 5 pixels stands for the space outside
// the body.
inline Bitmap typePicture(int tag)
{
    Bitmap picture(50, 50);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) {
            const bool outside = x < 5 || y < 5 || x >= 45 || y >= 45;
            picture.canvas().setPixel(x, y, outside ? Magenta : rgb(tag, x * 5, y * 5));
        }
    return picture;
}

// The type tags: Mercury 10, Earth 20, Mars 30, Saturn 40, Pluto 50.
inline int typeTag(const QString &type)
{
    if (type == PlanetTypes::Mercury)
        return 10;
    if (type == PlanetTypes::Earth)
        return 20;
    if (type == PlanetTypes::Mars)
        return 30;
    if (type == PlanetTypes::Saturn)
        return 40;
    return 50;
}

inline TypePictures typePictures()
{
    TypePictures pictures;
    for (int i = 0; i < PlanetTypes::Count; ++i)
        pictures.pictures[std::size_t(i)] = typePicture(typeTag(PlanetTypes::Table[std::size_t(i)].name));
    return pictures;
}

} // namespace fixtures
