#include "model/rules.h"

#include "model/systemlimits.h"

#include <algorithm>
#include <cmath>
#include <math.h>

Extended orbitRule(Extended sunMass, int speed)
{
    const Extended v = speed;
    return GravityConstant * sunMass / v / v * 1e-9L;
}

Real48 yearRule(Extended orbit, int speed)
{
    const Extended v = speed;
    return TwoPi * orbit / v * OneOverHour * OneOverDay * OneOverYear;
}

Real48 angleStepRule(int speed, int timeStep, Extended orbit)
{
    // The product needs more than 32 bits at the largest time steps.
    const long long product = static_cast<long long>(speed) * timeStep;
    return static_cast<Extended>(product) / orbit;
}

Real48 screenOrbitRule(Extended orbitScale, Extended orbit)
{
    return orbitScale * orbit * 1e-6L;
}

int screenRadiusRule(Extended radiusScale, Extended radius)
{
    // Held to the sprite limit before it becomes an int: whatever the values, no sprite
    // takes more than a 500 x 500 picture.
    const int r = static_cast<int>(Round(std::clamp(
        radiusScale * radius * 0.001L, Extended(0), Extended(SystemLimits::MaxScreenRadius))));
    return r == 0 ? 2 : r;
}

namespace
{
// A scene coordinate as an int. An orbit far beyond the scene (possible only from a
// hand-edited file) is held at a distance that still lies far outside the scene, rather
// than overflowing.
int sceneCoordinate(Extended value)
{
    constexpr Extended Far = 1.0e9L;
    return static_cast<int>(Round(std::clamp(value, -Far, Far)));
}

// Sine and cosine of one angle in extended precision. On x86 the floating-point unit's own
// instruction gives them in one step, about seven times faster than the library's sincosl
// and within one unit in the last place of it, which no scene coordinate can tell apart;
// the frame tick needs both for every planet. Its range ends below 2^63, so anything
// larger (or a machine without it) goes to the library.
void sineAndCosine(Extended angle, Extended &sine, Extended &cosine)
{
#if defined(__x86_64__) || defined(__i386__)
    if (std::fabs(angle) < 0x1p62L) {
        asm("fsincos" : "=t"(cosine), "=u"(sine) : "0"(angle));
        return;
    }
#endif
    sincosl(angle, &sine, &cosine);
}
} // namespace

ScreenPoint positionRule(Extended angle, Extended screenOrbit)
{
    const Extended distance = screenOrbit + OrbitOffset;
    Extended sine = 0.0L, cosine = 0.0L;
    sineAndCosine(angle, sine, cosine);
    return {sceneCoordinate(cosine * distance + OrbitCentreX),
            sceneCoordinate(sine * distance + OrbitCentreY)};
}

Extended timeStepYears(int timeStep)
{
    return static_cast<Extended>(timeStep) * OneOverHour * OneOverDay * OneOverYear;
}

Extended clockRule(Extended simYears, int timeStep)
{
    return simYears + timeStepYears(timeStep);
}
