#pragma once

// Small builders shared by the model, render and sim tests.

#include "model/planettypes.h"
#include "model/rules.h"
#include "model/systemstate.h"
#include "model/tplanet.h"
#include "platform/bitmap.h"

#include <memory>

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

inline TypeImages typeImages()
{
    TypeImages images;
    images.Mercury = typePicture(10);
    images.Earth = typePicture(20);
    images.Mars = typePicture(30);
    images.Saturn = typePicture(40);
    images.Pluto = typePicture(50);
    return images;
}

// A planet of chosen properties whose orbit and year follow the rules for `sunMass`.
inline std::unique_ptr<TPlanet> planet(int speed, Extended radius, const QString &type,
                                       Extended sunMass = 1.9e30L)
{
    auto p = std::make_unique<TPlanet>();
    p->Name = QStringLiteral("АБ");
    p->Speed = speed;
    p->Radius = radius;
    p->Mass = 5e24L;
    p->PlanetType = type;
    p->Orbit = orbitRule(sunMass, speed);
    p->Year = yearRule(p->Orbit, speed);
    return p;
}

// Puts `p` into the next slot of `state`.
inline TPlanet &add(SystemState &state, std::unique_ptr<TPlanet> p)
{
    state.PlanetCount += 1;
    state.Planets[state.PlanetCount] = std::move(p);
    return *state.Planets[state.PlanetCount];
}

} // namespace fixtures
