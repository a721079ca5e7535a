#pragma once

#include "platform/numbers.h"

// The derived-quantity rules of the planet system and their constants. Every place that
// recomputes an orbit, a period, an angle step, a screen size or position, or advances the
// clock calls these functions, so each rule and its order of operations exists once.
// All arithmetic is extended; the results meant for 6-byte real fields come back as Real48,
// that is already rounded as the field stores them.

// Extended constants, each the extended value nearest to the quantity named.
inline constexpr Extended Pi = 3.14159265358979323846L;
inline constexpr Extended TwoPi = 6.283185307179586477L;
inline constexpr Extended OneOverTwoPi = 0.15915494309189533577L;
inline constexpr Extended OneOverPi = 0.31830988618379067154L;
inline constexpr Extended OneOverHour = 1.0L / 3600.0L; // hours per second
inline constexpr Extended OneOverDay = 1.0L / 24.0L;    // days per hour
inline constexpr Extended OneOverYear = 1.0L / 365.25L; // years per day
inline constexpr Extended GravityConstant = 6.67e-11L;

// The centre of every orbit in the scene and the gap between the sun and an orbit of 0.
inline constexpr int OrbitCentreX = 360;
inline constexpr int OrbitCentreY = 174;
inline constexpr Extended OrbitOffset = 40.0L;

struct ScreenPoint {
    int x = 0;
    int y = 0;
    bool operator==(const ScreenPoint &) const = default;
};

// Orbit radius in km of a circular orbit at `speed` km/s round a sun of `sunMass` kg:
// 6.67e-11 * sunMass / speed / speed * 1e-9, left to right.
Extended orbitRule(Extended sunMass, int speed);

// Orbital period in Earth years: 2*pi * orbit / speed * (1/3600) * (1/24) * (1/365.25).
Real48 yearRule(Extended orbit, int speed);

// Radians per frame tick: the exact integer product speed * timeStep divided by the orbit.
Real48 angleStepRule(int speed, int timeStep, Extended orbit);

// Orbit radius on screen in pixels (before the 40-pixel offset): orbitScale * orbit * 1e-6.
Real48 screenOrbitRule(Extended orbitScale, Extended orbit);

// Half the sprite's side: Round(radiusScale * radius * 0.001), where 0 becomes 2, and never
// more than SystemLimits::MaxScreenRadius (nor below 0).
int screenRadiusRule(Extended radiusScale, Extended radius);

// Sprite centre: Round(cos(angle) * (screenOrbit + 40) + 360),
//                Round(sin(angle) * (screenOrbit + 40) + 174).
ScreenPoint positionRule(Extended angle, Extended screenOrbit);

// Simulated years that one frame tick of `timeStep` seconds stands for:
// timeStep * (1/3600) * (1/24) * (1/365.25).
Extended timeStepYears(int timeStep);

// The clock after one running frame tick: simYears + timeStepYears(timeStep).
Extended clockRule(Extended simYears, int timeStep);
