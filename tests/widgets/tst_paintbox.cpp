#include "platform/bitmap.h"
#include "platform/exceptions.h"
#include "platform/widgets/paintbox.h"
#include "platform/widgets/scripteddialogs.h"
#include <QtTest>

class TestPaintBox : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void presentReusesItsImage();
    void paintDrawsThePresentedPicture();
    void presentDuringPaintTakesEffect();
    void paintFailureIsReportedOnceAfterThePaint();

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

void TestPaintBox::presentReusesItsImage()
{
    PaintBox box;
    Bitmap scene(720, 348);
    scene.image().fill(qRgb(1, 2, 3));
    box.present(scene);
    const uchar *pixels = box.image().constBits();
    const uchar *scenePixels = scene.image().constBits();
    scene.image().setPixel(719, 347, qRgb(200, 100, 0));
    box.present(scene);
    QCOMPARE(box.image().constBits(), pixels);        // the box's image was reused
    QCOMPARE(scene.image().constBits(), scenePixels); // and never shared with the scene
    QCOMPARE(box.image().pixel(719, 347), qRgb(200, 100, 0));
    QCOMPARE(box.image().pixel(0, 0), qRgb(1, 2, 3));

    Bitmap smaller(10, 10);
    box.present(smaller);
    QCOMPARE(box.image().size(), QSize(10, 10));
}

void TestPaintBox::paintDrawsThePresentedPicture()
{
    PaintBox box;
    box.resize(40, 30);
    Bitmap scene(40, 30);
    scene.image().fill(qRgb(0, 0, 0));
    scene.image().setPixel(39, 29, qRgb(255, 255, 0));
    box.present(scene);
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
    box.grab();
    QTRY_COMPARE(m_dialogs.errors, QStringList{QStringLiteral("Disk full.")});
    QTest::qWait(20);
    QCOMPARE(m_dialogs.errors.size(), 1);
}

QTEST_MAIN(TestPaintBox)
#include "tst_paintbox.moc"
