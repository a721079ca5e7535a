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

DirtyRegion regionOf(const QList<Rect> &rects)
{
    DirtyRegion region;
    region.reset(Scene);
    for (const Rect &r : rects)
        region.add(r);
    return region;
}
} // namespace

Q_DECLARE_METATYPE(QList<Rect>)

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
    QTest::newRow("nothing") << QList<Rect>{};
    QTest::newRow("one") << QList<Rect>{{8, 10, 20, 15}};
    QTest::newRow("apart") << QList<Rect>{{0, 0, 10, 10}, {300, 200, 330, 240}};
    QTest::newRow("overlapping") << QList<Rect>{{0, 0, 40, 40}, {30, 30, 70, 70}};
    QTest::newRow("nested") << QList<Rect>{{0, 0, 100, 100}, {20, 20, 30, 30}};
    QTest::newRow("touching side by side") << QList<Rect>{{0, 0, 10, 10}, {10, 0, 20, 10}};
    QTest::newRow("touching side by side, offset")
        << QList<Rect>{{0, 0, 10, 10}, {10, 5, 20, 15}};
    QTest::newRow("stacked, same width") << QList<Rect>{{5, 0, 25, 10}, {5, 10, 25, 30}};
    QTest::newRow("stacked with a gap") << QList<Rect>{{5, 0, 25, 10}, {5, 11, 25, 30}};
    QTest::newRow("cross") << QList<Rect>{{40, 0, 60, 100}, {0, 40, 100, 60}};
    QTest::newRow("two columns with a bridge")
        << QList<Rect>{{0, 0, 10, 100}, {50, 0, 60, 100}, {0, 45, 60, 55}};
    QTest::newRow("same band, three pieces")
        << QList<Rect>{{0, 0, 5, 5}, {10, 0, 15, 5}, {20, 0, 25, 5}, {12, 3, 22, 8}};
    QTest::newRow("on the edges") << QList<Rect>{{-10, -10, 10, 10}, {700, 330, 760, 400}};
}

void TestRegionBands::equalsTheUnion()
{
    QFETCH(QList<Rect>, rects);
    const DirtyRegion changed = regionOf(rects);
    QCOMPARE(qRegionOf(changed), unionOf(changed));
}

// Frames as the running model makes them: up to a hundred sprite places, crowded or spread.
void TestRegionBands::randomFramesEqualTheUnion()
{
    QRandomGenerator random(18);
    for (int frame = 0; frame < 400; ++frame) {
        const int count = int(random.bounded(1, 101));
        const int spread = frame % 2 ? 720 : 120;
        QList<Rect> rects;
        for (int i = 0; i < count; ++i) {
            const int x = int(random.bounded(-20, spread)), y = int(random.bounded(-20, 348));
            const int w = int(random.bounded(1, 40)), h = int(random.bounded(1, 40));
            rects << Rect{x, y, x + w, y + h};
        }
        const DirtyRegion changed = regionOf(rects);
        QCOMPARE(qRegionOf(changed), unionOf(changed));
    }
}

QTEST_GUILESS_MAIN(TestRegionBands)
#include "tst_regionbands.moc"
