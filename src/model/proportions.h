#pragma once

#include "model/rules.h"
#include "model/systemstate.h"
#include "platform/numbers.h"
#include <QString>

// The values and texts the Proportions window shows for the view's proportions, and the
// limits and steps of its buttons. The window computes nothing itself: every figure it
// shows comes from here.

namespace Proportions
{

inline constexpr int TimeStepChange = 1577880;           // 0.05 year of 365.25 days, per tick
inline constexpr Extended TimeStepLowerTest = 126230.4L; // a down step only above 0.004 year
inline constexpr int TimeStepUpperTest = 315576000;      // an up step only below 10 years
// The smallest time step the buttons reach from the first one (8 000 000 - 5 steps). A down
// step from a time step of a loaded file that lies off their steps stops here rather than at
// 0 or below, where the clock would stand or run backwards.
inline constexpr int TimeStepFloor = 110600;
inline constexpr int ClockClipThreshold = 157788000;     // above 5 years the fast clock runs

inline constexpr Extended RadiusScaleChange = 0.05L;
inline constexpr Extended RadiusScaleLowerTest = 0.1L;
inline constexpr Extended RadiusScaleUpperTest = 1.0L;

inline constexpr Extended RangeChange = 20.0L / 63.0L; // of 1 / OrbitScale: 100 in the range
inline constexpr Extended RangeLowerTest = 183.0L;
inline constexpr Extended RangeUpperTest = 8283.0L;

inline constexpr Extended AngleChange = Pi / 180.0L; // one degree

// One step of a held arrow, in the direction of the arrow: Down (left) or Up (right).
enum class Step { Down, Up };

// Whether a Radiuses arrow makes a step from `radiusScale`: down only above 0.1, up only
// below 1.0. The test comes before the step, so a scale can end one step beyond a bound.
bool radiusScaleCanStep(Extended radiusScale, Step step);
// The radius scale after one step of 0.05, stored as the 6-byte field stores it.
Real48 radiusScaleStepped(Real48 radiusScale, Step step);

// Whether an Orbits arrow makes a step from `orbitScale`: down only while the visible range
// is above 183, up only while it is below 8283.
bool rangeCanStep(Extended orbitScale, Step step);
// The orbit scale after one step of the Orbits arrows: 1 / orbitScale moved by RangeChange,
// that is the visible range by 100, stored as the 6-byte field stores it. Every orbit scale
// the arrows, the mouse wheel and zoom to fit reach comes from here.
Real48 rangeStepped(Real48 orbitScale, Step step);

// The texts the angle field shows while the sun, which has no angle, is active, in the
// language in use: "угла нет" after a redraw, "угла нету" when the window is shown.
QString noAngleText();
QString noAngleShownText();

// Time per frame tick in years (timeStepYears of the rules) as text: fixed-point, six
// significant digits, three decimals, then " лет" ("0.254 лет" at the initial time step); the
// word in the language in use.
QString timeStepText(int timeStep);

// The clip the window's clock plays for a time step: the fast clock above five years.
QString clockClipName(int timeStep);

// Screen radius in pixels of a planet of 100 000 km, and its text ("25 пикселов").
int radiusScalePixels(Extended radiusScale);
QString radiusScaleText(Extended radiusScale);

// The visible range V = (1 / orbitScale) * 315 in millions of km: the orbit radius drawn
// 315 pixels beyond the 40-pixel offset. Its text is Round(V) then " км*E6".
Extended visibleRange(Extended orbitScale);
QString visibleRangeText(Extended orbitScale);

// Whether every planet lies inside the 720 x 348 scene wherever it stands on its orbit, at
// `orbitScale` and the system's radius scale: its orbit, widened by its screen radius.
bool orbitsFitScene(const SystemState &state, Extended orbitScale);

// Zoom to fit: the smallest visible range the Orbits arrows reach from the present orbit
// scale (rangeStepped, within their bounds) at which every orbit fits the scene; the largest
// they reach when none does. The present scale when there are no planets.
Real48 zoomToFitScale(const SystemState &state);

// The x of the range marker on the 361-pixel range scale: Round(V * 325 * (1/8283)) + 36.
int rangeMarkerX(Extended orbitScale);

// Half the side of the Earth picture in the 45 x 45 radius preview: Round(radiusScale * 22).
int radiusPreviewRadius(Extended radiusScale);

// An angle in degrees, angle * (1/pi) * 180, and its text: fixed-point, five significant
// digits, two decimals ("85.94" for 1.5 radians).
Extended angleDegrees(Extended angle);
QString angleText(Extended angle);

} // namespace Proportions
