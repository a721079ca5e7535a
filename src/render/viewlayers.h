#pragma once

#include "model/systemstate.h"
#include "model/tplanet.h"
#include "platform/bitmap.h"
#include "render/scenebitmaps.h"

#include <QImage>
#include <QString>
#include <array>
#include <vector>

// The view's optional layers, each one off unless the user turns it on: orbit paths under the
// bodies, name labels beside the planets, and a selection marker in a fixed colour. With all
// of them off the scene and its marker are drawn exactly as without them.

struct ViewOptions {
    bool orbitPaths = false;   // a faint circle along every planet's orbit
    bool nameLabels = false;   // each planet's name beside it
    bool brightMarker = false; // the marker in a fixed bright colour with a dark outline
    bool operator==(const ViewOptions &) const = default;
};

// ---- Orbit paths --------------------------------------------------------------------------

// The radius of the circle a planet's centre runs along on the screen: its screen orbit plus
// the 40-pixel offset of the position rule, rounded.
int orbitPathRadius(const TPlanet &planet);

// Blends the path of every planet into `target` round the centre of every orbit: a faint
// circle, the active planet's brighter (drawn last, so it shows where paths cross). Every pixel
// of a circle is blended once; nothing outside `clip` changes. Meant to lie right above the
// backdrop, under the sun and every sprite.
void drawOrbitPaths(Bitmap &target, const SystemState &state, const Rect &clip);

// ---- Name labels --------------------------------------------------------------------------

// Each planet's name as a small picture: light letters with a dark outline, legible over any
// sky or planet, blended over the scene beside the planet, clear of its selection marker.
// The pictures are made once per name and kept per planet slot, so drawing them costs no
// allocation while the names stay the same.
class NameLabels
{
public:
    // The letters and the outline round them.
    static constexpr QRgb Letters = rgb(238, 238, 238);
    static constexpr QRgb Outline = rgb(0, 0, 0);
    // The gap between the planet's sprite and its label: beyond the marker's 3 pixels and
    // the bright marker's outline.
    static constexpr int Gap = 6;

    // Where the label of the planet in slot `index` goes: right of the sprite beyond the
    // marker, or left of it when it would run past the scene's right edge; vertically centred
    // on the planet. Makes the label's picture when its name has changed.
    Rect place(int index, const TPlanet &planet);

    // Blends the label of every planet, in index order, touching nothing outside `clip`.
    void draw(Bitmap &target, const SystemState &state, const Rect &clip);

    // Frees every picture.
    void release();

private:
    struct Entry {
        QString name;
        QImage picture; // premultiplied ARGB, transparent round the outlined letters
        bool made = false;
    };
    const QImage &picture(int index, const QString &name);

    std::array<Entry, MaxPlanets + 1> m_entries;
};

// ---- The bright marker --------------------------------------------------------------------

// The selection marker in a fixed bright colour between two dark lines, for when the
// inverting marker is hard to see (over a light planet it turns blue or green). Its bright
// band lies where the inverting marker's 2-pixel band lies, with one dark line just outside
// and one just inside, so it never touches the sprite or the sun frame inside the marker's
// rectangle beyond its own band.
//
// It cannot be removed by drawing it again as the inverting pen can, so it remembers the
// pixels it covers and gives them back when toggled again at the same place. As with the
// inverting marker, whether it is on the scene is a property of the scene's pixels: a marker
// whose ring no longer shows (the scene was composed afresh) is forgotten, and the next toggle
// there draws it anew. A sprite laid inside the marker (the type button) leaves it in place.
class BrightMarker
{
public:
    static constexpr QRgb Band = rgb(255, 232, 32);
    static constexpr QRgb Edge = rgb(0, 0, 0);

    // Draws the marker of body `index` (0 the sun, 1 to PlanetCount a planet) round
    // markerRect, or removes it when it is there. Nothing for an index with no planet.
    void toggle(Bitmap &scene, const SystemState &state, int index);

    // Whether a marker drawn by toggle still shows on the scene.
    bool shown(const Bitmap &scene) const;

    // The square whose outer 4-pixel ring the marker of `rect` covers: rect widened by 1.
    static Rect outerEdge(const Rect &rect);

private:
    struct Mark {
        Rect rect;
        std::vector<QRgb> under; // the ring's pixels before the marker, row by row
    };
    void draw(Bitmap &scene, Mark &mark) const;
    void restore(Bitmap &scene, const Mark &mark) const;
    bool intact(const Bitmap &scene, std::size_t index) const;
    void forgetLost(const Bitmap &scene);

    std::vector<Mark> m_marks; // in the order drawn
};

// ---- The scene with its view ---------------------------------------------------------------

// The options the user chose for the view and what its layers keep between frames.
struct SceneView {
    ViewOptions options;
    NameLabels labels;
    BrightMarker brightMarker;
};

// The scene as composeScene draws it, with the layers the view has on: the orbit paths right
// above the backdrop (under the sun and every sprite), the name labels above the sprites.
// With every option off it is composeScene itself, pixel for pixel. Allocates nothing once
// every label's picture is made.
void composeView(SceneBitmaps &scene, const SystemState &state, SceneView &view);

// Toggles the selection marker of body `index` as the view shows it: the bright marker when
// that option is on, the inverting marker (toggleMarker) otherwise. The window draws and
// removes a marker with the same option; a change of the option composes the scene afresh.
void toggleViewMarker(Bitmap &scene, const SystemState &state, int index, SceneView &view);
