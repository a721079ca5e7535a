#pragma once

#include "platform/numbers.h"
#include <QString>

// The sun: a plain record. It has no orbit, angle or sprite; it is drawn from the sun
// animation frames into the sun rectangle.
struct TSun {
    QString Name;
    Extended Radius = 0.0L; // km
    Extended Mass = 0.0L;   // kg
};

// The sun of a new system.
TSun initialSun();
