#pragma once

class QPainter;
class QRect;

// The keyboard focus as the program's own controls show it: two rings of black and white dots
// just inside the edge, so the frame shows on a dark picture and on a light one alike.
void drawFocusFrame(QPainter &painter, const QRect &area);
