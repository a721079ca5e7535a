#pragma once

#include "platform/numbers.h"
#include <limits>

// The values a planet system can hold: what a system file may bring in, and what every rule
// and button can then work with. The program's own operations never leave these ranges (so
// every file it writes loads again), and inside them no rule overflows a 6-byte real, no
// time runs backwards and no picture grows beyond the sprite limit. Each range holds well
// more than the buttons reach; the comments say how far they reach.
namespace SystemLimits
{

inline constexpr Extended Unbounded = std::numeric_limits<Extended>::infinity();

struct Range {
    Extended low;
    Extended high; // Unbounded: no upper limit
    bool holds(Extended value) const { return value >= low && value <= high; }
};

// Years elapsed: the clock shows up to 999999999999.999 years in its five fields, and
// never counts backwards.
inline constexpr Range SimYears{0.0L, 999999999999.999L};

// The sun's radius (km) enters no rule; the buttons move it between 100 000 and 1 000 000.
inline constexpr Range SunRadius{0.0L, Unbounded};

// The sun's mass (kg): the buttons move it between 1E29 and 2E30. Within this range the
// orbit rule gives orbits inside Orbit below for every speed inside Speed.
inline constexpr Range SunMass{1e20L, 1e40L};

// A planet's radius (km): the buttons move it between 1000 and 100 000 in steps of 1000.
inline constexpr Range PlanetRadius{0.0L, 200000.0L};

// A planet's speed (km/s): new planets get 4 to 53, the buttons keep it within 4 to 50.
// No planet is faster than light.
inline constexpr int MinSpeed = 1;
inline constexpr int MaxSpeed = 299792;

// A planet's mass (kg) enters no rule; the buttons move it in steps of 1E24 up to 2000E24.
inline constexpr Range PlanetMass{0.0L, Unbounded};

// A planet's orbit (km): everything the orbit rule gives for the masses and speeds above
// (7.4E-11 to 6.7E20), so that the angle step, the screen orbit and the year always fit.
inline constexpr Range Orbit{1e-11L, 1e21L};

// A planet's year (Earth years) is shown, never computed with; it cannot be negative.
inline constexpr Range Year{0.0L, Unbounded};

// A planet's angle (radians): the angle buttons turn it a degree a tick without bound, the
// running model brings it back below one turn. Far beyond a million radians a tick's step
// would no longer change it in a 6-byte real, and the planet would stand still.
inline constexpr Range Angle{-1e6L, 1e6L};

// The orbit scale (pixels per million km): the range buttons keep the visible range
// 315 / scale between 83 and 8383 million km; here it may be 1 to 10^9.
inline constexpr Range OrbitScale{315e-9L, 315.0L};

// The radius scale (pixels per 1000 km): the buttons keep it within 0.05 to 1.05. Up to
// 1.25 the largest planet radius above is drawn within the sprite limit.
inline constexpr Range RadiusScale{0.0L, 1.25L};

// The time step (seconds per frame tick): the buttons reach 110 600 to 317 153 879.
inline constexpr int MinTimeStep = 1;
inline constexpr int MaxTimeStep = 317153879;

// Half the side of the largest sprite, in pixels (a sprite of 500 x 500 at most). Every
// sprite is held to it wherever it is built, whatever the values.
inline constexpr int MaxScreenRadius = 250;

} // namespace SystemLimits
