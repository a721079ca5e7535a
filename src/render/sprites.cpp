/*
 * Stretches a type's 50 x 50 picture into a planet's square sprite and keeps one sprite per slot,
 * looking up the type picture only when the slot must be drawn again.
 */
#include "render/sprites.h"

#include <algorithm>

const Bitmap *TypePictures::forType(const QString &planetType) const
{
    const int index = PlanetTypes::indexOf(planetType);
    return index < 0 ? nullptr : &pictures[std::size_t(index)];
}

void DrawSprite(Bitmap &sprite, int side, const Bitmap *picture)
{
    side = std::max(0, side);
    sprite.setSize(side, side);
    Canvas &canvas = sprite.canvas();
    const Rect whole{0, 0, side, side};
    if (picture) {
        canvas.copyRect(whole, *picture, Rect{0, 0, 50, 50});
    } else {
        const Brush kept = canvas.brush;
        canvas.brush.color = Magenta;
        canvas.fillRect(whole);
        canvas.brush = kept;
    }
}

const Bitmap &SpriteCache::sprite(int index, const TPlanet &planet, const TypePictures &types)
{
    // A fresh entry's side of -1 never equals the even `side`, so a slot's first call draws even
    // at radius 0. The reference returned shows the slot's later redraws too.
    Entry &entry = m_entries[std::size_t(index)];
    const int side = 2 * planet.ScreenRadius;
    if (entry.side != side || entry.type != planet.PlanetType) {
        DrawSprite(entry.sprite, side, types.forType(planet.PlanetType));
        entry.side = side;
        entry.type = planet.PlanetType;
    }
    return entry.sprite;
}

void SpriteCache::release()
{
    for (Entry &entry : m_entries)
        entry = Entry();
}
