#pragma once

#include <QRegion>

class DirtyRegion;

// The changed region as one QRegion, built in a single pass: its rectangles cut into bands
// from top to bottom, each band's pieces from left to right with touching ones joined, and a
// band that continues the one above with the same pieces joined to it. That is the form a
// QRegion keeps, so the result equals the union of the rectangles, but it is made with one
// allocation where adding the rectangles one by one copies the region each time.
QRegion qRegionOf(const DirtyRegion &changed);
