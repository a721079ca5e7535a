/*
 * Computes the figures, texts and step limits for the view's proportions, and leaves the system
 * state it reads unchanged. The visible range is the reciprocal of the orbit scale times 315, so
 * range steps are made on that reciprocal. Zoom to fit walks the same steps as the arrows and asks
 * orbitsFitScene about each scale it tries.
 */
#include "model/proportions.h"

#include <QCoreApplication>

namespace Proportions
{

QString timeStepText(int timeStep)
{
    return QCoreApplication::translate("Proportions", "%1 лет")
        .arg(fixedText(timeStepYears(timeStep), 6, 3));
}

QString clockClipName(int timeStep)
{
    return timeStep > ClockClipThreshold ? QStringLiteral("Movie\\clock2.avi")
                                         : QStringLiteral("Movie\\clock1.avi");
}

int radiusScalePixels(Extended radiusScale)
{
    return static_cast<int>(Round(radiusScale * 100.0L));
}

QString radiusScaleText(Extended radiusScale)
{
    return QCoreApplication::translate("Proportions", "%1 пикселов")
        .arg(intText(radiusScalePixels(radiusScale)));
}

Extended visibleRange(Extended orbitScale)
{
    return 1.0L / orbitScale * 315.0L;
}

QString visibleRangeText(Extended orbitScale)
{
    return QCoreApplication::translate("Proportions", "%1 км*E6")
        .arg(intText(Round(visibleRange(orbitScale))));
}

QString noAngleText()
{
    return QCoreApplication::translate("Proportions", "угла нет");
}

QString noAngleShownText()
{
    return QCoreApplication::translate("Proportions", "угла нету");
}

bool radiusScaleCanStep(Extended radiusScale, Step step)
{
    return step == Step::Down ? radiusScale > RadiusScaleLowerTest
                              : radiusScale < RadiusScaleUpperTest;
}

Real48 radiusScaleStepped(Real48 radiusScale, Step step)
{
    return step == Step::Down ? radiusScale - RadiusScaleChange
                              : radiusScale + RadiusScaleChange;
}

bool rangeCanStep(Extended orbitScale, Step step)
{
    const Extended range = visibleRange(orbitScale);
    // The range before the step is tested, so 200 still steps down to 100 and stops there.
    return step == Step::Down ? range > RangeLowerTest : range < RangeUpperTest;
}

Real48 rangeStepped(Real48 orbitScale, Step step)
{
    // Moving the reciprocal keeps the steps even in the range: down from 1000 gives 1000 - 20/63 *
    // 315 = 900.
    const Extended change = step == Step::Down ? -RangeChange : RangeChange;
    return 1.0L / (1.0L / orbitScale + change);
}

bool orbitsFitScene(const SystemState &state, Extended orbitScale)
{
    for (int i = 1; i <= state.PlanetCount; ++i) {
        const TPlanet *planet = state.planet(i);
        if (!planet)
            continue;
        // The same distance from the centre as in positionRule; without OrbitOffset the orbit
        // would be judged too small.
        const Extended reach = screenOrbitRule(orbitScale, planet->Orbit) + OrbitOffset;
        const long long r = screenRadiusRule(state.RadiusScale, planet->Radius);
        // The outermost centres the position rule gives on the axes, and the picture round them.
        if (Round(OrbitCentreY - reach) - r < 0 || Round(OrbitCentreY + reach) + r > 348 ||
            Round(OrbitCentreX - reach) - r < 0 || Round(OrbitCentreX + reach) + r > 720)
            return false;
    }
    return true;
}

Real48 zoomToFitScale(const SystemState &state)
{
    Real48 scale = state.OrbitScale;
    // With no planets every scale fits, and the loop below would run down to the lowest range.
    if (state.PlanetCount < 1)
        return scale;
    if (orbitsFitScene(state, scale)) {
        while (rangeCanStep(scale, Step::Down)) {
            const Real48 nearer = rangeStepped(scale, Step::Down);
            // The nearer scale is tried before it is taken, so the scale kept here is always one
            // that fits.
            if (!orbitsFitScene(state, nearer))
                break;
            scale = nearer;
        }
    } else {
        // Ends at the first scale that fits or, when none does, once the range is no longer below
        // the upper bound.
        while (!orbitsFitScene(state, scale) && rangeCanStep(scale, Step::Up))
            scale = rangeStepped(scale, Step::Up);
    }
    return scale;
}

int rangeMarkerX(Extended orbitScale)
{
    constexpr Extended oneOverFullRange = 1.0L / 8283.0L;
    // The full range of 8283 gives 325 + 36 = 361, and 183 gives Round(7.18) + 36 = 43.
    return static_cast<int>(Round(visibleRange(orbitScale) * 325.0L * oneOverFullRange)) + 36;
}

int radiusPreviewRadius(Extended radiusScale)
{
    // A scale of 1.0 gives 22, a picture 44 wide that still fits the 45-pixel preview.
    return static_cast<int>(Round(radiusScale * 22.0L));
}

Extended angleDegrees(Extended angle)
{
    return angle * OneOverPi * 180.0L;
}

QString angleText(Extended angle)
{
    return fixedText(angleDegrees(angle), 5, 2);
}

} // namespace Proportions
