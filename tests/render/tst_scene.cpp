// Composing the scene: layer order, key colours, clipping, and the selection marker toggle.

#include "../support/modelfixtures.h"
#include "model/planetplace.h"
#include "render/scene.h"

#include <QtTest>

namespace
{

// Checks composed scenes pixel by pixel against small synthetic bitmaps, so that a single colour
// tells which layer won at a point. The helpers build a one-colour backdrop, half-black sun frames
// and planets with one transparent corner. A test fills a SceneBitmaps and a SystemState, composes
// or draws into SceneBuffer, then reads pixels back. Planets must be added before composing,
// because adding one also paints its type picture. The marker tests go on to draw the selection
// marker over the composed buffer and check its geometry and its undoing.
constexpr QRgb Sky = rgb(1, 2, 3);
constexpr QRgb SunBody = rgb(250, 200, 0);

Bitmap filled(int w, int h, QRgb colour)
{
    Bitmap b(w, h);
    b.canvas().brush.color = colour;
    b.canvas().fillRect(Rect{0, 0, w, h});
    return b;
}

// Sun frames whose pixel (0, 0) is the frame's number in blue and whose left half is black.
SceneBitmaps sceneBitmaps()
{
    SceneBitmaps scene;
    scene.Backdrop = filled(720, 348, Sky);
    scene.SceneBuffer = Bitmap(720, 348);
    // Frames are numbered from 1 to 8; slot 0 is left as it was constructed.
    for (int k = 1; k <= 8; ++k) {
        scene.SunFrames[k] = filled(70, 70, SunBody);
        scene.SunFrames[k].canvas().brush.color = Black;
        scene.SunFrames[k].canvas().fillRect(Rect{0, 0, 35, 70});
        // Composing puts this bottom-right pixel at (394, 208), where the tests read the frame
        // number. Since k starts at 1 the colour is never black, so it is drawn and not treated as
        // transparent.
        scene.SunFrames[k].canvas().setPixel(69, 69, rgb(0, 0, k));
    }
    return scene;
}

// The pixel of a 50-pixel type picture that pixel d of a sprite `side` wide is stretched from.
int sourceOf(int d, int side)
{
    return (2 * d + 1) * 50 / (2 * side);
}

// A planet whose sprite is a 2R square of `colour` with a magenta top-left pixel: each planet
// gets a type of its own, whose picture is `colour` with magenta where the sprite's top-left
// pixel is taken from.
TPlanet &addPlanet(SceneBitmaps &scene, SystemState &state, int x, int y, int r, QRgb colour)
{
    const std::size_t type = std::size_t(state.PlanetCount);
    TPlanet &p =
        fixtures::add(state, fixtures::planet(30, 6400, PlanetTypes::Table[type].name));
    p.X = x;
    p.Y = y;
    p.ScreenRadius = r;
    Bitmap &picture = scene.Types.pictures[type];
    picture = filled(50, 50, colour);
    // One source pixel is enough: at radius 10 the sprite's pixel 0 reads source 1 and pixel 1
    // reads source 3, so just the corner turns transparent.
    picture.canvas().setPixel(sourceOf(0, 2 * r), sourceOf(0, 2 * r), Magenta);
    return p;
}

QRgb at(const SceneBitmaps &scene, int x, int y)
{
    return scene.SceneBuffer.image().pixel(x, y);
}

} // namespace

class TestScene : public QObject
{
    Q_OBJECT

private slots:
    void sunFrameIsDrawnBlackTransparent()
    {
        SceneBitmaps scene = sceneBitmaps();
        SystemState state;
        state.SunFrame = 5;
        composeScene(scene, state);
        QCOMPARE(at(scene, 325, 139), Sky);     // black half
        QCOMPARE(at(scene, 394, 139), SunBody); // right half
        QCOMPARE(at(scene, 394, 208), rgb(0, 0, 5));
        QCOMPARE(at(scene, 395, 174), Sky); // the right edge is exclusive
        QCOMPARE(at(scene, 0, 0), Sky);
        // Composing must leave the backdrop untouched, since later frames start from it again.
        QCOMPARE(scene.Backdrop.image(), filled(720, 348, Sky).image());
    }

    void firstSceneShowsFrameOne()
    {
        SceneBitmaps scene = sceneBitmaps();
        drawFirstScene(scene);
        QCOMPARE(at(scene, 394, 208), rgb(0, 0, 1));
    }

    // The sprites span x = 370 to 389 and 375 to 394, so planet 2 ends on the same column as the
    // sun, and 395 is sky for both.
    void laterPlanetsCoverEarlierOnesAndTheSun()
    {
        SceneBitmaps scene = sceneBitmaps();
        SystemState state;
        addPlanet(scene, state, 380, 174, 10, rgb(10, 10, 10));
        addPlanet(scene, state, 385, 174, 10, rgb(20, 20, 20));
        composeScene(scene, state);
        QCOMPARE(at(scene, 372, 174), rgb(10, 10, 10));
        QCOMPARE(at(scene, 380, 174), rgb(20, 20, 20));
        QCOMPARE(at(scene, 394, 174), rgb(20, 20, 20)); // over the sun
        QCOMPARE(at(scene, 395, 174), Sky);
        QCOMPARE(at(scene, 375, 164), rgb(10, 10, 10)); // planet 2's magenta corner
        QCOMPARE(at(scene, 370, 164), SunBody);         // planet 1's magenta corner
    }

    void onlyExactMagentaIsTransparent()
    {
        SceneBitmaps scene = sceneBitmaps();
        SystemState state;
        // Both colours are one step from magenta, in blue here and in red for the pixel set below,
        // so a tolerant comparison would make them vanish.
        addPlanet(scene, state, 100, 100, 2, rgb(255, 0, 254));
        scene.Types.pictures[0].canvas().setPixel(sourceOf(1, 4), sourceOf(0, 4),
                                                  rgb(254, 0, 255));
        composeScene(scene, state);
        QCOMPARE(at(scene, 98, 98), Sky);
        QCOMPARE(at(scene, 99, 98), rgb(254, 0, 255));
        QCOMPARE(at(scene, 101, 101), rgb(255, 0, 254));
    }

    void spritesAreClippedAtTheEdge()
    {
        SceneBitmaps scene = sceneBitmaps();
        SystemState state;
        // Covers x = 712 to 721 and y = 341 to 350, running past the right and bottom edges; the
        // next one covers -8 to 1 and -7 to 2, so (2, 3) is the first pixel beyond its corner.
        addPlanet(scene, state, 717, 346, 5, rgb(40, 40, 40));
        addPlanet(scene, state, -3, -2, 5, rgb(50, 50, 50));
        composeScene(scene, state);
        QCOMPARE(at(scene, 719, 347), rgb(40, 40, 40));
        QCOMPARE(at(scene, 712, 341), Sky); // magenta corner
        QCOMPARE(at(scene, 713, 341), rgb(40, 40, 40));
        QCOMPARE(at(scene, 0, 0), rgb(50, 50, 50));
        QCOMPARE(at(scene, 2, 3), Sky);
        QCOMPARE(scene.SceneBuffer.width(), 720);
    }

    void stillSceneRederivesPositions()
    {
        SceneBitmaps scene = sceneBitmaps();
        SystemState state;
        TPlanet &p = addPlanet(scene, state, 10, 10, 3, rgb(60, 60, 60));
        // With angle 0 the planet must land level with the sun's centre (360, 174), 140 pixels to
        // its right; the starting position (10, 10) has to be overwritten.
        p.ScreenOrbit = 100.0L;
        p.Angle = 0.0L;
        UpdatePositions(state);
        composeScene(scene, state);
        QCOMPARE(p.X, 500);
        QCOMPARE(p.Y, 174);
        QCOMPARE(at(scene, 500, 174), rgb(60, 60, 60));
        QCOMPARE(at(scene, 10, 10), Sky);
    }

    void addSpriteDrawsOverTheCurrentScene()
    {
        SceneBitmaps scene = sceneBitmaps();
        SystemState state;
        drawFirstScene(scene);
        // A mark that exists in the buffer alone: had addSprite composed the scene afresh, the
        // backdrop would have replaced it.
        scene.SceneBuffer.canvas().setPixel(200, 200, rgb(9, 9, 9));
        const TPlanet &p = addPlanet(scene, state, 201, 201, 1, rgb(70, 70, 70));
        addSprite(scene, 1, p);
        QCOMPARE(at(scene, 200, 200), rgb(9, 9, 9)); // under the magenta pixel
        QCOMPARE(at(scene, 201, 201), rgb(70, 70, 70));
    }

    void markerRectangles()
    {
        SceneBitmaps scene = sceneBitmaps();
        SystemState state;
        addPlanet(scene, state, 400, 174, 5, rgb(1, 1, 1));
        const Rect sun = markerRect(state, 0);
        QCOMPARE((std::array{sun.left, sun.top, sun.right, sun.bottom}),
                 (std::array{325, 139, 395, 209}));
        // The sprite covers 395 to 405 by 169 to 179; the marker rectangle is 3 pixels wider on
        // each side.
        const Rect planet = markerRect(state, 1);
        QCOMPARE((std::array{planet.left, planet.top, planet.right, planet.bottom}),
                 (std::array{392, 166, 408, 182}));
        // An index past the last planet gives an empty rectangle, while a negative one gives the
        // sun's.
        QCOMPARE(markerRect(state, 2).width(), 0);
        QCOMPARE(markerRect(state, -1).left, 325);
    }

    void markerIsAToggle_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("sun") << 0;
        QTest::newRow("planet") << 1;
        QTest::newRow("no such planet") << 7;
    }
    void markerIsAToggle()
    {
        QFETCH(int, index);
        SceneBitmaps scene = sceneBitmaps();
        SystemState state;
        addPlanet(scene, state, 400, 174, 5, rgb(90, 30, 200));
        composeScene(scene, state);
        // A deep copy, so that drawing the marker on the buffer cannot change the reference image
        // too.
        const QImage before = scene.SceneBuffer.image().copy();
        toggleMarker(scene.SceneBuffer, state, index);
        // With one planet, indices 0 and 1 must change the picture and 7 must leave it alone.
        QCOMPARE(scene.SceneBuffer.image() != before, index <= 1);
        toggleMarker(scene.SceneBuffer, state, index);
        QCOMPARE(scene.SceneBuffer.image(), before);
        // The marker needs its own pen and brush; these checks make sure the shared canvas has its
        // usual settings back for later drawing.
        const Canvas &c = scene.SceneBuffer.canvas();
        QCOMPARE(c.pen.mode, PenMode::Copy);
        QCOMPARE(c.pen.width, 1);
        QCOMPARE(c.pen.color, Blue);
        QCOMPARE(c.brush.style, BrushStyle::Solid);
    }

    void planetMarkerOutlinesTheWidenedSquare()
    {
        SceneBitmaps scene = sceneBitmaps();
        // Black sun frames are fully transparent, so with a black backdrop and an all-magenta
        // planet the marker is the sole thing visible.
        for (auto &frame : scene.SunFrames)
            frame = Bitmap(70, 70);
        scene.Backdrop = Bitmap(720, 348);
        SystemState state;
        addPlanet(scene, state, 400, 174, 5, rgb(90, 30, 200));
        scene.Types.pictures[0] = filled(50, 50, Magenta);
        composeScene(scene, state);
        toggleMarker(scene.SceneBuffer, state, 1);
        // Per channel: black XOR blue is (0, 0, 255), and its inverse is (255, 255, 0).
        const QRgb yellow = rgb(255, 255, 0); // NOT-XOR of blue over black
        QCOMPARE(at(scene, 392, 166), yellow);
        QCOMPARE(at(scene, 393, 174), yellow);
        QCOMPARE(at(scene, 407, 181), yellow);
        QCOMPARE(at(scene, 394, 174), Black); // inside the 2-pixel band, no fill
        QCOMPARE(at(scene, 400, 174), Black);
        QCOMPARE(at(scene, 408, 174), Black); // right edge exclusive
        QCOMPARE(at(scene, 391, 174), Black);
    }

    // Unlike a planet's, the sun's marker is not widened: its 2-pixel band takes columns 325 and
    // 326 inside the sun's square, and 324 and 395 stay black.
    void sunMarkerLiesOnTheSunRectangle()
    {
        SceneBitmaps scene = sceneBitmaps();
        for (auto &frame : scene.SunFrames)
            frame = Bitmap(70, 70);
        scene.Backdrop = Bitmap(720, 348);
        SystemState state;
        composeScene(scene, state);
        toggleMarker(scene.SceneBuffer, state, 0);
        const QRgb yellow = rgb(255, 255, 0);
        QCOMPARE(at(scene, 325, 139), yellow);
        QCOMPARE(at(scene, 394, 208), yellow);
        QCOMPARE(at(scene, 326, 174), yellow);
        QCOMPARE(at(scene, 327, 174), Black);
        QCOMPARE(at(scene, 324, 174), Black);
        QCOMPARE(at(scene, 395, 174), Black);
    }
};

QTEST_MAIN(TestScene)
#include "tst_scene.moc"
