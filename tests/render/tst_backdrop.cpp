// The backdrop's colour rules and the glow-and-star procedure.

#include "platform/random.h"
#include "render/backdrop.h"

#include <QtTest>

// Checks the brightening of sky pixels at two levels: first the colour functions against tables of
// worked values, then whole skies painted by the generator. Every painting test fixes the random
// seed first, so its sky is repeatable. The strictest one paints a second sky by hand with the
// same seed and demands equal pixels and an equal generator state afterwards. Changing the number
// or order of random draws in the backdrop code therefore breaks it even where the sky still looks
// right.
class TestBackdrop : public QObject
{
    Q_OBJECT

private slots:
    void darkPixelGreys_data()
    {
        QTest::addColumn<int>("sum");
        QTest::addColumn<int>("grey");
        // Each row pairs the sum of red, green and blue with the grey that replaces it: the darker
        // the pixel, the brighter the mark. The last sum, 177, is 3 * 59, the darkest-rule limit
        // that the next table meets as "dark grey 59".
        const int table[][2] = {{0, 255},  {1, 250},  {2, 245},  {3, 241},  {10, 212}, {18, 187},
                                {30, 159}, {50, 128}, {60, 116}, {100, 85}, {154, 62}, {177, 56}};
        for (const auto &row : table)
            QTest::addRow("sum %d", row[0]) << row[0] << row[1];
    }
    void darkPixelGreys()
    {
        QFETCH(int, sum);
        QFETCH(int, grey);
        QCOMPARE(darkPixelGrey(sum), grey);
    }

    void colourRules_data()
    {
        QTest::addColumn<QRgb>("pixel");
        QTest::addColumn<QRgb>("glow");
        QTest::addColumn<QRgb>("star");
        QTest::newRow("black") << rgb(0, 0, 0) << rgb(255, 255, 255) << rgb(255, 255, 255);
        // The rows around 59 and 60 pin the border between the rules. With all channels below 60
        // the grey from the channel sum is used, for glow and star alike; one channel of 60 is
        // enough to switch to multiplying, so (60, 0, 0) gives 120 for a glow and 180 for a star.
        QTest::newRow("dark grey 59") << rgb(59, 59, 59) << rgb(56, 56, 56) << rgb(56, 56, 56);
        QTest::newRow("dark sum 18") << rgb(6, 6, 6) << rgb(187, 187, 187) << rgb(187, 187, 187);
        QTest::newRow("grey 100") << rgb(100, 100, 100) << rgb(200, 200, 200) << rgb(255, 255, 255);
        QTest::newRow("one light channel") << rgb(60, 0, 0) << rgb(120, 0, 0) << rgb(180, 0, 0);
        // Each channel is capped by itself: doubling gives 256, 170 and 254, of which only the
        // first is cut to 255, while tripling gives 384, 255 and 381, all ending at 255.
        QTest::newRow("clamped per channel")
            << rgb(128, 85, 127) << rgb(255, 170, 254) << rgb(255, 255, 255);
        QTest::newRow("light green") << rgb(10, 60, 30) << rgb(20, 120, 60) << rgb(30, 180, 90);
    }
    void colourRules()
    {
        QFETCH(QRgb, pixel);
        QFETCH(QRgb, glow);
        QFETCH(QRgb, star);
        QCOMPARE(glowColour(pixel), glow);
        QCOMPARE(starColour(pixel), star);
    }

    void onABlackSkyEveryMarkIsWhite()
    {
        Random::setSeed(20240501);
        Bitmap sky(720, 348);
        GenerateBackdrop(sky);
        int white = 0;
        for (int y = 0; y < sky.height(); ++y)
            for (int x = 0; x < sky.width(); ++x) {
                const QRgb p = sky.image().pixel(x, y);
                // Overlapping marks cannot add a third colour, because white doubled or tripled is
                // capped at white again.
                QVERIFY(p == Black || p == rgb(255, 255, 255));
                white += p != Black;
            }
        // The 600 stars alone can give at most 600 white pixels, so a larger count proves that
        // glows were painted too.
        QVERIFY2(white > 600, qPrintable(QString::number(white)));
        QCOMPARE(sky.width(), 720);
        QCOMPARE(sky.height(), 348);
    }

    // The procedure written out step by step in its own order: glows first, each drawing its
    // corner x, y and size, then per dot x, y and size, reading the pixel before painting; then
    // the stars. The sky starts with dark and light pixels mixed, so every read-back of an
    // earlier mark shows. The same picture and the same generator state must come out.
    void followsTheDrawingOrder_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::newRow("seed 1") << 1u;
        QTest::newRow("seed 20000505") << 20000505u;
        QTest::newRow("seed 4294967295") << 4294967295u;
    }
    void followsTheDrawingOrder()
    {
        QFETCH(quint32, seed);
        Bitmap sky(720, 348);
        // The remainders reach 89, 65 and 79, so pixels fall on both sides of the limit of 60. At
        // x = 10, y = 12 the colour is (70, 60, 22), which is multiplied; at x = 0, y = 0 it is
        // black, which takes the grey rule.
        for (int y = 0; y < 348; ++y)
            for (int x = 0; x < 720; ++x)
                sky.canvas().setPixel(x, y, rgb(x * 7 % 90, y * 5 % 70, (x + y) % 80));

        Random::setSeed(seed);
        Bitmap expected(sky);
        Canvas &c = expected.canvas();
        int glowDots = 0;
        for (int glow = 0; glow < 35; ++glow) {
            const int gx = Random::below(720);
            const int gy = Random::below(348);
            const int size = Random::below(40);
            // A size of 0 draws no dots, so the random calls inside never get a range of 0.
            for (int dot = 0; dot < size; ++dot) {
                // The three draws stand in separate statements to fix their order; as arguments of
                // one call, C++ would leave that order open.
                const int dx = gx + Random::below(size);
                const int dy = gy + Random::below(size);
                const int d = Random::below(5);
                const QRgb colour = glowColour(c.pixel(dx, dy));
                c.pen = Pen{colour, 1, PenMode::Copy};
                c.brush = Brush{colour, BrushStyle::Solid};
                c.ellipse(Rect{dx, dy, dx + d, dy + d});
                ++glowDots;
            }
        }
        for (int star = 0; star < 600; ++star) {
            const int x = Random::below(720);
            const int y = Random::below(348);
            c.setPixel(x, y, starColour(c.pixel(x, y)));
        }
        // The state is kept before reseeding, so a draw too many or too few is caught even if the
        // pictures agree.
        const std::uint32_t after = Random::seed();
        // Guards against a seed whose glows are nearly all empty, which would leave the glow part
        // untested.
        QVERIFY(glowDots > 100);

        Random::setSeed(seed);
        Bitmap made(sky);
        GenerateBackdrop(made);
        QCOMPARE(Random::seed(), after);
        QCOMPARE(made.image(), expected.image());
    }

    void theSameSeedGivesTheSameSky()
    {
        Bitmap first(720, 348), second(720, 348);
        Random::setSeed(77);
        GenerateBackdrop(first);
        Random::setSeed(77);
        GenerateBackdrop(second);
        QCOMPARE(first.image(), second.image());
    }

    void successiveSkiesDiffer()
    {
        SceneBitmaps scene;
        scene.SpaceImage = Bitmap(720, 348);
        // Seeded once only: the second sky must differ because the generator has moved on, not
        // because of a new seed.
        Random::setSeed(3);
        RenewBackdrop(scene);
        const Bitmap first = scene.Backdrop;
        RenewBackdrop(scene);
        QVERIFY(first.image() != scene.Backdrop.image());
        // The starfield source must stay unmarked; otherwise each renewal would brighten the marks
        // of the one before.
        QCOMPARE(scene.SpaceImage.image(), Bitmap(720, 348).image());
    }

    void lightStarfieldIsBrightened()
    {
        Random::setSeed(11);
        Bitmap sky(720, 348);
        sky.canvas().brush.color = rgb(100, 100, 100);
        sky.canvas().fillRect(Rect{0, 0, 720, 348});
        GenerateBackdrop(sky);
        for (int y = 0; y < sky.height(); ++y)
            for (int x = 0; x < sky.width(); ++x) {
                const QRgb p = sky.image().pixel(x, y);
                // A glow doubles 100 to 200; a star, or a second mark on a glow, passes 255 and is
                // capped, so no fourth colour can arise.
                QVERIFY(p == rgb(100, 100, 100) || p == rgb(200, 200, 200) ||
                        p == rgb(255, 255, 255));
            }
    }
};

QTEST_MAIN(TestBackdrop)
#include "tst_backdrop.moc"
