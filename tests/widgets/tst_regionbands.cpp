#include "platform/dirtyregion.h"
#include "platform/widgets/regionbands.h"
#include <QRandomGenerator>
#include <QtTest>

namespace
{
const Rect Scene{0, 0, 720, 348};

// The same rectangles joined one by one, as QRegion itself joins them.
QRegion unionOf(const DirtyRegion &changed)
{
    QRegion region;
    for (const Rect &r : changed)
        region += QRect(r.left, r.top, r.width(), r.height());
    return region;
}

DirtyRegion regionOf(const QList<Rect> &rects, const Rect &bounds = Scene)
{
    DirtyRegion region;
    region.reset(bounds);
    for (const Rect &r : rects)
        region.add(r);
    return region;
}
} // namespace

Q_DECLARE_METATYPE(QList<Rect>)
Q_DECLARE_METATYPE(Rect)

class TestRegionBands : public QObject
{
    Q_OBJECT
private slots:
    void equalsTheUnion_data();
    void equalsTheUnion();
    void randomFramesEqualTheUnion();
};

// Equal as QRegions means the same rectangles in the same order: the bands are cut, joined
// and continued exactly as QRegion keeps them.
void TestRegionBands::equalsTheUnion_data()
{
    QTest::addColumn<QList<Rect>>("rects");
    QTest::addColumn<Rect>("bounds");
    QTest::newRow("nothing") << QList<Rect>{} << Scene;
    QTest::newRow("one") << QList<Rect>{{8, 10, 20, 15}} << Scene;
    QTest::newRow("apart") << QList<Rect>{{0, 0, 10, 10}, {300, 200, 330, 240}} << Scene;
    QTest::newRow("overlapping") << QList<Rect>{{0, 0, 40, 40}, {30, 30, 70, 70}} << Scene;
    QTest::newRow("nested") << QList<Rect>{{0, 0, 100, 100}, {20, 20, 30, 30}} << Scene;
    QTest::newRow("touching side by side") << QList<Rect>{{0, 0, 10, 10}, {10, 0, 20, 10}} << Scene;
    QTest::newRow("touching side by side, offset")
        << QList<Rect>{{0, 0, 10, 10}, {10, 5, 20, 15}} << Scene;
    QTest::newRow("stacked, same width") << QList<Rect>{{5, 0, 25, 10}, {5, 10, 25, 30}} << Scene;
    QTest::newRow("stacked with a gap") << QList<Rect>{{5, 0, 25, 10}, {5, 11, 25, 30}} << Scene;
    QTest::newRow("cross") << QList<Rect>{{40, 0, 60, 100}, {0, 40, 100, 60}} << Scene;
    QTest::newRow("two columns with a bridge")
        << QList<Rect>{{0, 0, 10, 100}, {50, 0, 60, 100}, {0, 45, 60, 55}} << Scene;
    QTest::newRow("same band, three pieces")
        << QList<Rect>{{0, 0, 5, 5}, {10, 0, 15, 5}, {20, 0, 25, 5}, {12, 3, 22, 8}} << Scene;
    QTest::newRow("on the edges") << QList<Rect>{{-10, -10, 10, 10}, {700, 330, 760, 400}} << Scene;
    // Columns and rows are counted in words of 64: runs that begin or end on either side of
    // a word's edge, or span several words.
    QTest::newRow("at the words' edges")
        << QList<Rect>{{0, 0, 63, 4},      {64, 0, 128, 4},    {129, 2, 191, 6},    {63, 8, 65, 12},
                       {127, 63, 129, 65}, {1, 100, 700, 130}, {640, 120, 720, 348}}
        << Scene;
    QTest::newRow("bounds away from the origin")
        << QList<Rect>{{-40, 10, 20, 30}, {100, -5, 140, 60}, {0, 30, 101, 31}, {150, 90, 300, 400}}
        << Rect{-30, -20, 250, 300};
    QTest::newRow("the widest and tallest bounds built in bands")
        << QList<Rect>{{0, 0, 10, 10}, {1000, 5, 1023, 1023}, {500, 1020, 1023, 1023}}
        << Rect{0, 0, 1023, 1023};
    QTest::newRow("wider bounds, built by unions")
        << QList<Rect>{{0, 0, 10, 10}, {1000, 5, 1100, 300}, {1010, 290, 1020, 400}}
        << Rect{0, 0, 1100, 400};
    QTest::newRow("taller bounds, built by unions")
        << QList<Rect>{{0, 0, 10, 10}, {100, 1000, 300, 1100}, {290, 1010, 400, 1020}}
        << Rect{0, 0, 400, 1100};
    QTest::newRow("the whole bounds") << QList<Rect>{{-5, -5, 800, 400}} << Scene;
    QList<Rect> columns; // a band for every top, the lowest ones in sixty pieces
    for (int i = 0; i < 60; ++i)
        columns << Rect{10 * i, i, 10 * i + 1, 300};
    QTest::newRow("more pieces than kept, built by unions") << columns << Scene;
    QList<Rect> stack; // more rectangles than a word holds, on two sides only
    for (int i = 0; i < 69; ++i)
        stack << Rect{10, 5 * i, 20, 5 * i + 3};
    QTest::newRow("many rectangles on few sides") << stack << Scene;
}

void TestRegionBands::equalsTheUnion()
{
    QFETCH(QList<Rect>, rects);
    QFETCH(Rect, bounds);
    const DirtyRegion changed = regionOf(rects, bounds);
    QCOMPARE(qRegionOf(changed), unionOf(changed));
}

// Frames as the running model makes them: up to a hundred sprite places, crowded or spread,
// now and then a large box, in the scene or in bounds that lie elsewhere.
void TestRegionBands::randomFramesEqualTheUnion()
{
    QRandomGenerator random(18);
    for (int frame = 0; frame < 800; ++frame) {
        const int count = int(random.bounded(1, 101));
        const int spread = frame % 2 ? 720 : 120;
        const int largest = frame % 3 ? 40 : 300;
        QList<Rect> rects;
        for (int i = 0; i < count; ++i) {
            const int x = int(random.bounded(-20, spread)), y = int(random.bounded(-20, 348));
            const int w = int(random.bounded(1, i % 7 ? 40 : largest));
            const int h = int(random.bounded(1, i % 5 ? 40 : largest));
            rects << Rect{x, y, x + w, y + h};
        }
        const Rect bounds = frame % 4 == 3 ? Rect{13, -7, 613, 293} : Scene;
        DirtyRegion changed = regionOf(rects, bounds);
        if (frame % 5 < 2)
            changed.tidy(); // as a frame hands it over: merged and ordered by the tops
        QCOMPARE(qRegionOf(changed), unionOf(changed));
    }
}

QTEST_GUILESS_MAIN(TestRegionBands)
#include "tst_regionbands.moc"
