// The view's optional layers: orbit paths, name labels and the bright selection marker.

#include "../support/modelfixtures.h"
#include "model/rules.h"
#include "render/scene.h"
#include "render/viewlayers.h"
#include "renderfixtures.h"

#include <QtTest>

namespace
{

constexpr Rect WholeScene{0, 0, 720, 348};

Bitmap filled(QRgb colour)
{
    Bitmap b(720, 348);
    b.canvas().brush.color = colour;
    b.canvas().fillRect(WholeScene);
    return b;
}

// A sky of every colour: each pixel differs from its neighbours.
Bitmap noisySky()
{
    Bitmap b(720, 348);
    quint32 seed = 12345u;
    for (int y = 0; y < 348; ++y)
        for (int x = 0; x < 720; ++x) {
            seed = seed * 1103515245u + 12345u;
            b.canvas().setPixel(x, y, 0xff000000u | (seed >> 8));
        }
    return b;
}

// A planet at `angle` on a screen orbit of `screenOrbit` pixels, `r` pixels in radius.
TPlanet &addPlanet(SystemState &state, Extended screenOrbit, Extended angle, int r,
                   const QString &name = QStringLiteral("ТЕРРА"))
{
    TPlanet &p = fixtures::add(state, fixtures::planet(30, 6400, PlanetTypes::Earth));
    p.Name = name;
    p.ScreenOrbit = screenOrbit;
    p.Angle = angle;
    p.ScreenRadius = r;
    const ScreenPoint at = positionRule(p.Angle, p.ScreenOrbit);
    p.X = at.x;
    p.Y = at.y;
    return p;
}

int differingPixels(const Bitmap &a, const Bitmap &b, const Rect &within = WholeScene)
{
    int count = 0;
    for (int y = within.top; y < within.bottom; ++y)
        for (int x = within.left; x < within.right; ++x)
            count += a.image().pixel(x, y) != b.image().pixel(x, y);
    return count;
}

Rect widened(const Rect &r, int by)
{
    return {r.left - by, r.top - by, r.right + by, r.bottom + by};
}

int brightness(QRgb p)
{
    return qRed(p) + qGreen(p) + qBlue(p);
}

// A scene of a noisy sky with sun frames that are yellow in their right half (black, the
// sun's transparent colour, in the left) and the fixture's type pictures.
SceneBitmaps sceneBitmaps()
{
    SceneBitmaps scene;
    scene.Backdrop = noisySky();
    scene.SceneBuffer = Bitmap(720, 348);
    for (int k = 1; k <= 8; ++k) {
        scene.SunFrames[std::size_t(k)] = Bitmap(70, 70);
        scene.SunFrames[std::size_t(k)].canvas().brush.color = rgb(250, 200, 0);
        scene.SunFrames[std::size_t(k)].canvas().fillRect(Rect{35, 0, 70, 70});
    }
    scene.Types = fixtures::typePictures();
    return scene;
}

} // namespace

class TestViewLayers : public QObject
{
    Q_OBJECT

private slots:
    void optionsAreOffByDefault()
    {
        const ViewOptions options;
        QVERIFY(!options.orbitPaths && !options.nameLabels && !options.brightMarker);
    }

    // Every pixel of a path is blended exactly once: on an even sky all of them come out the
    // same, those on the axes and diagonals included, and the circle is closed at its radius.
    void pathBlendsEveryPixelOnce_data()
    {
        QTest::addColumn<int>("radius");
        QTest::newRow("40") << 40;
        QTest::newRow("97") << 97;
        QTest::newRow("160") << 160;
    }
    void pathBlendsEveryPixelOnce()
    {
        QFETCH(int, radius);
        SystemState state;
        addPlanet(state, radius - 40, 0.0L, 2);
        const Bitmap sky = filled(rgb(20, 20, 20));
        Bitmap scene = sky;
        drawOrbitPaths(scene, state, WholeScene);
        QSet<QRgb> colours;
        int painted = 0;
        for (int y = 0; y < 348; ++y)
            for (int x = 0; x < 720; ++x) {
                const QRgb p = scene.image().pixel(x, y);
                if (p == sky.image().pixel(x, y))
                    continue;
                ++painted;
                colours.insert(p);
                const double d = std::hypot(x - OrbitCentreX, y - OrbitCentreY);
                QVERIFY2(std::abs(d - radius) < 1.0, qPrintable(QString::number(d)));
            }
        QCOMPARE(colours.size(), 1);
        QVERIFY(painted > 5 * radius); // about 2 pi r pixels
        for (const auto &[x, y] : {std::pair{360 + radius, 174}, std::pair{360 - radius, 174},
                                   std::pair{360, 174 - radius}, std::pair{360, 174 + radius}})
            QVERIFY(scene.image().pixel(x, y) != sky.image().pixel(x, y));
    }

    void activePathIsBrighter()
    {
        SystemState state;
        addPlanet(state, 40, 0.0L, 2);
        addPlanet(state, 100, 0.0L, 2);
        state.ActivePlanet = 2;
        Bitmap scene = filled(Black);
        drawOrbitPaths(scene, state, WholeScene);
        const QRgb quiet = scene.image().pixel(360 + 80, 174);
        const QRgb active = scene.image().pixel(360 + 140, 174);
        QVERIFY(brightness(quiet) > 0);
        QVERIFY(brightness(active) > brightness(quiet) + 100);

        state.ActivePlanet = 0; // the sun: every path faint
        Bitmap sunActive = filled(Black);
        drawOrbitPaths(sunActive, state, WholeScene);
        QCOMPARE(sunActive.image().pixel(360 + 140, 174), quiet);
    }

    void pathTouchesNothingOutsideItsClip()
    {
        SystemState state;
        addPlanet(state, 100, 0.0L, 2);
        const Bitmap sky = noisySky();
        Bitmap whole = sky, clipped = sky;
        drawOrbitPaths(whole, state, WholeScene);
        const Rect clip{400, 100, 520, 200};
        drawOrbitPaths(clipped, state, clip);
        QVERIFY(differingPixels(clipped, sky, clip) > 0);
        QCOMPARE(differingPixels(clipped, whole, clip), 0);
        QCOMPARE(differingPixels(clipped, sky), differingPixels(clipped, sky, clip));
    }

    // A label is drawn beside its planet, off the planet and its marker (either kind), and
    // shows light letters in a dark outline over any sky.
    void labelSitsBesideTheMarker_data()
    {
        QTest::addColumn<QRgb>("sky");
        QTest::addColumn<Extended>("angle");
        QTest::newRow("black sky, left of centre") << Black << Pi;
        QTest::newRow("white sky, left of centre") << rgb(255, 255, 255) << Pi;
        QTest::newRow("black sky, near the right edge") << Black << 0.0L;
    }
    void labelSitsBesideTheMarker()
    {
        QFETCH(QRgb, sky);
        QFETCH(Extended, angle);
        SystemState state;
        const TPlanet &planet = addPlanet(state, 290, angle, 12);
        state.ActivePlanet = 1;
        const Bitmap before = filled(sky);
        Bitmap scene = before;
        NameLabels labels;
        labels.draw(scene, state, WholeScene);
        const Rect place = labels.place(1, planet);
        QVERIFY(place.width() > 20 && place.height() > 8);
        QVERIFY(place.left >= 0 && place.right <= 720);
        // Beside the planet: on its right unless that runs off the scene.
        if (planet.X + 12 + NameLabels::Gap + place.width() <= 720)
            QVERIFY(place.left > planet.X);
        else
            QVERIFY(place.right < planet.X);
        QVERIFY(place.top < planet.Y && place.bottom > planet.Y);
        // Nothing changed outside the label, and nothing on the marker's ring.
        const int changed = differingPixels(scene, before);
        QVERIFY(changed > 30);
        QCOMPARE(differingPixels(scene, before, place), changed);
        QCOMPARE(differingPixels(scene, before,
                                 BrightMarker::outerEdge(markerRect(state, 1))),
                 0);
        int light = 0, dark = 0;
        for (int y = place.top; y < place.bottom; ++y)
            for (int x = place.left; x < place.right; ++x) {
                const int b = brightness(scene.image().pixel(x, y));
                light += b >= 3 * 200;
                dark += b <= 3 * 60;
            }
        QVERIFY(light > 10);
        QVERIFY(dark > 10);
    }

    void labelFollowsTheName()
    {
        SystemState state;
        TPlanet &planet = addPlanet(state, 100, Pi, 4, QStringLiteral("АБ"));
        NameLabels labels;
        const int shortWidth = labels.place(1, planet).width();
        planet.Name = QStringLiteral("АБВГДЕЖЗИК");
        QVERIFY(labels.place(1, planet).width() > shortWidth + 20);
        planet.Name = QString();
        Bitmap scene = filled(Black);
        labels.draw(scene, state, WholeScene);
        QCOMPARE(differingPixels(scene, filled(Black)), 0);
    }

    // The bright marker: its ring of one dark, two bright and one dark pixel round the
    // marker's place, and everything back as it was when toggled again.
    void brightMarkerDrawsItsRingAndRestores_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("sun") << 0;
        QTest::newRow("planet") << 1;
        QTest::newRow("planet at the edge") << 2;
    }
    void brightMarkerDrawsItsRingAndRestores()
    {
        QFETCH(int, index);
        SystemState state;
        addPlanet(state, 120, Pi / 4, 6);
        addPlanet(state, 320, 0.0L, 10);
        const Bitmap sky = noisySky();
        Bitmap scene = sky;
        BrightMarker marker;
        marker.toggle(scene, state, index);
        QVERIFY(marker.shown(scene));
        const Rect rect = markerRect(state, index);
        const Rect ring = BrightMarker::outerEdge(rect);
        QCOMPARE(differingPixels(scene, sky) > 0, true);
        QCOMPARE(differingPixels(scene, sky, Rect{rect.left + 3, rect.top + 3, rect.right - 3,
                                                  rect.bottom - 3}),
                 0);
        const int cy = (rect.top + rect.bottom) / 2;
        if (ring.left >= 0) {
            QCOMPARE(scene.image().pixel(ring.left, cy), BrightMarker::Edge);
            QCOMPARE(scene.image().pixel(ring.left + 1, cy), BrightMarker::Band);
            QCOMPARE(scene.image().pixel(ring.left + 2, cy), BrightMarker::Band);
            QCOMPARE(scene.image().pixel(ring.left + 3, cy), BrightMarker::Edge);
        }
        QCOMPARE(differingPixels(scene, sky, widened(ring, 0)), differingPixels(scene, sky));
        marker.toggle(scene, state, index);
        QVERIFY(!marker.shown(scene));
        QCOMPARE(differingPixels(scene, sky), 0);
    }

    // Moving the selection removes the old marker and draws the new one, as the selection
    // buttons do; overlapping marks come off exactly, in any order.
    void brightMarkerMovesBetweenBodies()
    {
        SystemState state;
        addPlanet(state, 0, 0.0L, 8); // overlaps the sun's marker
        addPlanet(state, 200, Pi, 5);
        const Bitmap sky = noisySky();
        Bitmap scene = sky;
        BrightMarker marker;
        marker.toggle(scene, state, 0);
        marker.toggle(scene, state, 1);
        marker.toggle(scene, state, 0);
        Bitmap onlyPlanet = sky;
        BrightMarker alone;
        alone.toggle(onlyPlanet, state, 1);
        QCOMPARE(differingPixels(scene, onlyPlanet), 0);
        marker.toggle(scene, state, 1);
        QCOMPARE(differingPixels(scene, sky), 0);
    }

    // A scene composed afresh carries no marker, and the next toggle draws it; a picture laid
    // inside the marker (a new look for the active planet) leaves it removable.
    void brightMarkerFollowsTheScenesPixels()
    {
        SystemState state;
        addPlanet(state, 100, 0.0L, 6);
        const Bitmap sky = noisySky();
        Bitmap scene = sky;
        BrightMarker marker;
        marker.toggle(scene, state, 1);
        scene.assign(sky); // composed afresh
        QVERIFY(!marker.shown(scene));
        marker.toggle(scene, state, 1);
        QVERIFY(marker.shown(scene));

        const TPlanet &planet = *state.planet(1);
        scene.canvas().brush.color = rgb(9, 99, 199);
        const Rect sprite{planet.X - 6, planet.Y - 6, planet.X + 6, planet.Y + 6};
        scene.canvas().fillRect(sprite);
        Bitmap expected = sky;
        expected.canvas().brush.color = rgb(9, 99, 199);
        expected.canvas().fillRect(sprite);
        marker.toggle(scene, state, 1);
        QCOMPARE(differingPixels(scene, expected), 0);
    }

    // Both markers over orbit paths and name labels: drawn and toggled again, the scene is
    // exactly as it was.
    void markersRestoreTheSceneWithPathsAndLabels_data()
    {
        QTest::addColumn<bool>("bright");
        QTest::newRow("inverting marker") << false;
        QTest::newRow("bright marker") << true;
    }
    void markersRestoreTheSceneWithPathsAndLabels()
    {
        QFETCH(bool, bright);
        SystemState state;
        addPlanet(state, 60, 0.5L, 5, QStringLiteral("ПЕРВАЯ"));
        addPlanet(state, 150, 2.5L, 9, QStringLiteral("ВТОРАЯ"));
        addPlanet(state, 300, 3.3L, 3, QStringLiteral("ТРЕТЬЯ"));
        Bitmap scene = noisySky();
        drawOrbitPaths(scene, state, WholeScene);
        NameLabels labels;
        labels.draw(scene, state, WholeScene);
        const Bitmap composed = scene;
        BrightMarker marker;
        for (int index = 0; index <= state.PlanetCount; ++index) {
            state.ActivePlanet = index;
            for (int time = 0; time < 2; ++time) {
                if (bright)
                    marker.toggle(scene, state, index);
                else
                    toggleMarker(scene, state, index);
                QCOMPARE(differingPixels(scene, composed) == 0, time == 1);
            }
        }
    }
    // With every option off the view is the scene as composeScene draws it, pixel for pixel;
    // the bright marker option alone changes nothing but the marker.
    void composedViewWithOptionsOffIsTheScene_data()
    {
        QTest::addColumn<bool>("brightMarker");
        QTest::newRow("every option off") << false;
        QTest::newRow("bright marker only") << true;
    }
    void composedViewWithOptionsOffIsTheScene()
    {
        QFETCH(bool, brightMarker);
        SystemState state;
        addPlanet(state, 60, 0.5L, 5);
        addPlanet(state, 150, 2.5L, 9);
        SceneBitmaps plain = sceneBitmaps(), viewed = sceneBitmaps();
        composeScene(plain, state);
        SceneView view;
        view.options.brightMarker = brightMarker;
        viewed.SceneBuffer.canvas().brush.color = rgb(1, 2, 3);
        viewed.SceneBuffer.canvas().fillRect(WholeScene); // an old frame
        composeView(viewed, state, view);
        QCOMPARE(differingPixels(viewed.SceneBuffer, plain.SceneBuffer), 0);
    }

    // Paths lie under the sun and the sprites, labels over them; where neither lies, the
    // view is the plain scene. Turned off again, each layer is gone.
    void composedViewLayersTheOptions_data()
    {
        QTest::addColumn<bool>("paths");
        QTest::addColumn<bool>("labels");
        QTest::newRow("orbit paths") << true << false;
        QTest::newRow("name labels") << false << true;
        QTest::newRow("both") << true << true;
    }
    void composedViewLayersTheOptions()
    {
        QFETCH(bool, paths);
        QFETCH(bool, labels);
        SystemState state;
        // Planet 2's orbit lies inside the sun's square, half of it under the sun's picture.
        addPlanet(state, 100, 0.0L, 4, QStringLiteral("ПЕРВАЯ"));
        TPlanet &second = addPlanet(state, -10, 1.0L, 8, QStringLiteral("ВТОРАЯ"));
        SceneBitmaps plain = sceneBitmaps(), viewed = sceneBitmaps();
        composeScene(plain, state);
        SceneView view;
        view.options.orbitPaths = paths;
        view.options.nameLabels = labels;
        composeView(viewed, state, view);

        // Where the layers may show: the orbits' rings and the labels' places.
        Bitmap onlyLayers = plain.Backdrop;
        drawOrbitPaths(onlyLayers, state, WholeScene);
        QVector<Rect> labelPlaces;
        for (int i = 1; i <= 2; ++i)
            labelPlaces.push_back(view.labels.place(i, *state.planet(i)));
        const auto inLabel = [&](int x, int y) {
            for (const Rect &r : labelPlaces)
                if (x >= r.left && x < r.right && y >= r.top && y < r.bottom)
                    return true;
            return false;
        };
        int pathPixels = 0, labelPixels = 0;
        for (int y = 0; y < 348; ++y)
            for (int x = 0; x < 720; ++x) {
                const QRgb got = viewed.SceneBuffer.image().pixel(x, y);
                const QRgb was = plain.SceneBuffer.image().pixel(x, y);
                if (got == was)
                    continue;
                const bool onPath = onlyLayers.image().pixel(x, y) != plain.Backdrop.image().pixel(x, y);
                const bool onLabel = inLabel(x, y);
                QVERIFY2((paths && onPath) || (labels && onLabel),
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                // A path never shows over the sun's picture or a sprite's own pixels.
                if (!onLabel) {
                    QCOMPARE(was, plain.Backdrop.image().pixel(x, y));
                    ++pathPixels;
                } else {
                    ++labelPixels;
                }
            }
        QCOMPARE(pathPixels > 100, paths);
        QCOMPARE(labelPixels > 20, labels);
        // The sun's yellow half and planet 2's sprite centre are as in the plain scene.
        QCOMPARE(viewed.SceneBuffer.image().pixel(380, 174), plain.SceneBuffer.image().pixel(380, 174));
        QCOMPARE(viewed.SceneBuffer.image().pixel(second.X, second.Y),
                 plain.SceneBuffer.image().pixel(second.X, second.Y));

        // Every option off again: the plain scene.
        view.options = ViewOptions();
        composeView(viewed, state, view);
        QCOMPARE(differingPixels(viewed.SceneBuffer, plain.SceneBuffer), 0);
    }

    // The marker the view draws: the bright one with its option, else the inverting one;
    // either, toggled twice over a composed view with paths and labels, leaves it exact.
    void viewMarkerFollowsTheOption_data()
    {
        QTest::addColumn<bool>("bright");
        QTest::newRow("inverting marker") << false;
        QTest::newRow("bright marker") << true;
    }
    void viewMarkerFollowsTheOption()
    {
        QFETCH(bool, bright);
        SystemState state;
        addPlanet(state, 60, 0.5L, 5, QStringLiteral("ПЕРВАЯ"));
        addPlanet(state, 150, 2.5L, 9, QStringLiteral("ВТОРАЯ"));
        state.ActivePlanet = 2;
        SceneBitmaps scene = sceneBitmaps();
        SceneView view;
        view.options = ViewOptions{true, true, bright};
        composeView(scene, state, view);
        const Bitmap composed = scene.SceneBuffer;
        toggleViewMarker(scene.SceneBuffer, state, 2, view);
        const Rect ring = BrightMarker::outerEdge(markerRect(state, 2));
        const QRgb corner = scene.SceneBuffer.image().pixel(ring.left + 1, ring.top + 1);
        QCOMPARE(corner == BrightMarker::Band, bright);
        QVERIFY(differingPixels(scene.SceneBuffer, composed) > 0);
        toggleViewMarker(scene.SceneBuffer, state, 2, view);
        QCOMPARE(differingPixels(scene.SceneBuffer, composed), 0);
    }
};

QTEST_MAIN(TestViewLayers)
#include "tst_viewlayers.moc"
