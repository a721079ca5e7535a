#pragma once

#include <QImage>
#include <QRect>

class QPainter;

// Draws a picture stretched over a control for a window drawn at a scale (Form::scaleOf).
//
// At the window's own size (scale 1) and at whole-number scales the stretch is nearest
// neighbour, as the controls have always drawn it: every picture pixel becomes a sharp block.
// Between whole numbers nearest neighbour would make some pixels a screen pixel wider than
// others (a 1.8 times larger panel has rows of 1 and of 2 pixels), and plain bilinear
// filtering blurs every pixel into its neighbours. So the picture is first enlarged by nearest
// neighbour to the next whole multiple, and that is filtered smoothly down to the control's
// size ("sharp bilinear"): each picture pixel stays a flat block, and only the edges between
// blocks are softened, over at most one screen pixel. Below scale 1 the picture is filtered
// smoothly down, which keeps thin lines and text from vanishing.
//
// The enlarged copy is kept and drawn again while the picture and the size stay; a changed
// picture is enlarged again into the same memory, so a box presenting a new scene every frame
// allocates nothing once it has its size.
class ScaledPicture
{
public:
    void draw(QPainter &painter, const QRect &target, const QImage &source, double scale);

    // Whether a window scale counts as a whole number, for which nearest neighbour is kept.
    static bool isWhole(double scale);

    // The enlargement last used (null when the picture was drawn directly), for tests.
    const QImage &enlarged() const { return m_enlarged; }

private:
    QImage m_enlarged;
    qint64 m_sourceKey = 0;
};
