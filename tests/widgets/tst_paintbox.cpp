/*
 * Checks what a paint box puts on screen and how much of itself it repaints when a bitmap is
 * presented to it. Tests draw on a bitmap, call present(), sometimes with a region and the cache
 * key the region was counted from, and then compare pixels read back from the screen. An event
 * filter put on the box after its first paints adds up the regions repainted since. The key
 * decides how a region is used: if it matches the state the box already shows, the region alone is
 * repainted, otherwise the whole picture is.
 */
#include "../support/onscreen.h"
#include "platform/bitmap.h"
#include "platform/dirtyregion.h"
#include "platform/exceptions.h"
#include "platform/widgets/paintbox.h"
#include "platform/widgets/scripteddialogs.h"
#include <QScreen>
#include <QtTest>

namespace
{

// Collects the region of every paint event the box receives.
class PaintRegions : public QObject
{
public:
    // Counts from the moment it is installed, so it has to be made after showBox(), when the first
    // paints are over.
    explicit PaintRegions(QWidget *box) { box->installEventFilter(this); }
    QRegion painted;
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent *>(event)->region();
            ++paints;
        }
        // false passes the event on to the box, which still paints as usual.
        return false;
    }
};

// A shown box of the picture's size, with its first paints behind it.
void showBox(PaintBox &box, const Bitmap &picture)
{
    box.resize(picture.width(), picture.height());
    box.present(picture);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // Lets paints still waiting in the queue happen now, so that they are not counted as the work
    // of a later present().
    QCoreApplication::processEvents();
}

// The corners of r are left, top, right and bottom: Rect{8, 10, 20, 15} covers 12 by 5 pixels,
// which the tests compare with QRegion(8, 10, 12, 5).
DirtyRegion regionOf(const Rect &bounds, const Rect &r)
{
    DirtyRegion region;
    region.reset(bounds);
    region.add(r);
    return region;
}

} // namespace

class TestPaintBox : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void presentDrawsFromTheBitmapWithoutCopying();
    void paintDrawsThePresentedPicture();
    void presentDuringPaintTakesEffect();
    void paintFailureIsReportedOnceAfterThePaint();
    void anUnchangedPictureIsNotRepaintedAgain();
    void aChangedRegionIsRepaintedAlone();
    void aBitmapChangedSinceAnotherKeyIsPresentedWhole();
    void aPaintBeforeThePresentKeepsTheScreen();

private:
    ScriptedDialogs m_dialogs;
};

void TestPaintBox::init()
{
    m_dialogs = ScriptedDialogs();
    UserDialogs::setInstance(&m_dialogs);
}

void TestPaintBox::cleanup()
{
    UserDialogs::setInstance(nullptr);
}

void TestPaintBox::presentDrawsFromTheBitmapWithoutCopying()
{
    PaintBox box;
    box.resize(720, 348);
    Bitmap scene(720, 348);
    scene.image().fill(qRgb(1, 2, 3));
    const uchar *scenePixels = scene.image().constBits();
    showBox(box, scene);
    QCOMPARE(onScreen(box).pixel(719, 347), qRgb(1, 2, 3));
    // Drawing on the bitmap finds its pixels unshared: the box took no copy of them, not
    // even a shared one that a later drawing would have to copy.
    scene.image().setPixel(719, 347, qRgb(200, 100, 0));
    // Drawing on a shared QImage detaches it and moves its pixels, so an unchanged address proves
    // that nobody else held them.
    QCOMPARE(scene.image().constBits(), scenePixels);
    box.present(scene);
    QCOMPARE(onScreen(box).pixel(719, 347), qRgb(200, 100, 0));
    QCOMPARE(onScreen(box).pixel(0, 0), qRgb(1, 2, 3));

    Bitmap smaller(10, 10);
    smaller.image().fill(qRgb(9, 9, 9));
    box.present(smaller);
    // The 10 by 10 picture no longer covers the 720 by 348 box. Left opaque, the box would promise
    // Qt to paint every pixel itself, and the rest would not be cleared.
    QVERIFY(!box.testAttribute(Qt::WA_OpaquePaintEvent));
    QCOMPARE(onScreen(box).pixel(9, 9), qRgb(9, 9, 9));
}

void TestPaintBox::paintDrawsThePresentedPicture()
{
    PaintBox box;
    box.resize(40, 30);
    Bitmap scene(40, 30);
    scene.image().fill(qRgb(0, 0, 0));
    scene.image().setPixel(39, 29, qRgb(255, 255, 0));
    box.present(scene);
    // The box was not shown; grab() makes it paint all the same, handler included.
    const QImage shown = box.grab().toImage();
    QCOMPARE(shown.pixel(39, 29), qRgb(255, 255, 0));
    QCOMPARE(shown.pixel(0, 0), qRgb(0, 0, 0));
}

void TestPaintBox::presentDuringPaintTakesEffect()
{
    PaintBox box;
    box.resize(8, 8);
    Bitmap scene(8, 8);
    scene.image().fill(qRgb(0, 0, 255));
    int paints = 0;
    box.onPaint = [&] {
        ++paints;
        // The picture presented by the handler has to appear in the very paint that called it,
        // without asking for another one.
        box.present(scene);
    };
    QCOMPARE(box.grab().toImage().pixel(4, 4), qRgb(0, 0, 255));
    QCOMPARE(paints, 1);
}

void TestPaintBox::paintFailureIsReportedOnceAfterThePaint()
{
    PaintBox box;
    box.resize(8, 8);
    box.onPaint = [] { throw InOutError(QStringLiteral("Disk full")); };
    box.grab();
    QVERIFY(m_dialogs.errors.isEmpty()); // never inside the paint itself
    // A second failing paint before the event loop has run: the two failures must end in one
    // message.
    box.grab();
    QTRY_COMPARE(m_dialogs.errors, QStringList{QStringLiteral("Disk full.")});
    // Gives a second report the time to turn up before the count is taken.
    QTest::qWait(20);
    QCOMPARE(m_dialogs.errors.size(), 1);
}

void TestPaintBox::anUnchangedPictureIsNotRepaintedAgain()
{
    PaintBox box;
    Bitmap scene(60, 40);
    scene.image().fill(qRgb(1, 2, 3));
    showBox(box, scene);
    PaintRegions regions(&box);
    box.present(scene);
    QCoreApplication::processEvents();
    // The bitmap has not changed since it was presented, so present() asks for no paint at all.
    QCOMPARE(regions.paints, 0);
    scene.canvas().setPixel(5, 5, qRgb(9, 9, 9));
    box.present(scene);
    QCOMPARE(onScreen(box).pixel(5, 5), qRgb(9, 9, 9));
    QCOMPARE(regions.paints, 1);
}

void TestPaintBox::aChangedRegionIsRepaintedAlone()
{
    PaintBox box;
    Bitmap scene(60, 40);
    scene.image().fill(qRgb(1, 2, 3));
    showBox(box, scene);
    // Taken before the drawing below: it names the state the box shows, from which the region is
    // counted.
    const qint64 presented = scene.image().cacheKey();
    scene.canvas().setPixel(10, 12, qRgb(200, 0, 0)); // inside the region
    scene.canvas().setPixel(50, 30, qRgb(0, 200, 0)); // outside it, said to be unchanged
    PaintRegions regions(&box);
    box.present(scene, regionOf(Rect{0, 0, 60, 40}, Rect{8, 10, 20, 15}), presented);
    const QImage screen = onScreen(box);
    QCOMPARE(regions.painted, QRegion(8, 10, 12, 5));
    QCOMPARE(screen.pixel(10, 12), qRgb(200, 0, 0));
    // Keeps the old colour although the bitmap has changed there: the region given to present() is
    // believed, so a caller must include all it has drawn.
    QCOMPARE(screen.pixel(50, 30), qRgb(1, 2, 3));
    // The box now shows the bitmap at its new key: the next region builds on it.
    const qint64 now = scene.image().cacheKey();
    scene.canvas().setPixel(50, 30, qRgb(0, 0, 200));
    box.present(scene, regionOf(Rect{0, 0, 60, 40}, Rect{50, 30, 51, 31}), now);
    QCOMPARE(onScreen(box).pixel(50, 30), qRgb(0, 0, 200));
}

void TestPaintBox::aBitmapChangedSinceAnotherKeyIsPresentedWhole()
{
    PaintBox box;
    Bitmap scene(60, 40);
    scene.image().fill(qRgb(1, 2, 3));
    showBox(box, scene);
    scene.canvas().setPixel(50, 30, qRgb(0, 200, 0)); // changed, but not presented
    // Taken after a change the box was not told of, so it does not match the state on screen and
    // the region leaves that change out.
    const qint64 notPresented = scene.image().cacheKey();
    scene.canvas().setPixel(10, 12, qRgb(200, 0, 0));
    PaintRegions regions(&box);
    box.present(scene, regionOf(Rect{0, 0, 60, 40}, Rect{8, 10, 20, 15}), notPresented);
    const QImage screen = onScreen(box);
    // The whole 60 by 40 picture is repainted, which also brings the forgotten pixel at (50, 30)
    // to the screen.
    QCOMPARE(regions.painted, QRegion(0, 0, 60, 40));
    QCOMPARE(screen.pixel(10, 12), qRgb(200, 0, 0));
    QCOMPARE(screen.pixel(50, 30), qRgb(0, 200, 0));
}

// A repaint while the bitmap holds drawing not yet presented leaves the screen as it was.
void TestPaintBox::aPaintBeforeThePresentKeepsTheScreen()
{
    PaintBox box;
    Bitmap scene(60, 40);
    scene.image().fill(qRgb(1, 2, 3));
    showBox(box, scene);
    scene.canvas().setPixel(5, 5, qRgb(9, 9, 9));
    // repaint() paints at once, while the bitmap already holds a pixel that no present() has
    // announced.
    box.repaint();
    QCOMPARE(onScreen(box).pixel(5, 5), qRgb(1, 2, 3));
    box.present(scene);
    QCOMPARE(onScreen(box).pixel(5, 5), qRgb(9, 9, 9));
}

QTEST_MAIN(TestPaintBox)
#include "tst_paintbox.moc"
