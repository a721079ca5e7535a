#pragma once

#include <QImage>
#include <QRect>

// The backgrounds the windows keep with their layout: green panels with engraved group
// frames, painted captions, wells for the edit fields and frames round the pictures and
// clips laid over them. Positions are the windows' own control positions.
namespace Backgrounds
{

// The main window's controls, in its client area.
namespace Main
{
inline const QRect TypeButton(63, 12, 90, 28);
inline const QRect Clip(40, 53, 102, 99);
inline const QRect Scene(39, 201, 720, 348);
inline const QRect NameField(180, 67, 62, 12), OrbitField(179, 99, 62, 12),
    YearField(179, 133, 62, 12);
inline const QRect MassField(332, 68, 63, 12), SpeedField(332, 99, 63, 12),
    RadiusField(332, 134, 63, 12);
inline const QRect ClockFields[5] = {{574, 58, 19, 15},
                                     {574, 79, 19, 14},
                                     {574, 97, 19, 14},
                                     {574, 115, 19, 14},
                                     {574, 134, 19, 14}};
// Previous/next, then the locked orbit and year arrows, then mass, speed and radius.
inline const QRect Arrows[12] = {{246, 60, 35, 20}, {286, 59, 35, 20},  {246, 92, 35, 20},
                                 {287, 92, 35, 20}, {246, 126, 35, 20}, {286, 126, 35, 20},
                                 {397, 60, 35, 20}, {438, 60, 35, 20},  {397, 92, 35, 20},
                                 {437, 92, 35, 20}, {397, 126, 35, 20}, {437, 127, 35, 20}};
// Proportions, pause, disk options, quit.
inline const QRect Options[4] = {
    {639, 58, 40, 40}, {640, 107, 40, 40}, {718, 58, 40, 40}, {718, 107, 40, 40}};
} // namespace Main

// 800 x 601.
QImage main();
// 188 x 348, shown stretched to the Proportions window's 243 x 411 client area.
QImage proportions();
// 173 x 233, shown stretched to the Disk options window's 219 x 291 client area.
QImage diskOptions();

} // namespace Backgrounds
