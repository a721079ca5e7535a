#pragma once

#include "platform/numbers.h"
#include <QString>

// One planet. Its properties are chosen at random when it is created (or read from a
// file); the derived quantities follow from them by the rules in rules.h.
class TPlanet {
public:
    // An empty planet (every number 0), for a planet about to be read.
    TPlanet() = default;
    // A random planet around a sun of the given mass: name, radius, mass, speed and type
    // are drawn from the program's generator in that order, then orbit and year follow.
    explicit TPlanet(Extended sunMass);

    QString Name;
    Extended Radius = 0.0L; // km
    int Speed = 0;          // km/s
    Extended Mass = 0.0L;   // kg
    QString PlanetType;     // one of the type names (PlanetTypes)
    Extended Orbit = 0.0L;  // km, the orbit rule
    Real48 Year;            // Earth years, the year rule
    int X = 0;              // sprite centre in the scene
    int Y = 0;
    Real48 Angle;           // radians
    Real48 AngleStep;       // radians per frame tick
    Real48 ScreenOrbit;     // pixels, before the 40-pixel offset
    int ScreenRadius = 0;   // half the side of its sprite (drawn by render/)
};
