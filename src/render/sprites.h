#pragma once

#include "model/planettypes.h"
#include "model/systemstate.h"
#include "model/tplanet.h"
#include "platform/bitmap.h"
#include <array>

// The planet types' 50 x 50 pictures (magenta outside the body), in the rows of
// PlanetTypes::Table: the sprites' sources.
struct TypePictures {
    std::array<Bitmap, PlanetTypes::Count> pictures;

    // The picture of a type name, or nullptr for a name that is none of the types.
    const Bitmap *forType(const QString &planetType) const;
};

// Draws a sprite: `sprite` becomes a side x side square with the type picture stretched over
// all of it (nearest neighbour, so magenta stays exactly magenta). Without a picture (a planet
// whose type is none of the known ones) the square is filled with magenta: it has no picture,
// and the magenta keeps the unpainted square from showing in the scene.
void DrawSprite(Bitmap &sprite, int side, const Bitmap *picture);

// Each planet's sprite, kept per planet slot: drawn again only when the planet's screen radius
// or type differs from the one it was drawn for, so a radius, scale or type change shows the
// next time the planet is drawn, and the frame tick draws nothing but the scene.
class SpriteCache
{
public:
    // The sprite of the planet in slot `index`, brought up to date first.
    const Bitmap &sprite(int index, const TPlanet &planet, const TypePictures &types);
    // The sprite as last drawn for the slot (empty when none was), without bringing it up to date.
    const Bitmap &cached(int index) const { return m_entries[std::size_t(index)].sprite; }
    // Frees every sprite (a new or loaded system, the window closing).
    void release();

private:
    struct Entry {
        Bitmap sprite;
        int side = -1;
        QString type;
    };
    std::array<Entry, MaxPlanets + 1> m_entries;
};
