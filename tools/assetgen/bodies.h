#pragma once

#include <QImage>
#include <QPointF>
#include <QSize>
#include <vector>

// The sun and the five planet types, shaded per pixel: the type pictures, the sun frames
// and the frames of the panel clips all come from here, so each body looks the same
// everywhere.
namespace Bodies
{

enum class Planet { Mercury, Earth, Mars, Saturn, Pluto };

// Where a body stands in a picture and how far it has turned.
struct View {
    QSize size;
    QPointF centre;
    double radius = 20; // of the globe, in pixels (Saturn's ring reaches beyond)
    double spin = 0;    // turns about the body's axis, 0..1 for one revolution
    int samples = 4;    // per axis, at the body's edge
};

// A body over black: colour already weighted by coverage, and the coverage 0..1 of each pixel.
struct Layer {
    QImage colour; // Format_RGB32
    std::vector<float> coverage;
    float coverageAt(int x, int y) const { return coverage[size_t(y) * colour.width() + x]; }
};

Layer planet(Planet type, const View &view);
// How far Saturn's ring reaches, in globe radii.
double ringReach();

// The 50 x 50 sprite source: exact magenta outside the body, never magenta on it.
QImage typePicture(Planet type);

// The sun glowing: disc and corona as light added to whatever lies beneath.
// `phase` 0..1 runs once round the animation; the picture repeats at phase 1.
QImage sunLight(QSize size, QPointF centre, double radius, double phase);
// One of the eight 70 x 70 sun frames (frame 0..7): exact black round the glow,
// never exact black on it.
QImage sunFrame(int frame);

} // namespace Bodies
