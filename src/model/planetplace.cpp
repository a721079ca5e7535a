#include "model/planetplace.h"

#include "model/rules.h"

#include <algorithm>

void PlanetPlace(TPlanet &planet, const SystemState &state, const TypeImages &images)
{
    planet.AngleStep = angleStepRule(planet.Speed, state.TimeStep, planet.Orbit);
    planet.ScreenOrbit = screenOrbitRule(state.OrbitScale, planet.Orbit);
    planet.ScreenRadius = screenRadiusRule(state.RadiusScale, planet.Radius);
    UpdatePosition(planet);
    RebuildSprite(planet, images);
}

void RebuildSprite(TPlanet &planet, const TypeImages &images)
{
    const int side = std::max(0, 2 * planet.ScreenRadius);
    planet.Sprite.setSize(side, side);
    Canvas &canvas = planet.Sprite.canvas();
    const Rect whole{0, 0, side, side};
    if (const Bitmap *picture = images.forType(planet.PlanetType)) {
        canvas.copyRect(whole, *picture, Rect{0, 0, 50, 50});
    } else {
        const Brush kept = canvas.brush;
        canvas.brush.color = Magenta;
        canvas.fillRect(whole);
        canvas.brush = kept;
    }
}

void RederiveOrbit(TPlanet &planet, const SystemState &state)
{
    planet.Orbit = orbitRule(state.Sun.Mass, planet.Speed);
    planet.Year = yearRule(planet.Orbit, planet.Speed);
    planet.AngleStep = angleStepRule(planet.Speed, state.TimeStep, planet.Orbit);
    planet.ScreenOrbit = screenOrbitRule(state.OrbitScale, planet.Orbit);
}

void UpdatePosition(TPlanet &planet)
{
    const ScreenPoint p = positionRule(planet.Angle, planet.ScreenOrbit);
    planet.X = p.x;
    planet.Y = p.y;
}
