// Runs in a private X server (tests/support/on-x-server.sh): the running window writes its
// scene and clock straight to the screen, and what the screen shows must be what a whole
// composition and the clock's texts say.
#include "../../support/paintcounter.h"
#include "mainwindowfixture.h"
#include <QEventLoop>
#include <QTimer>
#include <QtTest>

namespace
{
// One round of the event loop that waits, as between two ticks of the running program: the
// frame's writes go to the server when the loop is about to wait.
void betweenTicks()
{
    QEventLoop loop;
    QTimer::singleShot(2, &loop, &QEventLoop::quit);
    loop.exec();
}
} // namespace

class TestScreenFrames : public QObject
{
    Q_OBJECT
private slots:
    void everyRunningFrameOnScreenIsTheWholeComposition();
};

// 50 planets crossing each other and the sun for many frames, with pauses, another body
// chosen and the marker drawn in between: after every frame the screen shows exactly the
// scene composed afresh and the clock's texts, and no running frame needed a paint event.
void TestScreenFrames::everyRunningFrameOnScreenIsTheWholeComposition()
{
    REQUIRE_ASSETS();
    MainWindowFixture f;
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY(f.sceneBox->testAttribute(Qt::WA_PaintOnScreen));
    f.createPlanets(50);
    // The scene and the clock have windows of their own, shown (and first painted) when the
    // server says so, which on a busy machine may come after the main window's.
    QList<QWidget *> direct{f.sceneBox};
    for (Readout *r : f.clock)
        direct << r;
    for (QWidget *w : direct)
        QTRY_VERIFY(w->windowHandle() && w->windowHandle()->isExposed());
    for (int i = 0; i < 10; ++i)
        betweenTicks();
    PaintCounter paints;
    f.sceneBox->installEventFilter(&paints);
    for (Readout *r : f.clock)
        r->installEventFilter(&paints);
    for (int round = 0; round < 3; ++round) {
        f.click(f.pause);
        QVERIFY(!f.state().Paused);
        paints.paints = 0;
        for (int i = 0; i < 40; ++i) {
            f.frameTimer->tick();
            betweenTicks();
            QCOMPARE(f.screen(), f.composedScene());
        }
        QCOMPARE(paints.paints, 0);
        f.click(f.pause);
        betweenTicks();
        QCOMPARE(f.screen(), f.scene().SceneBuffer.image());
        f.click(f.previous);
        betweenTicks();
        QCOMPARE(f.screen(), f.scene().SceneBuffer.image());
    }
}

QTEST_MAIN(TestScreenFrames)
#include "tst_screenframes.moc"
