#pragma once

class QFocusEvent;
class QPainter;
class QRect;

// The keyboard focus as the program's own controls show it: two rings of black and white dots
// just inside the edge, so the frame shows on a dark picture and on a light one alike.
void drawFocusFrame(QPainter &painter, const QRect &area);

// Whether a control shows the frame once the focus came in this way: not when a click gave
// it, and as before when its window or a popup gives it back.
bool showsFocusFrameAfter(const QFocusEvent &event, bool shownBefore);
