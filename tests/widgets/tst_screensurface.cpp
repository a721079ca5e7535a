// Runs in a private X server (tests/support/on-x-server.sh): what the scene and the clock
// write straight to their windows must be what the screen shows.
#include "clockfield.h"
#include "../support/countallocations.h"
#include "../support/onscreen.h"
#include "../support/paintcounter.h"
#include "platform/bitmap.h"
#include "platform/dirtyregion.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/form.h"
#include "platform/widgets/paintbox.h"
#include "platform/widgets/readout.h"
#include "platform/widgets/scaledpicture.h"
#include "platform/widgets/screensurface.h"
#include <QEventLoop>
#include <QPainter>
#include <QRandomGenerator>
#include <QScreen>
#include <QTimer>
#include <QtTest>

namespace
{
constexpr QRgb FieldGreen = qRgb(0, 128, 0);
constexpr QRgb Yellow = qRgb(255, 255, 0);

// Waits until the control's own window is shown and its first paints are done: the server
// may show it after its top-level window on a busy machine.
void waitUntilShown(const QWidget &control)
{
    QTRY_VERIFY(control.windowHandle() && control.windowHandle()->isExposed());
    QEventLoop loop;
    QTimer::singleShot(50, &loop, &QEventLoop::quit);
    loop.exec();
}

// Lets the event loop run and wait, as the running program does between ticks: what was
// written is sent when the loop is about to wait.
void runEventLoop(int ms = 30)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool sameOrSaved(const QImage &shown, const QImage &expected, const char *name)
{
    if (shown == expected)
        return true;
    shown.save(QDir::temp().filePath(QStringLiteral("%1-shown.png").arg(QLatin1String(name))));
    expected.save(
        QDir::temp().filePath(QStringLiteral("%1-expected.png").arg(QLatin1String(name))));
    return false;
}

void fill(Bitmap &bitmap, const QRect &r, QRgb color)
{
    QImage &image = bitmap.image(); // a write through the image renews its cache key
    for (int y = r.top(); y <= r.bottom(); ++y)
        std::fill_n(reinterpret_cast<QRgb *>(image.scanLine(y)) + r.left(), r.width(), color);
}

} // namespace

class TestScreenSurface : public QObject
{
    Q_OBJECT
private slots:
    void controlsWriteTheirOwnPixelsOnAnXServer();
    void changedPlacesReachTheScreenWithoutAPaint_data();
    void changedPlacesReachTheScreenWithoutAPaint();
    void anUncoveredBoxShowsItsPicture();
    void aStretchedBoxShowsItsPictureStretched();
    void aReadoutShowsWhatAnEditShows();
    void writingTheClockAllocatesNothing();
};

void TestScreenSurface::controlsWriteTheirOwnPixelsOnAnXServer()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QWidget control;
    ScreenSurface surface(&control);
    QVERIFY(surface.direct());
    QVERIFY(control.testAttribute(Qt::WA_PaintOnScreen));
    QVERIFY(!surface.canWrite()); // not shown yet
}

// A running frame changes a few places of the scene; they must reach the screen exactly,
// without a paint event, whether they fit the memory shared with the server or not.
void TestScreenSurface::changedPlacesReachTheScreenWithoutAPaint_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("largest"); // the largest side of a changed place
    QTest::addColumn<int>("frames");
    QTest::newRow("small places, many frames") << QSize(320, 200) << 40 << 60;
    QTest::newRow("the scene's size") << QSize(720, 348) << 90 << 40;
    QTest::newRow("more than the shared memory holds") << QSize(720, 348) << 720 << 6;
}

void TestScreenSurface::changedPlacesReachTheScreenWithoutAPaint()
{
    QFETCH(QSize, size);
    QFETCH(int, largest);
    QFETCH(int, frames);
    QWidget window;
    window.resize(size + QSize(20, 20));
    PaintBox box(&window);
    box.setGeometry(QRect(QPoint(10, 10), size));
    Bitmap picture(size.width(), size.height());
    fill(picture, picture.image().rect(), qRgb(10, 20, 30));
    box.present(picture);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    waitUntilShown(box);
    runEventLoop(100);
    QVERIFY(sameOrSaved(onScreen(box), picture.image(), "first"));

    PaintCounter paints;
    box.installEventFilter(&paints);
    QRandomGenerator random(size.width() * 7 + largest);
    const Rect bounds{0, 0, size.width(), size.height()};
    for (int frame = 0; frame < frames; ++frame) {
        const qint64 since = picture.image().cacheKey();
        DirtyRegion changed;
        changed.reset(bounds);
        const int places = 1 + random.bounded(8);
        for (int i = 0; i < places; ++i) {
            // Places may cross the picture's edges and each other.
            const int w = 1 + random.bounded(largest), h = 1 + random.bounded(std::min(largest, 348));
            const QRect r(random.bounded(-20, size.width()), random.bounded(-20, size.height()), w, h);
            const QRect inside = r & picture.image().rect();
            if (inside.isEmpty())
                continue;
            fill(picture, inside, qRgb(random.bounded(256), random.bounded(256), random.bounded(256)));
            changed.add(Rect{r.left(), r.top(), r.right() + 1, r.bottom() + 1});
        }
        changed.tidy();
        box.present(picture, changed, since);
        runEventLoop(5);
        const QImage shown = onScreen(box);
        QVERIFY2(sameOrSaved(shown, picture.image(), "frame"), qPrintable(QString::number(frame)));
    }
    QCOMPARE(paints.paints, 0);
}

// A box that was covered and is uncovered again is painted from its picture, by itself.
void TestScreenSurface::anUncoveredBoxShowsItsPicture()
{
    QWidget window;
    window.setGeometry(100, 100, 300, 200);
    PaintBox box(&window);
    box.setGeometry(20, 20, 260, 160);
    Bitmap picture(260, 160);
    fill(picture, picture.image().rect(), qRgb(200, 40, 40));
    fill(picture, QRect(30, 30, 100, 50), qRgb(40, 200, 40));
    box.present(picture);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    waitUntilShown(box);
    runEventLoop(100);
    QVERIFY(sameOrSaved(onScreen(box), picture.image(), "before"));

    QWidget cover;
    cover.setWindowFlags(Qt::FramelessWindowHint);
    cover.setAutoFillBackground(true);
    cover.setPalette(QPalette(Qt::blue));
    cover.setGeometry(window.geometry());
    cover.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cover));
    runEventLoop(100);
    QVERIFY(onScreen(box) != picture.image());
    PaintCounter paints;
    box.installEventFilter(&paints);
    cover.hide();
    QTRY_VERIFY(paints.paints > 0);
    runEventLoop(100);
    QVERIFY(sameOrSaved(onScreen(box), picture.image(), "uncovered"));
}

// On a form drawn at a scale the box stretches its picture, whole, for every present.
void TestScreenSurface::aStretchedBoxShowsItsPictureStretched()
{
    Form form;
    form.setClientSize(200, 100);
    form.setScaling(Form::Scaling::Fixed);
    form.setContentScale(1.5);
    auto *box = form.place(new PaintBox, 20, 10, 120, 60);
    Bitmap picture(120, 60);
    fill(picture, picture.image().rect(), qRgb(0, 0, 90));
    fill(picture, QRect(10, 10, 30, 20), qRgb(250, 200, 0));
    box->present(picture);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    waitUntilShown(*box);
    QCOMPARE(box->size(), QSize(180, 90));
    const auto expected = [&] {
        QImage image(box->size(), QImage::Format_RGB32);
        QPainter painter(&image);
        ScaledPicture().draw(painter, image.rect(), picture.image(), 1.5);
        return image;
    };
    runEventLoop(100);
    QVERIFY(sameOrSaved(onScreen(*box), expected(), "stretched"));

    const qint64 since = picture.image().cacheKey();
    fill(picture, QRect(70, 30, 20, 20), qRgb(200, 0, 200));
    DirtyRegion changed;
    changed.reset(Rect{0, 0, 120, 60});
    changed.add(Rect{70, 30, 90, 50});
    box->present(picture, changed, since);
    runEventLoop(100);
    QVERIFY(sameOrSaved(onScreen(*box), expected(), "stretched-changed"));
}

// The clock written straight to the screen looks as the read-only field drawn through Qt,
// before and after a new text and with the focus frame.
void TestScreenSurface::aReadoutShowsWhatAnEditShows()
{
    QWidget window;
    window.resize(200, 80);
    Edit edit(&window);
    makeReadOnlyField(edit, FieldGreen, Yellow, clockFont(9));
    edit.setGeometry(0, 0, 19, 14);
    Readout readout(&window);
    readout.setColors(FieldGreen, Yellow);
    readout.setFont(clockFont(9));
    readout.setGeometry(0, 30, 19, 14);
    QVERIFY(readout.testAttribute(Qt::WA_PaintOnScreen));
    const auto showBoth = [&](const QString &text) {
        edit.setText(text);
        edit.setCursorPosition(0);
        readout.setText(text);
        runEventLoop();
        const QImage expected = edit.grab().toImage().convertToFormat(QImage::Format_RGB32);
        return sameOrSaved(onScreen(readout), expected, "readout");
    };
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    waitUntilShown(readout);
    QVERIFY(showBoth(QStringLiteral("000")));
    PaintCounter paints;
    readout.installEventFilter(&paints);
    QVERIFY(showBoth(QStringLiteral("254")));
    QVERIFY(showBoth(QStringLiteral("917")));
    QCOMPARE(paints.paints, 0); // a new text is written, not painted

    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    readout.setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(readout.hasFocus());
    runEventLoop();
    const QImage framed = onScreen(readout);
    QVERIFY(framed != edit.grab().toImage().convertToFormat(QImage::Format_RGB32));
    QCOMPARE(framed.pixel(0, 0), qRgb(255, 255, 255)); // the frame's first dot
}

// The clock writes a field on most ticks, and a tick allocates nothing: not in drawing the
// field, not in handing it to the server.
void TestScreenSurface::writingTheClockAllocatesNothing()
{
    if (!ORBIVEX_COUNTS_ALLOCATIONS)
        QSKIP("allocations are not counted under AddressSanitizer");
    Readout readout;
    readout.resize(19, 14);
    readout.setFont(clockFont(9));
    static const char *const texts[] = {"001", "002", "254", "999", "000", "123", "456", "789"};
    readout.show();
    QVERIFY(QTest::qWaitForWindowExposed(&readout));
    waitUntilShown(readout);
    for (const char *t : texts) // every digit drawn once
        readout.setText(QLatin1String(t));
    runEventLoop();
    allocations = 0;
    countAllocations = true;
    for (const char *t : texts)
        readout.setText(QLatin1String(t));
    countAllocations = false;
    QCOMPARE(allocations, 0);
    runEventLoop();
    QCOMPARE(readout.text(), QStringLiteral("789"));
}

QTEST_MAIN(TestScreenSurface)
#include "tst_screensurface.moc"
