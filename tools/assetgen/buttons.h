#pragma once

#include <QImage>
#include <QString>

// The stone-plate buttons of the three windows, in their released, pressed and locked looks.
// Each picture is drawn for the control that stretches it, so symbols and captions come out
// with their proper proportions on screen.
namespace Buttons
{

enum class State { Released, Pressed, Locked };
enum class Symbol { Clock, Pause, Play, Disk, Power };

// 69 x 35 (68 x 35 when locked), shown in 35 x 20 controls.
QImage arrow(bool right, State state);
// 157 x 43, shown in the 90 x 28 planet-type control; Locked is the plain inactive plate.
QImage typePlate(State state);
// 74 x 80 (75 x 81 for the power symbol), shown in 40 x 40 controls; lit = pressed.
QImage option(Symbol symbol, bool lit);
// 157 x 43 captioned plates of the Disk options window, shown in 135 x 25 controls. The
// caption is the source word (New, Save, Load, Help), which also picks the sign beside it;
// the plate shows it in the language being drawn.
QImage diskPlate(const QString &caption, bool pressed);
// 76 x 80 back arrow, shown in a 45 x 45 control.
QImage back(bool pressed);

} // namespace Buttons
