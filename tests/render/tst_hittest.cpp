// Which body the scene shows at a point: the topmost in the drawing order wins.

#include "../support/modelfixtures.h"
#include "render/hittest.h"
#include "render/scene.h"
#include "renderfixtures.h"

#include <QtTest>

namespace
{

// Sun frames that are black (transparent) in their left half.
SceneBitmaps sceneBitmaps()
{
    SceneBitmaps scene;
    scene.Backdrop = Bitmap(720, 348);
    scene.SceneBuffer = Bitmap(720, 348);
    for (int k = 1; k <= 8; ++k) {
        scene.SunFrames[k] = Bitmap(70, 70);
        scene.SunFrames[k].canvas().brush.color = rgb(250, 200, 0);
        scene.SunFrames[k].canvas().fillRect(Rect{35, 0, 70, 70});
    }
    scene.Types = fixtures::typePictures(); // magenta in a 5-pixel border of 50
    return scene;
}

TPlanet &addPlanet(SystemState &state, int x, int y, int r)
{
    TPlanet &p = fixtures::add(state, fixtures::planet(30, 6400, PlanetTypes::Earth));
    p.X = x;
    p.Y = y;
    p.ScreenRadius = r;
    return p;
}

} // namespace

class TestHitTest : public QObject
{
    Q_OBJECT

private slots:
    void topmostBodyWins_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("body");
        // Planet 1 at (200, 100) and planet 2 at (215, 100), both 20 pixels in radius: they
        // overlap between x = 195 and 220. Planet 3 lies over the sun's right half.
        QTest::newRow("planet 1 alone") << 185 << 100 << 1;
        QTest::newRow("the overlap: the later planet") << 205 << 100 << 2;
        QTest::newRow("planet 2 alone") << 230 << 100 << 2;
        QTest::newRow("planet 2's magenta border shows planet 1") << 196 << 100 << 1;
        QTest::newRow("planet 3 over the sun") << 380 << 174 << 3;
        QTest::newRow("the sun's right half") << 390 << 150 << 0;
        QTest::newRow("the sun's black half: still its square") << 330 << 150 << 0;
        QTest::newRow("empty sky") << 600 << 300 << NoBody;
        QTest::newRow("beside a small planet") << 503 << 246 << 4;
        QTest::newRow("farther from it") << 507 << 246 << NoBody;
    }
    void topmostBodyWins()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, body);
        SceneBitmaps scene = sceneBitmaps();
        SystemState state;
        addPlanet(state, 200, 100, 20);
        addPlanet(state, 215, 100, 20);
        addPlanet(state, 380, 174, 6);
        addPlanet(state, 500, 250, 1);
        composeScene(scene, state); // draws every sprite
        QCOMPARE(bodyAt(scene, state, x, y), body);
    }

    // The sprite's own border pixels (magenta) do not count as the planet when another body
    // shows beneath; the picture's inner pixels do.
    void aSpritesTransparentCornerIsNotThePlanet()
    {
        SceneBitmaps scene = sceneBitmaps();
        SystemState state;
        addPlanet(state, 360, 174, 30); // over the sun's middle
        composeScene(scene, state);
        QCOMPARE(bodyAt(scene, state, 388, 146), 0); // magenta corner over the sun's body
        QCOMPARE(bodyAt(scene, state, 340, 154), 1);
    }
};

QTEST_MAIN(TestHitTest)
#include "tst_hittest.moc"
