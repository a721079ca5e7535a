#include "model/rules.h"

#include <cmath>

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
    const int r = static_cast<int>(Round(radiusScale * radius * 0.001L));
    return r == 0 ? 2 : r;
}

ScreenPoint positionRule(Extended angle, Extended screenOrbit)
{
    const Extended distance = screenOrbit + OrbitOffset;
    return {static_cast<int>(Round(std::cos(angle) * distance + OrbitCentreX)),
            static_cast<int>(Round(std::sin(angle) * distance + OrbitCentreY))};
}

Extended timeStepYears(int timeStep)
{
    return static_cast<Extended>(timeStep) * OneOverHour * OneOverDay * OneOverYear;
}

Extended clockRule(Extended simYears, int timeStep)
{
    return simYears + timeStepYears(timeStep);
}
