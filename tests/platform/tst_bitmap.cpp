/*
 * Exercises Bitmap and its Canvas: sizes and copies, block copies with and without a key colour,
 * shapes, and loading from picture files. A typical test fills pictures with seeded noise, keeps
 * an untouched copy, draws through canvas() and works out the expected pixels from the originals.
 * Rectangles are half open: right and bottom name the first column and row outside. Tests that
 * load by relative name change the process's current directory, which init and cleanup save and
 * restore. The limit on block width is also shared between tests, and those that lower it raise it
 * again at their end.
 */
#include "platform/bitmap.h"
#include "platform/exceptions.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <cmath>

// Lets QTest data columns hold a Rect and QFETCH read it back. It has to stand at global scope and
// ahead of the first addColumn<Rect>.
Q_DECLARE_METATYPE(Rect)

namespace
{

// The seed decides the pixels, so a failing case repeats exactly. In noise a pixel that is shifted
// or taken from the wrong row almost surely shows, where a plain colour would hide it.
Bitmap noisy(int width, int height, quint32 seed)
{
    Bitmap bitmap(width, height);
    QRandomGenerator random(seed);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.canvas().setPixel(x, y, 0xff000000u | (random.generate() & 0xffffffu));
    return bitmap;
}

// QImage's comparison covers size and format as well as pixels, so pictures of different sizes are
// unequal.
bool samePixels(const Bitmap &a, const Bitmap &b)
{
    return a.image() == b.image();
}

// Counts positions with different colours by adding each comparison as 0 or 1. It walks a's size,
// so b must be at least as large.
int changedPixels(const Bitmap &a, const Bitmap &b)
{
    int changed = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            changed += a.image().pixel(x, y) != b.image().pixel(x, y);
    return changed;
}

// A 50 x 50 type picture: magenta outside a disc, a shaded body inside it.
Bitmap planetPicture()
{
    Bitmap picture(50, 50);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) {
            // Distances run from the pixel's centre to the middle of the picture at 25. Pixel (3,
            // 25) lies 21.5 left and 0.5 below, 462.5 squared against 484, and belongs to the
            // body; the corner pixels stay magenta.
            const double dx = x + 0.5 - 25, dy = y + 0.5 - 25;
            const bool body = dx * dx + dy * dy < 22.0 * 22.0;
            // The body spans 3 to 46 in both directions, so red reaches at most 40 + 46 * 4 = 224
            // and no channel overflows. Blue stays at 100, so no body pixel can equal the magenta
            // key.
            picture.canvas().setPixel(x, y, body ? rgb(40 + x * 4, 30 + y * 3, 100) : Magenta);
        }
    return picture;
}

} // namespace

class TestBitmap : public QObject
{
    Q_OBJECT

private slots:
    // Saved for every test, because cleanup also runs after a test that returned early through a
    // failed check.
    void init() { m_startDir = QDir::currentPath(); }
    void cleanup() { QDir::setCurrent(m_startDir); }

    void newBitmapIsBlackAndOpaque()
    {
        Bitmap bitmap(7, 3);
        QCOMPARE(bitmap.width(), 7);
        QCOMPARE(bitmap.height(), 3);
        QCOMPARE(bitmap.image().format(), QImage::Format_RGB32);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 7; ++x)
                QCOMPARE(bitmap.canvas().pixel(x, y), Black);
        QVERIFY(Bitmap().isEmpty());
        // One side of zero is enough to make a bitmap empty.
        QVERIFY(Bitmap(0, 5).isEmpty());
    }

    void pixelsOutsideAreBlackAndIgnored()
    {
        Bitmap bitmap = noisy(4, 4, 1);
        const Bitmap before = bitmap;
        // One point just beyond each of the four edges; in a picture 4 wide, column 4 is the first
        // one outside.
        for (const QPoint p : {QPoint(-1, 0), QPoint(0, -1), QPoint(4, 0), QPoint(0, 4)}) {
            QCOMPARE(bitmap.canvas().pixel(p.x(), p.y()), Black);
            bitmap.canvas().setPixel(p.x(), p.y(), Blue);
        }
        QVERIFY(samePixels(bitmap, before));
        bitmap.canvas().setPixel(2, 1, Blue);
        QCOMPARE(bitmap.canvas().pixel(2, 1), Blue);
    }

    void copyIsDeep()
    {
        Bitmap original = noisy(10, 10, 2);
        original.canvas().pen.color = Green;
        Bitmap copy(original);
        QVERIFY(samePixels(copy, original));
        // constBits never detaches a shared image, so differing addresses prove that the copy
        // constructor made its own buffer.
        QVERIFY(copy.image().constBits() != original.image().constBits());
        QCOMPARE(copy.canvas().pen.color, Green);
        copy.canvas().setPixel(3, 3, rgb(1, 2, 3));
        QVERIFY(original.canvas().pixel(3, 3) != rgb(1, 2, 3));

        Bitmap assigned(2, 2);
        assigned.canvas().pen.color = Blue;
        assigned = original;
        QVERIFY(samePixels(assigned, original));
        // Copy construction carries the pen over, but assignment replaces only the pixels and
        // leaves the target's drawing tools alone.
        QCOMPARE(assigned.canvas().pen.color, Blue);
    }

    // The starting picture is 20 x 20. The rows grow and shrink each side alone, then both at once
    // and in opposite directions.
    void setSizeKeepsOverlap_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("wider") << 30 << 20;
        QTest::newRow("narrower") << 11 << 20;
        QTest::newRow("taller") << 20 << 33;
        QTest::newRow("shorter") << 20 << 1;
        QTest::newRow("both larger") << 25 << 25;
        QTest::newRow("mixed") << 9 << 40;
    }

    void setSizeKeepsOverlap()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        const Bitmap original = noisy(20, 20, 3);
        Bitmap bitmap(original);
        // The two sides are set one after the other, so the second step must keep what the first
        // left. For "mixed", 20 x 20 becomes 9 x 20 and then 9 x 40.
        bitmap.setWidth(width);
        bitmap.setHeight(height);
        QCOMPARE(bitmap.width(), width);
        QCOMPARE(bitmap.height(), height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // Pixels that both sizes share keep their colour and new ones are black. In
                // "mixed", rows 20 to 39 are new.
                const QRgb expected = x < 20 && y < 20 ? original.image().pixel(x, y) : Black;
                QCOMPARE(bitmap.image().pixel(x, y), expected);
            }
    }

    void assignReusesTheBufferWhenSizesAgree()
    {
        const Bitmap source = noisy(72, 35, 4);
        const QRgb sourceCorner = source.canvas().pixel(0, 0);
        Bitmap target(72, 35);
        // Kept only to compare addresses: assign must write into this buffer instead of replacing
        // it when the sizes agree.
        const uchar *bits = target.image().constBits();
        target.assign(source);
        QVERIFY(samePixels(target, source));
        QCOMPARE(target.image().constBits(), bits);
        QVERIFY(target.image().constBits() != source.image().constBits());

        // Writing into the copy neither touches the source nor reallocates.
        target.canvas().setPixel(0, 0, sourceCorner ^ 0xffffffu);
        QCOMPARE(source.canvas().pixel(0, 0), sourceCorner);
        QCOMPARE(target.image().constBits(), bits);
    }

    void assignResizesAndSurvivesSharing()
    {
        const Bitmap source = noisy(16, 9, 5);
        Bitmap target(3, 3);
        target.assign(source);
        QVERIFY(samePixels(target, source));

        // Someone holding a shallow copy of the picture keeps the old pixels.
        Bitmap other = noisy(16, 9, 6);
        // A QImage copy shares its pixels until one side writes. The next assign has the same size
        // and could reuse the buffer, but doing so here would change the held picture too, so it
        // has to detach first.
        const QImage held = target.image();
        target.assign(other);
        QVERIFY(samePixels(target, other));
        QCOMPARE(held, source.image());

        // Assigning an empty bitmap empties the target instead of leaving its old picture in
        // place.
        target.assign(Bitmap());
        QVERIFY(target.isEmpty());
    }

    // Each near key is one step of blue away from its key, so a comparison with any tolerance
    // would wrongly leave it out.
    void transparentCopyLeavesOutExactlyTheKey_data()
    {
        QTest::addColumn<QRgb>("key");
        QTest::addColumn<QRgb>("nearKey");
        QTest::newRow("magenta sprite") << Magenta << rgb(255, 0, 254);
        QTest::newRow("black sun frame") << Black << rgb(0, 0, 1);
    }

    void transparentCopyLeavesOutExactlyTheKey()
    {
        QFETCH(QRgb, key);
        QFETCH(QRgb, nearKey);
        Bitmap source = noisy(12, 10, 7);
        // Puts the key on every third diagonal, so painted and skipped pixels alternate within
        // each row.
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 12; ++x)
                if ((x + y) % 3 == 0)
                    source.canvas().setPixel(x, y, key);
        // 5 + 5 leaves remainder 1 when divided by 3, so this replaces noise and not a key pixel.
        // With the block placed at (4, 6) it lands on (9, 11), which is checked by itself at the
        // end.
        source.canvas().setPixel(5, 5, nearKey);
        const Bitmap scene = noisy(30, 20, 8);
        Bitmap target(scene);
        target.canvas().transparentCopy(Rect{4, 6, 16, 16}, source, Rect{0, 0, 12, 10}, key);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 30; ++x) {
                const bool covered = x >= 4 && x < 16 && y >= 6 && y < 16;
                // Outside the block the key stands in for the source, so one rule serves both
                // cases: where the key is, the scene shows through.
                const QRgb s = covered ? source.image().pixel(x - 4, y - 6) : key;
                const QRgb expected = s == key ? scene.image().pixel(x, y) : s;
                QCOMPARE(target.image().pixel(x, y), expected);
            }
        QCOMPARE(target.canvas().pixel(9, 11), nearKey);
    }

    // The copy works on blocks as wide as the processor allows; every width must leave out
    // exactly the key pixels, whatever the row's length and wherever the key falls.
    void transparentCopyEveryBlockWidth_data()
    {
        QTest::addColumn<int>("lanes");
        QTest::newRow("4 pixels") << 4;
        QTest::newRow("8 pixels") << 8;
        QTest::newRow("16 pixels") << 16;
    }

    void transparentCopyEveryBlockWidth()
    {
        QFETCH(int, lanes);
        // Asks for more than any row needs; the call returns the width that takes effect, here the
        // widest this processor offers. Rows beyond that are skipped.
        const int widest = limitPixelBlocks(64);
        if (lanes > widest)
            QSKIP("this processor has no blocks that wide");
        QCOMPARE(limitPixelBlocks(lanes), lanes);
        QRandomGenerator random{quint32(lanes)};
        // Runs from less than one block to several. With 16 lanes, width 40 makes two whole blocks
        // and a remainder of 8, while width 1 has no whole block at all.
        for (int width = 1; width <= 40; ++width) {
            Bitmap source = noisy(width, 5, quint32(width));
            for (int y = 0; y < 5; ++y)
                for (int x = 0; x < width; ++x) {
                    // Picks 3 to 5 leave the noise in place, so about half the pixels stay random.
                    const quint32 pick = random.bounded(6u);
                    // The key (also without its opaque byte), and one step beside it.
                    if (pick == 0)
                        source.image().setPixel(x, y, Magenta);
                    else if (pick == 1)
                        source.image().setPixel(x, y, Magenta & 0x00ffffffu);
                    else if (pick == 2)
                        source.image().setPixel(x, y, rgb(255, 1, 255));
                }
            const Bitmap scene = noisy(50, 9, quint32(100 + width));
            Bitmap target(scene);
            // The upper bound is exclusive, giving -3 to 11. Negative values clip at the left
            // edge, and 11 + 40 = 51 would pass the right edge of the 50 columns.
            const int left = int(random.bounded(-3, 12));
            target.canvas().transparentCopy(Rect{left, 2, left + width, 7}, source,
                                            Rect{0, 0, width, 5}, Magenta);
            for (int y = 0; y < 9; ++y)
                for (int x = 0; x < 50; ++x) {
                    QRgb expected = scene.image().pixel(x, y);
                    if (x >= left && x < left + width && y >= 2 && y < 7) {
                        const QRgb s = source.image().pixel(x - left, y - 2);
                        // Only the three colour bytes decide whether a pixel is the key; the top
                        // byte is masked off on both sides.
                        if ((s & 0x00ffffffu) != (Magenta & 0x00ffffffu))
                            expected = s;
                    }
                    // A plain test with QFAIL can name the width and the pixel, which the data
                    // row's name does not tell.
                    if (target.image().pixel(x, y) != expected)
                        QFAIL(qPrintable(
                            QStringLiteral("width %1, pixel (%2, %3)").arg(width).arg(x).arg(y)));
                }
        }
        // The limit outlasts this test, so it is lifted for the ones that follow.
        limitPixelBlocks(64);
    }

    // The scene is 20 x 14 and the source picture 10 x 8. In "left edge" columns -4 to -1 fall
    // away, so the scene's column 0 must receive source column 4. "Wholly outside" ends at the
    // exclusive right edge 0 and paints nothing.
    void transparentCopyClips_data()
    {
        QTest::addColumn<Rect>("dest");
        QTest::addColumn<Rect>("sourceRect");
        QTest::newRow("inside") << Rect{5, 5, 15, 13} << Rect{0, 0, 10, 8};
        QTest::newRow("left edge") << Rect{-4, 3, 6, 11} << Rect{0, 0, 10, 8};
        QTest::newRow("top edge") << Rect{3, -6, 13, 2} << Rect{0, 0, 10, 8};
        QTest::newRow("right edge") << Rect{17, 3, 27, 11} << Rect{0, 0, 10, 8};
        QTest::newRow("bottom edge") << Rect{3, 10, 13, 18} << Rect{0, 0, 10, 8};
        QTest::newRow("top left corner") << Rect{-9, -7, 1, 1} << Rect{0, 0, 10, 8};
        QTest::newRow("bottom right corner") << Rect{19, 13, 29, 21} << Rect{0, 0, 10, 8};
        QTest::newRow("wholly outside") << Rect{-10, 0, 0, 8} << Rect{0, 0, 10, 8};
        QTest::newRow("source beyond its picture") << Rect{2, 2, 12, 10} << Rect{4, 3, 14, 11};
        // The block starts before the source picture, so its first three columns and two rows have
        // nothing to copy. Source pixel (0, 0) lands on (5, 4), not on the block's corner (2, 2).
        QTest::newRow("source before its picture") << Rect{2, 2, 12, 10} << Rect{-3, -2, 7, 6};
        QTest::newRow("larger than the scene") << Rect{-1, -1, 21, 15} << Rect{0, 0, 22, 16};
    }

    void transparentCopyClips()
    {
        QFETCH(Rect, dest);
        QFETCH(Rect, sourceRect);
        Bitmap source = noisy(10, 8, 9);
        // One key pixel near each of two opposite corners, so that clipped copies are also tried
        // with a key.
        source.canvas().setPixel(1, 1, Magenta);
        source.canvas().setPixel(8, 6, Magenta);
        const Bitmap scene = noisy(20, 14, 10);
        Bitmap target(scene);
        target.canvas().transparentCopy(dest, source, sourceRect, Magenta);
        for (int y = 0; y < scene.height(); ++y)
            for (int x = 0; x < scene.width(); ++x) {
                // Maps a scene pixel back to its source pixel. For "source before its picture", x
                // = 5 gives 5 - 2 - 3 = 0, the source's first column.
                const int sx = x - dest.left + sourceRect.left;
                const int sy = y - dest.top + sourceRect.top;
                const bool inBlock = x >= dest.left && x < dest.left + sourceRect.width() &&
                                     y >= dest.top && y < dest.top + sourceRect.height();
                const bool inSource = sx >= 0 && sx < 10 && sy >= 0 && sy < 8;
                QRgb expected = scene.image().pixel(x, y);
                // A pixel changes only if it lies in the block, has a source pixel behind it and
                // that pixel is not the key; otherwise the scene stays.
                if (inBlock && inSource && source.image().pixel(sx, sy) != Magenta)
                    expected = source.image().pixel(sx, sy);
                QCOMPARE(target.image().pixel(x, y), expected);
            }
    }

    // The area copy puts exactly the source's pixels of the area, clipped at both pictures'
    // edges, in the same place, with every block width and every length of row.
    void copyAreaEveryBlockWidth_data()
    {
        QTest::addColumn<int>("lanes");
        QTest::newRow("4 pixels") << 4;
        QTest::newRow("8 pixels") << 8;
        QTest::newRow("16 pixels") << 16;
    }

    void copyAreaEveryBlockWidth()
    {
        QFETCH(int, lanes);
        const int widest = limitPixelBlocks(64);
        if (lanes > widest)
            QSKIP("this processor has no blocks that wide");
        QCOMPARE(limitPixelBlocks(lanes), lanes);
        QRandomGenerator random{quint32(lanes)};
        // Wider than the target and not as high: clipped at the one's right and the other's foot.
        const Bitmap source = noisy(60, 7, 11);
        // Begins at 0, so an empty area must leave the target as it was.
        for (int width = 0; width <= 45; ++width) {
            const Bitmap scene = noisy(50, 9, quint32(200 + width));
            Bitmap target(scene);
            const int left = int(random.bounded(-4, 14));
            // The area is 5 rows high and starts between -3 and 5, so it can pass the top of both
            // pictures, the foot of the source at row 7, or the foot of the target at row 9.
            const int top = int(random.bounded(-3, 6));
            const Rect area{left, top, left + width, top + 5};
            target.canvas().copyArea(area, source);
            for (int y = 0; y < 9; ++y)
                for (int x = 0; x < 50; ++x) {
                    const bool inArea = x >= area.left && x < area.right && y >= area.top &&
                                        y < area.bottom && y < source.height();
                    // Source and target are read at the same coordinates, because the area has one
                    // position for both. With top = 5, rows 5 and 6 are copied and rows 7 and 8
                    // keep the scene.
                    const QRgb expected = (inArea ? source : scene).image().pixel(x, y);
                    if (target.image().pixel(x, y) != expected)
                        QFAIL(qPrintable(
                            QStringLiteral("width %1, pixel (%2, %3)").arg(width).arg(x).arg(y)));
                }
        }
        limitPixelBlocks(64);
    }

    // The expected count is the visible outer rectangle less the untouched inside. A 70 x 70
    // square with a pen of 2 leaves 66 x 66 inside, so 4900 - 4356 = 544 pixels change.
    void notXorRectangleTwiceRestores_data()
    {
        QTest::addColumn<Rect>("rect");
        QTest::addColumn<int>("penWidth");
        QTest::addColumn<int>("outlinePixels");
        QTest::newRow("sun marker") << Rect{325, 139, 395, 209} << 2 << 70 * 70 - 66 * 66;
        QTest::newRow("width 1") << Rect{10, 10, 30, 25} << 1 << 20 * 15 - 18 * 13;
        // The left and right bands overlap in a width of 3. Each of the 30 pixels must still be
        // inverted exactly once, since a second pass would restore it and lower the count.
        QTest::newRow("narrower than two bands") << Rect{100, 50, 103, 60} << 2 << 3 * 10;
        QTest::newRow("one pixel") << Rect{5, 5, 6, 6} << 2 << 1;
        // Columns 0 to 9 are visible and the right band takes 8 and 9; the rows go the same way.
        // The left and top bands lie outside, leaving 8 x 8 untouched.
        QTest::newRow("past the left and top") << Rect{-5, -5, 10, 10} << 2 << 10 * 10 - 8 * 8;
        QTest::newRow("past the right and bottom")
            << Rect{712, 340, 730, 360} << 2 << 8 * 8 - 6 * 6;
        QTest::newRow("empty") << Rect{50, 50, 50, 80} << 2 << 0;
    }

    void notXorRectangleTwiceRestores()
    {
        QFETCH(Rect, rect);
        QFETCH(int, penWidth);
        QFETCH(int, outlinePixels);
        const Bitmap original = noisy(720, 348, 11);
        Bitmap scene(original);
        Canvas &canvas = scene.canvas();
        // Not-xor with blue flips all red and green bits and keeps the blue ones. Every covered
        // pixel therefore changes whatever its colour, which makes the count exact, and drawing
        // again flips the bits back.
        canvas.pen = Pen{Blue, penWidth, PenMode::NotXor};
        // With no filling the inside stays untouched; otherwise it would enter the count.
        canvas.brush.style = BrushStyle::Clear;
        canvas.rectangle(rect);
        QCOMPARE(changedPixels(scene, original), outlinePixels);
        canvas.rectangle(rect);
        QVERIFY(samePixels(scene, original));
    }

    // For the rectangle 392, 166, 408, 182 the bands are columns 392, 393, 406 and 407 and rows
    // 166, 167, 180 and 181. The points lie on either side of each limit.
    void markerOutlineCoversTwoPixelBand_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("covered");
        QTest::newRow("top left corner") << QPoint(392, 166) << true;
        QTest::newRow("inner top left") << QPoint(393, 167) << true;
        QTest::newRow("first inside") << QPoint(394, 168) << false;
        QTest::newRow("left band") << QPoint(393, 174) << true;
        QTest::newRow("right band outer") << QPoint(407, 174) << true;
        QTest::newRow("right band inner") << QPoint(406, 174) << true;
        QTest::newRow("last inside") << QPoint(405, 179) << false;
        QTest::newRow("bottom band") << QPoint(400, 180) << true;
        QTest::newRow("bottom right corner") << QPoint(407, 181) << true;
        QTest::newRow("beyond the right") << QPoint(408, 174) << false;
        QTest::newRow("beyond the bottom") << QPoint(400, 182) << false;
        QTest::newRow("before the left") << QPoint(391, 174) << false;
        QTest::newRow("above the top") << QPoint(400, 165) << false;
    }

    void markerOutlineCoversTwoPixelBand()
    {
        QFETCH(QPoint, point);
        QFETCH(bool, covered);
        Bitmap scene(720, 348);
        Canvas &canvas = scene.canvas();
        canvas.pen = Pen{Blue, 2, PenMode::NotXor};
        canvas.brush.style = BrushStyle::Clear;
        canvas.rectangle(Rect{392, 166, 408, 182});
        // Not-xor of blue over black shows yellow.
        QCOMPARE(canvas.pixel(point.x(), point.y()), covered ? rgb(255, 255, 0) : Black);
        // The sampled points cannot show stray pixels elsewhere, so the total is checked too: 256
        // - 144 = 112.
        QCOMPARE(changedPixels(scene, Bitmap(720, 348)), 16 * 16 - 12 * 12);
    }

    void rectangleFillsInsideWithSolidBrush()
    {
        Bitmap bitmap(10, 10);
        Canvas &canvas = bitmap.canvas();
        canvas.pen = Pen{Blue, 2, PenMode::Copy};
        canvas.brush = Brush{Green, BrushStyle::Solid};
        // The pen's band lies wholly within the rectangle: columns and rows 1, 2, 7 and 8 are
        // blue, leaving 3 to 6 for the brush.
        canvas.rectangle(Rect{1, 1, 9, 9});
        QCOMPARE(canvas.pixel(0, 0), Black);
        QCOMPARE(canvas.pixel(2, 2), Blue);
        QCOMPARE(canvas.pixel(3, 3), Green);
        QCOMPARE(canvas.pixel(6, 6), Green);
        QCOMPARE(canvas.pixel(7, 6), Blue);
        QCOMPARE(canvas.pixel(9, 9), Black);

        // fillRect paints in the brush's colour even when its style is Clear, unlike rectangle,
        // which then leaves the inside alone.
        canvas.brush = Brush{Magenta, BrushStyle::Clear};
        // Passes the left, right and bottom edges, so only rows 8 and 9 of the picture are
        // painted.
        canvas.fillRect(Rect{-3, 8, 20, 20});
        QCOMPARE(canvas.pixel(0, 9), Magenta);
        QCOMPARE(canvas.pixel(9, 8), Magenta);
        QCOMPARE(canvas.pixel(9, 7), Black);
    }

    void ellipseSizes_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("pixels");
        // Pixels whose centre lies inside the inscribed circle.
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("2") << 2 << 4;
        QTest::newRow("3") << 3 << 9;
        // At size 4 the radius is 2 and a corner's centre lies 1.5 off in both directions: 4.5 is
        // more than 4, so the four corners drop out of 16. At size 3 the corners give 2 against
        // 2.25 and stay.
        QTest::newRow("4") << 4 << 12;
    }

    void ellipseSizes()
    {
        QFETCH(int, size);
        QFETCH(int, pixels);
        const QRgb glow = rgb(200, 210, 220);
        Bitmap bitmap(20, 20);
        Canvas &canvas = bitmap.canvas();
        // Pen and brush share one colour, so outline and inside count alike and only the shape
        // matters.
        canvas.pen = Pen{glow, 1, PenMode::Copy};
        canvas.brush = Brush{glow, BrushStyle::Solid};
        canvas.ellipse(Rect{7, 8, 7 + size, 8 + size});
        int painted = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) {
                if (canvas.pixel(x, y) == Black)
                    continue;
                QCOMPARE(canvas.pixel(x, y), glow);
                // The right and bottom of the rectangle are exclusive for ellipses too, so nothing
                // may be painted on or beyond them.
                QVERIFY(x >= 7 && x < 7 + size && y >= 8 && y < 8 + size);
                ++painted;
            }
        QCOMPARE(painted, pixels);
        // The box covers columns 7 to 10 and rows 8 to 11. Two opposite corners must stay black
        // while the neighbours of the first are painted.
        if (size == 4) {
            QCOMPARE(canvas.pixel(7, 8), Black);
            QCOMPARE(canvas.pixel(10, 11), Black);
            QCOMPARE(canvas.pixel(8, 8), glow);
            QCOMPARE(canvas.pixel(7, 9), glow);
        }
    }

    void ellipseOutlineAndClipping()
    {
        Bitmap bitmap(30, 30);
        Canvas &canvas = bitmap.canvas();
        canvas.pen = Pen{Blue, 1, PenMode::Copy};
        canvas.brush = Brush{Green, BrushStyle::Solid};
        canvas.ellipse(Rect{5, 5, 25, 25});
        QCOMPARE(canvas.pixel(15, 15), Green);
        QCOMPARE(canvas.pixel(5, 15), Blue);
        QCOMPARE(canvas.pixel(24, 14), Blue);
        QCOMPARE(canvas.pixel(5, 5), Black);

        // Dots past the right and bottom edges leave no mark and do not fail.
        const Bitmap before(bitmap);
        canvas.ellipse(Rect{30, 10, 34, 14});
        canvas.ellipse(Rect{10, 30, 14, 34});
        canvas.ellipse(Rect{29, 29, 33, 33});
        QVERIFY(samePixels(bitmap, before));
        // Only the dot's upper left quarter is visible. Its corner (28, 28) lies outside the
        // circle, so the outline shows at (28, 29) and the inside at (29, 29).
        canvas.ellipse(Rect{28, 28, 32, 32});
        QCOMPARE(canvas.pixel(28, 29), Blue);
        QCOMPARE(canvas.pixel(29, 29), Green);
    }

    // The count is the pen width times the steps along the longer axis, because the end point is
    // not drawn. "Shallow" moves 100 columns and 13 rows, hence 2 * 100. The picture is 361 x 73,
    // so a line from row 0 to row 73 fills its full height.
    void lines_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<int>("penWidth");
        QTest::addColumn<int>("pixels");
        QTest::newRow("range marker") << QPoint(200, 0) << QPoint(200, 73) << 2 << 2 * 73;
        QTest::newRow("upwards") << QPoint(10, 40) << QPoint(10, 30) << 1 << 10;
        QTest::newRow("horizontal") << QPoint(5, 5) << QPoint(25, 5) << 2 << 2 * 20;
        QTest::newRow("leftwards") << QPoint(25, 9) << QPoint(5, 9) << 3 << 3 * 20;
        QTest::newRow("diagonal") << QPoint(1, 1) << QPoint(31, 31) << 2 << 2 * 30;
        QTest::newRow("shallow") << QPoint(3, 60) << QPoint(103, 47) << 2 << 2 * 100;
        QTest::newRow("steep") << QPoint(40, 1) << QPoint(47, 71) << 3 << 3 * 70;
        QTest::newRow("at the right edge") << QPoint(360, 0) << QPoint(360, 73) << 2 << 2 * 73;
        // A pen of 2 covers the line's own column and the one before it. At x = 361 only column
        // 360 is still inside the picture, at x = 362 none is, and at x = 0 column -1 is lost.
        QTest::newRow("one past the right edge") << QPoint(361, 0) << QPoint(361, 73) << 2 << 73;
        QTest::newRow("two past the right edge") << QPoint(362, 0) << QPoint(362, 73) << 2 << 0;
        QTest::newRow("at the left edge") << QPoint(0, 0) << QPoint(0, 73) << 2 << 73;
        QTest::newRow("a point") << QPoint(7, 7) << QPoint(7, 7) << 2 << 0;
    }

    void lines()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(int, penWidth);
        QFETCH(int, pixels);
        const Bitmap original = noisy(361, 73, 12);
        Bitmap picture(original);
        Canvas &canvas = picture.canvas();
        // With not-xor a pixel painted twice would be back to its old colour, so the count also
        // shows that no pixel of a slanted line is touched again.
        canvas.pen = Pen{Blue, penWidth, PenMode::NotXor};
        canvas.moveTo(from.x(), from.y());
        canvas.lineTo(to.x(), to.y());
        QCOMPARE(changedPixels(picture, original), pixels);
        // The end point keeps its colour. Where it lies outside the picture, both sides read as
        // black.
        QCOMPARE(picture.canvas().pixel(to.x(), to.y()), original.canvas().pixel(to.x(), to.y()));
        // Draws again from the same start. In the opposite direction the other end would be left
        // out and the picture would not come back whole.
        canvas.moveTo(from.x(), from.y());
        canvas.lineTo(to.x(), to.y());
        QVERIFY(samePixels(picture, original));
    }

    void verticalLineCoversItsColumns()
    {
        Bitmap picture(20, 20);
        Canvas &canvas = picture.canvas();
        canvas.pen = Pen{Green, 2, PenMode::Copy};
        canvas.moveTo(6, 2);
        canvas.lineTo(6, 9);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) {
                // The even pen takes the extra column on the left: a line at x = 6 fills 5 and 6.
                // Row 9, the end, stays black.
                const bool on = (x == 5 || x == 6) && y >= 2 && y < 9;
                QCOMPARE(canvas.pixel(x, y), on ? Green : Black);
            }
    }

    // The 50 x 50 picture is shrunk, copied at its own size and enlarged.
    void stretchedCopyTakesOneSourcePixel_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("4 x 4") << 4;
        QTest::newRow("50 x 50") << 50;
        QTest::newRow("2 x 2") << 2;
        QTest::newRow("13 x 13") << 13;
        QTest::newRow("90 x 90") << 90;
    }

    void stretchedCopyTakesOneSourcePixel()
    {
        QFETCH(int, size);
        const Bitmap picture = planetPicture();
        // Every colour in the picture, so that a blended one can be recognised. A mix of magenta
        // and body colour would no longer match the key and would show as a fringe in a
        // transparent copy.
        QSet<QRgb> colours;
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 50; ++x)
                colours.insert(picture.image().pixel(x, y));

        Bitmap sprite(size, size);
        sprite.canvas().copyRect(Rect{0, 0, size, size}, picture, Rect{0, 0, 50, 50});
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QRgb p = sprite.canvas().pixel(x, y);
                QVERIFY(colours.contains(p));
                // The centre of the target pixel, scaled to the source, selects the source pixel.
                // At size 4 each target pixel spans 12.5 source pixels, so x = 0 to 3 read columns
                // 6, 18, 31 and 43. At size 90 some columns are read twice.
                const int sx = int(std::floor((x + 0.5) * 50.0 / size));
                const int sy = int(std::floor((y + 0.5) * 50.0 / size));
                QCOMPARE(p, picture.canvas().pixel(sx, sy));
            }
        if (size == 50)
            QVERIFY(samePixels(sprite, picture));
    }

    void copyRectClipsAndOffsets()
    {
        const Bitmap picture = noisy(50, 50, 13);
        const Bitmap scene = noisy(40, 30, 14);
        Bitmap target(scene);
        // Both rectangles are 50 x 50, so nothing is scaled. Ten columns are cut off at the left,
        // so the scene's column 0 takes source column 10, and only source rows 0 to 9 fit above
        // the foot.
        target.canvas().copyRect(Rect{-10, 20, 40, 70}, picture, Rect{0, 0, 50, 50});
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) {
                const QRgb expected =
                    y >= 20 ? picture.image().pixel(x + 10, y - 20) : scene.image().pixel(x, y);
                QCOMPARE(target.image().pixel(x, y), expected);
            }
        // Within one picture the copy reads the picture as it was before.
        Bitmap self(scene);
        // Moves the picture one column to the right over itself. Copying pixel by pixel from the
        // left without a buffer would spread column 0 along the whole row.
        self.canvas().copyRect(Rect{1, 0, 40, 30}, self, Rect{0, 0, 39, 30});
        for (int y = 0; y < 30; ++y)
            for (int x = 1; x < 40; ++x)
                QCOMPARE(self.image().pixel(x, y), scene.image().pixel(x - 1, y));
    }

    void loadFromFileMatchesWindowsName_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("24-bit") << int(QImage::Format_RGB888);
        QTest::newRow("256 colours") << int(QImage::Format_Indexed8);
    }

    void loadFromFileMatchesWindowsName()
    {
        QFETCH(int, format);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkdir("Images"));
        Bitmap picture(50, 40);
        // Three flat colours fit into a palette of 256 without loss, so both formats can be
        // compared exactly. The last is one step from magenta and must not merge with it.
        picture.canvas().brush.color = Magenta;
        picture.canvas().fillRect(Rect{0, 0, 50, 40});
        picture.canvas().brush.color = rgb(20, 90, 200);
        picture.canvas().fillRect(Rect{10, 5, 30, 35});
        picture.canvas().brush.color = rgb(255, 0, 254);
        picture.canvas().fillRect(Rect{30, 5, 40, 35});
        const QImage drawn = picture.image().convertToFormat(QImage::Format(format));
        QVERIFY(drawn.save(dir.filePath("Images/Earth.Bmp"), "BMP"));
        const QImage expected =
            QImage(dir.filePath("Images/Earth.Bmp")).convertToFormat(QImage::Format_RGB32);
        // Confirms that saving and converting kept the colours, so a later difference can only
        // come from loadFromFile.
        QCOMPARE(expected, picture.image());

        QVERIFY(QDir::setCurrent(dir.path()));
        // Starts with another size, which loading must replace with the file's.
        Bitmap bitmap(4, 4);
        bitmap.loadFromFile("images\\EARTH.bmp");
        QCOMPARE(bitmap.image().format(), QImage::Format_RGB32);
        QCOMPARE(bitmap.width(), 50);
        QCOMPARE(bitmap.height(), 40);
        QCOMPARE(bitmap.image(), expected);
    }

    // A picture file cut short once loaded with its missing rows black; now it is reported.
    void damagedPicturesSaySo_data()
    {
        QTest::addColumn<int>("format");
        // Zero keeps the whole file and a positive number is its new length.
        QTest::addColumn<int>("keep"); // bytes kept: < 0 counts from the end
        QTest::addColumn<QString>("message"); // empty: it loads
        const QString damaged = QStringLiteral("The picture Images\\Earth.Bmp is damaged");
        const int rgb888 = int(QImage::Format_RGB888), indexed = int(QImage::Format_Indexed8);
        QTest::newRow("24-bit, whole") << rgb888 << 0 << QString();
        QTest::newRow("24-bit, half") << rgb888 << -(50 * 40 * 3 / 2) << damaged;
        QTest::newRow("24-bit, one byte short") << rgb888 << -1 << damaged;
        QTest::newRow("256 colours, whole") << indexed << 0 << QString();
        // BMP rows are padded to a multiple of four bytes, so 50 pixels of one byte take 52. The
        // pixels fill 52 * 40 = 2080 bytes, and half of them are cut off.
        QTest::newRow("256 colours, half") << indexed << -(52 * 40 / 2) << damaged;
        // 54 bytes are the 14 of the file header and the 40 of the information header, with no
        // pixels after them. A length of 20 ends within the second header, and 2 leaves only the
        // signature.
        QTest::newRow("headers only") << rgb888 << 54 << damaged;
        QTest::newRow("cut in the headers") << rgb888 << 20 << damaged;
        QTest::newRow("no bitmap at all") << rgb888 << 2 << damaged;
    }

    void damagedPicturesSaySo()
    {
        QFETCH(int, format);
        QFETCH(int, keep);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("Images"));
        const QString path = dir.filePath("Images/Earth.Bmp");
        QVERIFY(noisy(50, 40, 21).image().convertToFormat(QImage::Format(format)).save(path, "BMP"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Negative values are added to the current length, so -1 drops just the last byte.
        // ReadWrite opens the file without emptying it, which this relies on.
        if (keep != 0)
            QVERIFY(file.resize(keep > 0 ? keep : file.size() + keep));
        file.close();
        QVERIFY(QDir::setCurrent(dir.path()));
        Bitmap bitmap = noisy(3, 3, 15);
        const Bitmap before(bitmap);
        try {
            bitmap.loadFromFile("Images\\Earth.Bmp");
            // Reached only when nothing was thrown, so a row that expects a message fails here. A
            // whole file that does throw fails in the handler, where the message is compared with
            // an empty one.
            QVERIFY2(message.isEmpty(), "a damaged picture loaded");
            QCOMPARE(bitmap.width(), 50);
        } catch (const FileOpenError &error) {
            QCOMPARE(error.message(), message);
            // A failed load must leave the old picture in place, not an empty or half-read one.
            QVERIFY(samePixels(bitmap, before));
        }
    }

    // A pipe or a folder where a picture should be: reported at once, never waited on.
    void pictureThatIsNoFile()
    {
        QTemporaryDir dir;
        // mkpath makes Mars.Bmp itself a folder, together with its parent.
        QVERIFY(QDir(dir.path()).mkpath("Images/Mars.Bmp"));
        // Opening a named pipe for reading normally blocks until something opens it for writing.
        // Nothing does so here, so a loader that simply opened it would hang the test.
        QVERIFY(::mkfifo(QFile::encodeName(dir.filePath("Images/Earth.Bmp")).constData(), 0644) == 0);
        QVERIFY(QDir::setCurrent(dir.path()));
        for (const QString name : {"Images\\Earth.Bmp", "Images\\Mars.Bmp"}) {
            Bitmap bitmap;
            try {
                bitmap.loadFromFile(name);
                QFAIL("no error");
            } catch (const FileOpenError &error) {
                QCOMPARE(error.message(), QStringLiteral("Cannot open file ") + name);
            }
        }
    }

    // Each format is read once under its own name and once under the other's.
    void readPictureTrustsItsFormat_data()
    {
        QTest::addColumn<QByteArray>("savedAs");
        QTest::addColumn<QByteArray>("readAs");
        QTest::addColumn<bool>("loads");
        QTest::newRow("BMP read as BMP") << QByteArray("BMP") << QByteArray("BMP") << true;
        QTest::newRow("PNG read as PNG") << QByteArray("PNG") << QByteArray("PNG") << true;
        QTest::newRow("PNG read as BMP") << QByteArray("PNG") << QByteArray("BMP") << false;
        QTest::newRow("BMP read as PNG") << QByteArray("BMP") << QByteArray("PNG") << false;
    }

    // The named format is the only one tried, whatever the file holds.
    void readPictureTrustsItsFormat()
    {
        QFETCH(QByteArray, savedAs);
        QFETCH(QByteArray, readAs);
        QFETCH(bool, loads);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const Bitmap picture = noisy(7, 5, 3);
        const QString path = dir.filePath("picture");
        // The path has no extension to show the format, so it is passed to save explicitly. BMP
        // and PNG both keep these pixels without loss.
        QVERIFY(picture.image().save(path, savedAs.constData()));
        const QImage read = readPicture(path, readAs.constData());
        QCOMPARE(!read.isNull(), loads);
        // The reader may return another pixel format than the one saved, so the image is converted
        // before comparing.
        if (loads)
            QCOMPARE(read.convertToFormat(QImage::Format_RGB32), picture.image());
        // readPicture answers with a null image where loadFromFile throws.
        QVERIFY(readPicture(dir.filePath("missing"), readAs.constData()).isNull());
    }

    void missingFileReportsItsName()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("Images"));
        QVERIFY(QDir::setCurrent(dir.path()));
        Bitmap bitmap = noisy(3, 3, 15);
        const Bitmap before(bitmap);
        try {
            bitmap.loadFromFile("Images\\Nope.bmp");
            QFAIL("no error for a missing picture");
        } catch (const FileOpenError &error) {
            // The message repeats the name as the caller wrote it, backslash included, not the
            // resolved path.
            QCOMPARE(error.message(), QStringLiteral("Cannot open file Images\\Nope.bmp"));
        }
        QVERIFY(samePixels(bitmap, before));

        // A file that is not a picture fails the same way.
        QFile junk(dir.filePath("Images/Junk.bmp"));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not a bitmap");
        junk.close();
        QVERIFY_THROWS_EXCEPTION(FileOpenError, bitmap.loadFromFile("Images/junk.BMP"));
    }

private:
    QString m_startDir;
};

// Starts the tests without a GUI application; QImage needs no display. The moc file is included
// after it because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestBitmap)
#include "tst_bitmap.moc"
