// Composing only what changed: the changed region, the layers, and a long randomized
// comparison of every frame with the whole composition of the same state.

#include "../support/modelfixtures.h"
#include "platform/dirtyregion.h"
#include "render/scene.h"
#include "render/scenecomposer.h"

#include <QRandomGenerator>
#include <algorithm>
#include <QtTest>
#include <cstring>

namespace
{

constexpr Rect Scene{0, 0, 720, 348};

// The sanitizer build runs every test several times slower; it takes a shorter walk.
#if defined(__SANITIZE_ADDRESS__)
constexpr int TicksPerWalk = 300;
#else
constexpr int TicksPerWalk = 1500;
#endif

// A picture of random pixels of which about one in `keyEvery` is exactly `key`, and as many
// are one step away from it (which must be drawn).
Bitmap noise(QRandomGenerator &random, int w, int h, QRgb key, int keyEvery)
{
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const quint32 pick = random.bounded(quint32(keyEvery));
            QRgb c =
                rgb(int(random.bounded(256)), int(random.bounded(256)), int(random.bounded(256)));
            if (pick == 0)
                c = key;
            else if (pick == 1)
                c = key ^ 1u;
            b.canvas().setPixel(x, y, c);
        }
    }
    return b;
}

SceneBitmaps randomScene(QRandomGenerator &random)
{
    SceneBitmaps scene;
    scene.Backdrop = noise(random, 720, 348, Black, 50);
    scene.SceneBuffer = Bitmap(720, 348);
    for (int k = 1; k <= 8; ++k)
        scene.SunFrames[k] = noise(random, 70, 70, Black, 3);
    for (Bitmap &picture : scene.Types.pictures)
        picture = noise(random, 50, 50, Magenta, 3);
    return scene;
}

bool sameBytes(const QImage &a, const QImage &b)
{
    if (a.size() != b.size() || a.format() != b.format())
        return false;
    for (int y = 0; y < a.height(); ++y)
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), std::size_t(a.width()) * 4) != 0)
            return false;
    return true;
}

// The first differing pixel, for the failure message.
QString firstDifference(const QImage &shown, const QImage &expected)
{
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (shown.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("(%1, %2): %3 instead of %4")
                    .arg(x)
                    .arg(y)
                    .arg(shown.pixel(x, y), 8, 16)
                    .arg(expected.pixel(x, y), 8, 16);
    return QStringLiteral("sizes or formats differ");
}

// A picture kept up to date the way the paint box is: it copies only the changed region
// when it showed the scene as it was before the composition, else the whole scene.
struct Screen {
    QImage image;
    qint64 shownKey = -1;

    void present(const SceneComposer &composer, const Bitmap &scene)
    {
        const QImage &from = scene.image();
        if (image.size() != from.size() || shownKey != composer.changedSince()) {
            image = from.copy();
        } else {
            for (const Rect &r : composer.changed())
                for (int y = r.top; y < r.bottom; ++y)
                    std::memcpy(image.scanLine(y) + 4 * r.left, from.constScanLine(y) + 4 * r.left,
                                std::size_t(r.width()) * 4);
        }
        shownKey = from.cacheKey();
    }

    void presentWhole(const Bitmap &scene)
    {
        image = scene.image().copy();
        shownKey = scene.image().cacheKey();
    }
};

// How a walk changes the system between frames.
struct Walk {
    int planets;     // at the start
    int spread;      // how far from the sun the planets start (pixels), or 0 for anywhere
    int step;        // largest move per tick in pixels; 0 for jumps anywhere
    int eventsEvery; // one event (marker, sprite, backdrop, count, pause...) in about so many ticks
};

// A new radius and look: the sprite cache draws the sprite anew (a type that is none of the
// five gives a square of magenta, which draws nothing).
void giveSprite(QRandomGenerator &random, TPlanet &planet)
{
    planet.ScreenRadius = int(random.bounded(0, 41));
    const int type = int(random.bounded(PlanetTypes::Count + 1));
    planet.PlanetType = type < PlanetTypes::Count ? PlanetTypes::Table[std::size_t(type)].name
                                                  : QStringLiteral("Vulcan");
}

void placeAnywhere(QRandomGenerator &random, TPlanet &planet)
{
    planet.X = int(random.bounded(-60, 781));
    planet.Y = int(random.bounded(-60, 409));
}

TPlanet &addPlanet(QRandomGenerator &random, SystemState &state, int spread)
{
    TPlanet &p = fixtures::add(state, fixtures::planet(30, 6400, PlanetTypes::Earth));
    giveSprite(random, p);
    if (spread > 0) {
        p.X = 360 + int(random.bounded(-spread, spread + 1));
        p.Y = 174 + int(random.bounded(-spread, spread + 1));
    } else {
        placeAnywhere(random, p);
    }
    return p;
}

// One of the planets, or none when there is none.
TPlanet *somePlanet(QRandomGenerator &random, const SystemState &state)
{
    return state.PlanetCount > 0 ? state.planet(int(random.bounded(state.PlanetCount)) + 1)
                                 : nullptr;
}

void removeLastPlanet(SystemState &state)
{
    state.Planets[std::size_t(state.PlanetCount)].reset();
    state.PlanetCount -= 1;
}

// The planets of an edge walk hug the four edges and corners.
void putOnAnEdge(QRandomGenerator &random, TPlanet &planet)
{
    const int r = planet.ScreenRadius;
    const int across = int(random.bounded(-r - 2, r + 3));
    switch (random.bounded(4)) {
    case 0:
        planet.X = across;
        planet.Y = int(random.bounded(-40, 389));
        break;
    case 1:
        planet.X = 720 + across;
        planet.Y = int(random.bounded(-40, 389));
        break;
    case 2:
        planet.X = int(random.bounded(-40, 761));
        planet.Y = across;
        break;
    default:
        planet.X = int(random.bounded(-40, 761));
        planet.Y = 348 + across;
        break;
    }
}

} // namespace

class TestSceneComposer : public QObject
{
    Q_OBJECT

private slots:
    void regionMergesAndClips_data()
    {
        QTest::addColumn<QList<QRect>>("added");
        QTest::addColumn<QList<QRect>>("held");
        QTest::addColumn<bool>("whole");
        // QRect(x, y, w, h) stands for Rect{x, y, x + w, y + h}.
        QTest::newRow("empty rectangles are ignored")
            << QList<QRect>{QRect(5, 5, 0, 4), QRect(5, 5, 4, -1)} << QList<QRect>{} << false;
        QTest::newRow("clipped at the bounds")
            << QList<QRect>{QRect(-10, -10, 20, 20), QRect(715, 340, 30, 30)}
            << QList<QRect>{QRect(0, 0, 10, 10), QRect(715, 340, 5, 8)} << false;
        QTest::newRow("outside the bounds is nothing")
            << QList<QRect>{QRect(720, 0, 5, 5), QRect(-5, 0, 5, 5)} << QList<QRect>{} << false;
        QTest::newRow("a small move becomes one box")
            << QList<QRect>{QRect(100, 100, 20, 20), QRect(102, 101, 20, 20)}
            << QList<QRect>{QRect(100, 100, 22, 21)} << false;
        QTest::newRow("far apart stay apart")
            << QList<QRect>{QRect(100, 100, 20, 20), QRect(300, 100, 20, 20)}
            << QList<QRect>{QRect(100, 100, 20, 20), QRect(300, 100, 20, 20)} << false;
        QTest::newRow("a diagonal neighbour whose box would be larger stays apart")
            << QList<QRect>{QRect(0, 0, 10, 10), QRect(10, 10, 10, 10)}
            << QList<QRect>{QRect(0, 0, 10, 10), QRect(10, 10, 10, 10)} << false;
        QTest::newRow("side by side become one")
            << QList<QRect>{QRect(0, 0, 10, 10), QRect(10, 0, 10, 10)}
            << QList<QRect>{QRect(0, 0, 20, 10)} << false;
        QTest::newRow("inside one held is absorbed")
            << QList<QRect>{QRect(0, 0, 50, 50), QRect(10, 10, 5, 5)}
            << QList<QRect>{QRect(0, 0, 50, 50)} << false;
        QTest::newRow("a merge that reaches a third merges again")
            << QList<QRect>{QRect(0, 0, 10, 10), QRect(20, 0, 10, 10), QRect(10, 0, 10, 10)}
            << QList<QRect>{QRect(0, 0, 30, 10)} << false;
        QTest::newRow("a grown box reaches one passed over before")
            << QList<QRect>{QRect(20, 0, 10, 20), QRect(0, 20, 30, 5), QRect(0, 0, 20, 20)}
            << QList<QRect>{QRect(0, 0, 30, 25)} << false;
        QTest::newRow("apart, added from the bottom up")
            << QList<QRect>{QRect(0, 200, 10, 10), QRect(50, 100, 10, 10), QRect(100, 0, 10, 10)}
            << QList<QRect>{QRect(0, 200, 10, 10), QRect(50, 100, 10, 10), QRect(100, 0, 10, 10)}
            << false;
        QTest::newRow("the whole picture")
            << QList<QRect>{QRect(3, 3, 3, 3), QRect(-1, -1, 800, 400)}
            << QList<QRect>{QRect(0, 0, 720, 348)} << true;
    }
    void regionMergesAndClips()
    {
        QFETCH(QList<QRect>, added);
        QFETCH(QList<QRect>, held);
        QFETCH(bool, whole);
        DirtyRegion region;
        region.reset(Scene);
        for (const QRect &q : added)
            region.add(Rect{q.x(), q.y(), q.x() + q.width(), q.y() + q.height()});
        region.tidy();
        // Tidied, they come from the top down.
        QVERIFY(std::is_sorted(region.begin(), region.end(),
                               [](const Rect &a, const Rect &b) { return a.top < b.top; }));
        QList<QRect> got;
        for (const Rect &r : region)
            got << QRect(r.left, r.top, r.width(), r.height());
        std::sort(got.begin(), got.end(), [](const QRect &a, const QRect &b) {
            return std::pair(a.x(), a.y()) < std::pair(b.x(), b.y());
        });
        QCOMPARE(got, held);
        QCOMPARE(region.isWhole(), whole);
    }

    // overlap() and meet() against the edge-by-edge definitions, over every placement of
    // two small rectangles (empty and inverted ones too) on a small grid.
    void overlapAndMeetFollowTheEdges()
    {
        const QList<Rect> shapes{{0, 0, 3, 3}, {0, 0, 1, 1},  {0, 0, 3, 1},          {0, 0, 0, 3},
                                 {0, 0, 3, 0}, {0, 0, -2, 2}, {-700, -300, 700, 300}};
        int overlaps = 0, meets = 0;
        for (const Rect &a : shapes) {
            for (const Rect &shape : shapes) {
                for (int dx = -5; dx <= 5; ++dx) {
                    for (int dy = -5; dy <= 5; ++dy) {
                        const Rect b{shape.left + dx, shape.top + dy, shape.right + dx,
                                     shape.bottom + dy};
                        const bool shares = a.left < b.right && b.left < a.right &&
                                            a.top < b.bottom && b.top < a.bottom &&
                                            a.left < a.right && a.top < a.bottom &&
                                            b.left < b.right && b.top < b.bottom;
                        const bool touches = a.left <= b.right && b.left <= a.right &&
                                             a.top <= b.bottom && b.top <= a.bottom;
                        QCOMPARE(overlap(a, b), shares);
                        QCOMPARE(overlap(b, a), shares);
                        QCOMPARE(meet(a, b), touches);
                        QCOMPARE(meet(b, a), touches);
                        overlaps += shares;
                        meets += touches;
                    }
                }
            }
        }
        QVERIFY(overlaps > 0 && meets > overlaps);
    }

    // The merges come out the same whatever the bounds: in bounds of fewer than 2^30 pixels
    // the held rectangles are tested several at a time with their areas as ints, in larger
    // ones one by one. Crowded and spread frames, small and scaled up, more than 64 held.
    void regionMergesTheSameInAnyBounds()
    {
        QRandomGenerator random(30);
        auto rectsOf = [](const DirtyRegion &region) {
            QList<QRect> rects;
            for (const Rect &r : region)
                rects << QRect(r.left, r.top, r.width(), r.height());
            return rects;
        };
        int merged = 0, crowded = 0;
        for (int frame = 0; frame < 400; ++frame) {
            const int scale = frame % 4 == 3 ? 45 : 1; // up to 32,400 pixels wide
            const Rect small = scale == 1 ? Scene : Rect{0, 0, 32767, 32767};
            const Rect large{-100000, -100000, 100000, 100000};
            DirtyRegion a, b;
            a.reset(small);
            b.reset(large);
            const int count = int(random.bounded(1, 121));
            const int spread = frame % 2 ? 650 : 150;
            for (int i = 0; i < count; ++i) { // never clipped, in either bounds
                const int x = int(random.bounded(20, spread)), y = int(random.bounded(20, 290));
                const int w = int(random.bounded(1, 30)), h = int(random.bounded(1, 30));
                const Rect r{x * scale, y * scale, (x + w) * scale, (y + h) * scale};
                const int dx = int(random.bounded(-20, 21)) * scale;
                const int dy = int(random.bounded(-20, 21)) * scale;
                const Rect moved{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
                if (i % 3) {
                    a.addMove(r, moved);
                    b.addMove(r, moved);
                } else {
                    a.add(r);
                    b.add(r);
                }
            }
            a.tidy();
            b.tidy();
            QCOMPARE(a.isWhole(), b.isWhole());
            if (a.isWhole())
                continue; // overflowed: each is its bounds
            QCOMPARE(rectsOf(a), rectsOf(b));
            merged += a.size() < count; // fewer than were added
            crowded += a.size() > 64;
        }
        QVERIFY(merged > 20 && crowded > 20);
    }

    void regionOverflowBecomesWhole()
    {
        DirtyRegion region;
        region.reset(Scene);
        for (int i = 0; i < DirtyRegion::Capacity; ++i)
            region.add(Rect{(i % 20) * 30, (i / 20) * 30, (i % 20) * 30 + 2, (i / 20) * 30 + 2});
        QCOMPARE(region.size(), DirtyRegion::Capacity);
        QVERIFY(!region.isWhole());
        region.add(Rect{700, 300, 702, 302});
        QVERIFY(region.isWhole());
        QCOMPARE(region.size(), 1);
        QVERIFY(*region.begin() == Scene);
        region.clear();
        QVERIFY(region.isEmpty());
        QVERIFY(!region.isWhole());
    }

    void aMovedPlanetChangesItsOldAndNewPlaceOnly()
    {
        QRandomGenerator random(7);
        SceneBitmaps scene = randomScene(random);
        SystemState state;
        TPlanet &moving = addPlanet(random, state, 0);
        moving.X = 100, moving.Y = 100, moving.ScreenRadius = 10;
        moving.PlanetType = PlanetTypes::Earth;
        TPlanet &still = addPlanet(random, state, 0);
        still.X = 600, still.Y = 300;
        SceneComposer composer;
        composer.composeChanges(scene, state);
        QVERIFY(composer.wasWhole());
        QVERIFY(composer.changed().isWhole());
        const QImage before = scene.SceneBuffer.image().copy();
        const qint64 key = scene.SceneBuffer.image().cacheKey();

        moving.X = 104;
        moving.Y = 97;
        composer.composeChanges(scene, state);
        QVERIFY(!composer.wasWhole());
        QCOMPARE(composer.changedSince(), key);
        QCOMPARE(composer.changed().size(), 1);
        QVERIFY(*composer.changed().begin() == (Rect{90, 87, 114, 110}));
        SceneBitmaps expected = scene;
        composeScene(expected, state);
        QVERIFY(sameBytes(scene.SceneBuffer.image(), expected.SceneBuffer.image()));
        // Outside the changed box not a pixel was written.
        for (int y = 0; y < 348; ++y)
            for (int x = 0; x < 720; ++x)
                if (x < 90 || x >= 114 || y < 87 || y >= 110)
                    QCOMPARE(scene.SceneBuffer.image().pixel(x, y), before.pixel(x, y));
    }

    void anUnchangedStateChangesNothing()
    {
        QRandomGenerator random(8);
        SceneBitmaps scene = randomScene(random);
        SystemState state;
        for (int i = 0; i < 5; ++i)
            addPlanet(random, state, 100);
        SceneComposer composer;
        composer.composeChanges(scene, state);
        const qint64 key = scene.SceneBuffer.image().cacheKey();
        composer.composeChanges(scene, state);
        QVERIFY(!composer.wasWhole());
        QVERIFY(composer.changed().isEmpty());
        QCOMPARE(scene.SceneBuffer.image().cacheKey(), key);
    }

    void theSunChangesOnlyItsSquare()
    {
        QRandomGenerator random(9);
        SceneBitmaps scene = randomScene(random);
        SystemState state;
        SceneComposer composer;
        composer.composeChanges(scene, state);
        state.SunFrame = 2;
        composer.composeChanges(scene, state);
        QCOMPARE(composer.changed().size(), 1);
        QVERIFY(*composer.changed().begin() == SunRect);
        state.SunFrame = 0; // no frame: the backdrop shows
        composer.composeChanges(scene, state);
        QVERIFY(*composer.changed().begin() == SunRect);
        QVERIFY(sameBytes(scene.SceneBuffer.image(), scene.Backdrop.image()));
    }

    void drawingOnTheSceneMakesTheNextFrameWhole_data()
    {
        QTest::addColumn<int>("what");
        QTest::newRow("the selection marker") << 0;
        QTest::newRow("a sprite laid over the scene") << 1;
        QTest::newRow("a new backdrop") << 2;
        QTest::newRow("a sun frame redrawn in place") << 3;
        QTest::newRow("told to forget") << 4;
    }
    void drawingOnTheSceneMakesTheNextFrameWhole()
    {
        QFETCH(int, what);
        QRandomGenerator random(10);
        SceneBitmaps scene = randomScene(random);
        SystemState state;
        TPlanet &planet = addPlanet(random, state, 80);
        SceneComposer composer;
        composer.composeChanges(scene, state);
        switch (what) {
        case 0:
            toggleMarker(scene.SceneBuffer, state, 1);
            break;
        case 1:
            addSprite(scene, 1, planet);
            break;
        case 2:
            scene.Backdrop.canvas().setPixel(5, 5, rgb(9, 9, 9));
            break;
        case 3:
            scene.SunFrames[1].canvas().setPixel(30, 30, rgb(9, 9, 9));
            break;
        default:
            composer.forget();
            break;
        }
        composer.composeChanges(scene, state);
        SceneBitmaps expected = scene;
        composeScene(expected, state);
        QVERIFY(sameBytes(scene.SceneBuffer.image(), expected.SceneBuffer.image()));
        if (what == 3) { // the sun's square alone is redrawn
            QVERIFY(!composer.wasWhole());
            QVERIFY(*composer.changed().begin() == SunRect);
        } else {
            QVERIFY(composer.wasWhole());
        }
    }

    void theMarkerIsGoneAfterTheNextFrame()
    {
        QRandomGenerator random(11);
        SceneBitmaps scene = randomScene(random);
        SystemState state;
        addPlanet(random, state, 50);
        SceneComposer composer;
        composer.composeWhole(scene, state);
        const QImage clean = scene.SceneBuffer.image().copy();
        toggleMarker(scene.SceneBuffer, state, 1);
        QVERIFY(!sameBytes(scene.SceneBuffer.image(), clean));
        composer.composeChanges(scene, state);
        QVERIFY(sameBytes(scene.SceneBuffer.image(), clean));
        // The marker drawn again after the frame toggles it on, not off.
        toggleMarker(scene.SceneBuffer, state, 1);
        QVERIFY(!sameBytes(scene.SceneBuffer.image(), clean));
    }

    // An optional layer that names its changes takes part in the changed region; one that
    // cannot makes every frame whole. Either way the pixels are those of a whole composition.
    void optionalLayers_data()
    {
        QTest::addColumn<bool>("namesChanges");
        QTest::newRow("taking part") << true;
        QTest::newRow("forcing whole frames") << false;
    }
    void optionalLayers()
    {
        QFETCH(bool, namesChanges);
        // A label-like box that follows planet 1, drawn over everything.
        struct Tag : SceneLayer {
            bool names = true;
            Rect now, last;
            void prepare(SceneBitmaps &, const SystemState &state) override
            {
                const TPlanet *p = state.planet(1);
                now = p ? Rect{p->X + 5, p->Y - 30, p->X + 45, p->Y - 20} : Rect{};
            }
            bool addChanges(DirtyRegion &changes) const override
            {
                changes.add(last);
                changes.add(now);
                return names;
            }
            void draw(Bitmap &scene, const Rect &clip) const override
            {
                Canvas &c = scene.canvas();
                c.brush.color = rgb(0, 255, 0);
                c.fillRect(intersection(now, clip));
            }
            void drawn() override { last = now; }
        } tag;
        tag.names = namesChanges;

        QRandomGenerator random(12);
        SceneBitmaps scene = randomScene(random);
        SystemState state;
        TPlanet &planet = addPlanet(random, state, 100);
        SceneComposer composer;
        composer.insertLayer(composer.layerCount(), &tag);
        QCOMPARE(composer.layerCount(), 3);
        for (int tick = 0; tick < 20; ++tick) {
            planet.X += 3;
            planet.Y -= 1;
            composer.composeChanges(scene, state);
            SceneBitmaps expected = scene;
            composeScene(expected, state);
            tag.draw(expected.SceneBuffer, Scene);
            QVERIFY(sameBytes(scene.SceneBuffer.image(), expected.SceneBuffer.image()));
            if (tick > 0)
                QCOMPARE(composer.wasWhole(), !namesChanges);
        }
        composer.removeLayer(&tag);
        QCOMPARE(composer.layerCount(), 2);
        composer.composeChanges(scene, state);
        QVERIFY(composer.wasWhole());
        SceneBitmaps expected = scene;
        composeScene(expected, state);
        QVERIFY(sameBytes(scene.SceneBuffer.image(), expected.SceneBuffer.image()));
    }

    // Random systems walked for many frames; after every frame the scene, and a picture
    // brought up to date by the changed region alone, must equal the whole composition of
    // the same state byte for byte.
    void everyFrameEqualsTheWholeComposition_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("planets");
        QTest::addColumn<int>("spread");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("eventsEvery");
        QTest::newRow("no planets") << 1u << 0 << 0 << 3 << 15;
        QTest::newRow("ten, small steps") << 2u << 10 << 200 << 2 << 40;
        QTest::newRow("fifty crowded round the sun") << 3u << 50 << 60 << 3 << 30;
        QTest::newRow("fifty on the edges") << 4u << 50 << -1 << 4 << 30;
        QTest::newRow("fifty, large jumps") << 5u << 50 << 0 << 0 << 20;
        QTest::newRow("mixed, frequent events") << 6u << 25 << 0 << 12 << 4;
    }
    void everyFrameEqualsTheWholeComposition()
    {
        QFETCH(quint32, seed);
        QFETCH(int, planets);
        QFETCH(int, spread);
        QFETCH(int, step);
        QFETCH(int, eventsEvery);
        QRandomGenerator random(seed);
        SceneBitmaps scene = randomScene(random);
        SceneBitmaps expected = scene; // its backdrop and sun frames follow the scene's
        SystemState state;
        for (int i = 0; i < planets; ++i) {
            TPlanet &p = addPlanet(random, state, std::max(spread, 0));
            if (spread < 0)
                putOnAnEdge(random, p);
        }
        SceneComposer composer;
        Screen screen;
        int partial = 0;
        int paused = 0; // ticks left of a pause
        for (int tick = 0; tick < TicksPerWalk; ++tick) {
            if (paused == 0) {
                // The sun as the frame tick turns it (on every second tick, so that planets
                // also move over a sun that stays), now and then any frame number at all.
                if (tick % 2 == 0)
                    state.SunFrame = state.SunFrame >= 8 ? 1 : state.SunFrame + 1;
                if (random.bounded(50) == 0)
                    state.SunFrame = int(random.bounded(-1, 11));
                for (int i = 1; i <= state.PlanetCount; ++i) {
                    TPlanet &p = *state.planet(i);
                    if (step == 0) {
                        placeAnywhere(random, p);
                    } else if (random.bounded(4) != 0) { // some planets stand still
                        p.X += int(random.bounded(-step, step + 1));
                        p.Y += int(random.bounded(-step, step + 1));
                    }
                }
            }
            if (random.bounded(quint32(eventsEvery)) == 0) {
                switch (random.bounded(8)) {
                case 0: // a pause of a few ticks
                    paused = int(random.bounded(1, 12));
                    break;
                case 1: // a new planet, or one fewer
                    if (state.PlanetCount < MaxPlanets && random.bounded(2) == 0)
                        addPlanet(random, state, std::max(spread, 0));
                    else if (state.PlanetCount > 0)
                        removeLastPlanet(state);
                    break;
                case 2: // a rescale: a planet's radius and sprite change
                    if (TPlanet *p = somePlanet(random, state))
                        giveSprite(random, *p);
                    break;
                case 3: // the next look, laid over the scene as the type button does
                    if (state.PlanetCount > 0) {
                        const int i = int(random.bounded(state.PlanetCount)) + 1;
                        TPlanet &p = *state.planet(i);
                        const int type =
                            (PlanetTypes::indexOf(p.PlanetType) + 1) % PlanetTypes::Count;
                        p.PlanetType = PlanetTypes::Table[std::size_t(type)].name;
                        addSprite(scene, i, p);
                    }
                    break;
                case 4: // a new backdrop
                    scene.Backdrop = noise(random, 720, 348, Black, 50);
                    expected.Backdrop = scene.Backdrop;
                    break;
                case 5: // a whole composition, as a load or a new system makes
                    composer.composeWhole(scene, state);
                    break;
                case 6: // the marker drawn (or taken away) and left on the scene
                    toggleMarker(scene.SceneBuffer, state, int(random.bounded(-1, 52)));
                    break;
                default: // a planet jumps
                    if (TPlanet *p = somePlanet(random, state))
                        placeAnywhere(random, *p);
                    break;
                }
            }
            if (paused > 0) {
                // Paused: no frame is composed; the marker comes and goes as selecting
                // moves it, and the scene is shown as it stands now and then.
                --paused;
                if (random.bounded(3) == 0)
                    toggleMarker(scene.SceneBuffer, state, int(random.bounded(-1, 52)));
                if (random.bounded(2) == 0)
                    screen.presentWhole(scene.SceneBuffer);
                continue;
            }
            composer.composeChanges(scene, state);
            partial += composer.wasWhole() ? 0 : 1;
            screen.present(composer, scene.SceneBuffer);
            composeScene(expected, state);
            const QImage &want = expected.SceneBuffer.image();
            // The message is made only for a failure: finding the pixel takes a while.
            if (!sameBytes(scene.SceneBuffer.image(), want))
                QFAIL(qPrintable(QStringLiteral("scene, tick %1: %2")
                                     .arg(tick)
                                     .arg(firstDifference(scene.SceneBuffer.image(), want))));
            if (!sameBytes(screen.image, want))
                QFAIL(qPrintable(QStringLiteral("screen, tick %1: %2")
                                     .arg(tick)
                                     .arg(firstDifference(screen.image, want))));
        }
        // Most frames must have been partial, or the walk proved little.
        QVERIFY2(partial > TicksPerWalk / 2, qPrintable(QString::number(partial)));
    }
};

QTEST_MAIN(TestSceneComposer)
#include "tst_scenecomposer.moc"
