// The main window's view: its content scaled to the window, the scene's context menu and its
// remembered options, choosing a body with the mouse, the wheel's range steps and zoom to fit.

#include "mainwindowfixture.h"
#include "model/proportionadjust.h"
#include "model/proportions.h"
#include "model/rules.h"
#include "render/hittest.h"
#include "render/viewlayers.h"
#include "ui/proportions/proportionswindow.h"
#include "ui/viewsettings.h"

#include <QAction>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolTip>
#include <QWheelEvent>

namespace
{

ViewSettings fitted(bool on)
{
    ViewSettings s;
    s.fitWindow = on;
    return s;
}

// The centre of a rectangle of the layout, where the window draws it now.
QPoint layoutCentre(const MainWindow &w, const QRect &laidOut)
{
    return w.toClient(laidOut).center();
}

// Clicks the control drawn at `at` in the window, as the mouse would.
void clickAt(QWidget *window, QPoint at)
{
    QWidget *target = window->childAt(at);
    QVERIFY(target);
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(window, at));
}

// Where scene point (x, y) lies in the scene box as drawn now: the middle of its pixel.
QPoint inSceneBox(const PaintBox *box, int x, int y)
{
    return QPoint(int((x + 0.5) * box->width() / 720.0), int((y + 0.5) * box->height() / 348.0));
}

void turnWheel(QWidget *box, int delta)
{
    const QPointF at(box->width() / 2.0, box->height() / 2.0);
    QWheelEvent event(at, box->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(box, &event);
}

QAction *action(const MainWindow &w, const char *role)
{
    return fixtures::child<QAction>(w, role);
}

} // namespace

class TestMainView : public QObject
{
    Q_OBJECT

private slots:
    // A window larger or smaller than its layout draws all of it at the largest scale that
    // fits, centred; a click at the scaled place of a button reaches that button.
    void contentFillsTheWindow_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("scale");
        QTest::newRow("twice") << QSize(1600, 1162) << 2.0;
        QTest::newRow("full HD") << QSize(1920, 1050) << 1050.0 / 581.0;
        QTest::newRow("wide") << QSize(2400, 1162) << 2.0;
        QTest::newRow("small screen") << QSize(640, 500) << 0.8;
    }
    void contentFillsTheWindow()
    {
        REQUIRE_ASSETS();
        QFETCH(QSize, size);
        QFETCH(double, scale);
        MainWindowFixture f;
        f.form->setViewSettings(fitted(true));
        f.form->resize(size);
        QCOMPARE(Form::scaleOf(f.form.get()), scale);
        const QRect content = f.form->contentRect();
        QVERIFY(f.form->rect().contains(content));
        QVERIFY(content.width() == size.width() || content.height() == size.height());
        QVERIFY(std::abs(content.center().x() - size.width() / 2) <= 1);
        QVERIFY(std::abs(content.center().y() - size.height() / 2) <= 1);
        QCOMPARE(f.sceneBox->geometry(), f.form->toClient(QRect(39, 201, 720, 348)));
        QCOMPARE(f.background->geometry(), content);

        QVERIFY(f.state().Paused);
        clickAt(f.form.get(), layoutCentre(*f.form, QRect(640, 107, 40, 40)));
        QVERIFY(!f.state().Paused); // the Pause button, where it is drawn
        clickAt(f.form.get(), layoutCentre(*f.form, QRect(640, 107, 40, 40)));
        QVERIFY(f.state().Paused);
    }

    // With the setting off the layout stays 1:1 at the top-left, whatever the window's size.
    void fittingOffKeepsTheLayout()
    {
        REQUIRE_ASSETS();
        MainWindowFixture f;
        f.form->setViewSettings(fitted(true));
        f.form->resize(1600, 1162);
        f.form->setViewSettings(fitted(false));
        QCOMPARE(Form::scaleOf(f.form.get()), 1.0);
        QCOMPARE(f.sceneBox->geometry(), QRect(39, 201, 720, 348));
        QCOMPARE(f.background->geometry(), f.form->rect());
        QVERIFY(!action(*f.form, "fitWindow")->isChecked());
    }

    // The Proportions window is drawn at the main window's scale, and 1:1 again with it.
    void proportionsFollowsTheScale()
    {
        REQUIRE_ASSETS();
        MainWindowFixture f;
        ProportionsWindow proportions(f.system());
        proportions.create();
        f.form->setProportionsWindow(&proportions);
        const QSize laidOut = proportions.size();
        f.form->setViewSettings(fitted(true));
        f.form->resize(1600, 1162);
        QCOMPARE(Form::scaleOf(&proportions), 2.0);
        QCOMPARE(proportions.size(), laidOut * 2);
        f.form->resize(800, 581);
        QCOMPARE(Form::scaleOf(&proportions), 1.0);
        QCOMPARE(proportions.size(), laidOut);
        QCOMPARE(proportions.scaling(), Form::Scaling::None);
    }

    // The scene's context menu holds the options with their keys; each key works with the
    // menu closed, and the choices are remembered for the next window.
    void optionsAreInTheMenuAndRemembered()
    {
        REQUIRE_ASSETS();
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("settings.ini"));
        {
            MainWindowFixture f;
            f.form->useSettings(std::make_unique<QSettings>(file, QSettings::IniFormat));
            QVERIFY(f.form->viewSettings().fitWindow); // the program's default
            const struct {
                const char *role;
                Qt::Key key;
            } rows[] = {{"orbitPaths", Qt::Key_F5},
                        {"nameLabels", Qt::Key_F6},
                        {"brightMarker", Qt::Key_F7},
                        {"zoomToFit", Qt::Key_F8},
                        {"fitWindow", Qt::Key_F9}};
            const QMenu *menu = fixtures::child<QMenu>(*f.form, "viewMenu");
            for (const auto &row : rows) {
                QAction *a = action(*f.form, row.role);
                QVERIFY(menu->actions().contains(a));
                QCOMPARE(a->shortcut(), QKeySequence(row.key));
            }
            QVERIFY(!action(*f.form, "orbitPaths")->isChecked());
            QTest::keyClick(f.form.get(), Qt::Key_F5);
            QTest::keyClick(f.form.get(), Qt::Key_F7);
            QTest::keyClick(f.form.get(), Qt::Key_F9);
            const ViewSettings now = f.form->viewSettings();
            QVERIFY(now.view.orbitPaths && !now.view.nameLabels && now.view.brightMarker);
            QVERIFY(!now.fitWindow);
            QVERIFY(action(*f.form, "orbitPaths")->isChecked());
            QVERIFY(!action(*f.form, "fitWindow")->isChecked());
        }
        MainWindowFixture again;
        QCOMPARE(again.form->viewSettings(), fitted(false)); // no settings: as laid out
        again.form->useSettings(std::make_unique<QSettings>(file, QSettings::IniFormat));
        const ViewSettings read = again.form->viewSettings();
        QVERIFY(read.view.orbitPaths && !read.view.nameLabels && read.view.brightMarker);
        QVERIFY(!read.fitWindow);
        QCOMPARE(again.system().view().options, read.view);
        QVERIFY(action(*again.form, "brightMarker")->isChecked());
    }

    // Each option shows on the screen at once and leaves it exactly as it was when turned
    // off again; the bright marker takes the place of the inverting one.
    void optionsDrawnAndRemoved_data()
    {
        QTest::addColumn<QString>("role");
        QTest::newRow("paths") << QStringLiteral("orbitPaths");
        QTest::newRow("labels") << QStringLiteral("nameLabels");
        QTest::newRow("bright marker") << QStringLiteral("brightMarker");
    }
    void optionsDrawnAndRemoved()
    {
        REQUIRE_ASSETS();
        QFETCH(QString, role);
        MainWindowFixture f;
        f.createPlanets(3);
        const QImage before = f.screen();
        QCOMPARE(f.sceneToggled(f.state().ActivePlanet), f.composedScene());
        QAction *option = action(*f.form, role.toLatin1().constData());
        option->trigger();
        QVERIFY(f.screen() != before);
        QCOMPARE(f.screen(), f.scene().SceneBuffer.image());
        if (role == QLatin1String("brightMarker")) {
            QCOMPARE(f.screen().pixel(BrightMarker::outerEdge(markerRect(f.state(), 3)).left + 1,
                                      f.state().planet(3)->Y),
                     BrightMarker::Band);
        }
        option->trigger();
        QCOMPARE(f.screen(), before);
    }

    // A click on a body makes it the active one as the arrows would; of bodies drawn one over
    // another the topmost wins; empty sky and a running model change nothing.
    void clickSelectsTheTopmostBody()
    {
        REQUIRE_ASSETS();
        MainWindowFixture f;
        ProportionsWindow proportions(f.system());
        proportions.create();
        f.form->setProportionsWindow(&proportions);
        proportions.show();
        f.createPlanets(3);
        f.form->setViewSettings(fitted(true));
        f.form->resize(1200, 872); // scale 1.5
        // Planet 3 lies right over planet 1; planet 2 on the other side of the sun.
        TPlanet &first = *f.state().planet(1);
        TPlanet &third = *f.state().planet(3);
        third.ScreenOrbit = first.ScreenOrbit;
        third.Angle = first.Angle;
        f.state().planet(2)->Angle = Pi;
        f.system().redrawStill();
        QCOMPARE(third.X, first.X);

        QTest::mouseClick(f.sceneBox, Qt::LeftButton, Qt::NoModifier,
                          inSceneBox(f.sceneBox, first.X, first.Y));
        QCOMPARE(f.state().ActivePlanet, 3);
        f.refillPanel();
        const QString name = f.name->text();
        QCOMPARE(name, third.Name);

        const TPlanet &second = *f.state().planet(2);
        QCOMPARE(bodyAt(f.scene(), f.state(), second.X, second.Y), 2);
        QTest::mouseClick(f.sceneBox, Qt::LeftButton, Qt::NoModifier,
                          inSceneBox(f.sceneBox, second.X, second.Y));
        QCOMPARE(f.state().ActivePlanet, 2);
        QCOMPARE(f.name->text(), second.Name);
        QCOMPARE(fixtures::child<Edit>(proportions, "angle")->text(),
                 Proportions::angleText(second.Angle));
        // The marker is round planet 2 alone.
        QCOMPARE(f.sceneToggled(2), f.composedScene());
        QCOMPARE(f.screen(), f.scene().SceneBuffer.image());

        QTest::mouseClick(f.sceneBox, Qt::LeftButton, Qt::NoModifier,
                          inSceneBox(f.sceneBox, 360, 174)); // the sun
        QCOMPARE(f.state().ActivePlanet, 0);
        QCOMPARE(f.name->text(), f.state().Sun.Name);
        QCOMPARE(f.sceneToggled(0), f.composedScene());

        // Empty sky: nothing changes.
        int sx = 2, sy = 2;
        QCOMPARE(bodyAt(f.scene(), f.state(), sx, sy), NoBody);
        QTest::mouseClick(f.sceneBox, Qt::LeftButton, Qt::NoModifier, inSceneBox(f.sceneBox, sx, sy));
        QCOMPARE(f.state().ActivePlanet, 0);

        // Running: nothing changes either.
        f.form->system().setPaused(false);
        QTest::mouseClick(f.sceneBox, Qt::LeftButton, Qt::NoModifier,
                          inSceneBox(f.sceneBox, second.X, second.Y));
        QCOMPARE(f.state().ActivePlanet, 0);
    }

    // Hovering over a body shows its name.
    void hoverShowsTheName()
    {
        REQUIRE_ASSETS();
        MainWindowFixture f;
        f.createPlanets(2);
        const TPlanet &planet = *f.state().planet(2);
        QTest::mouseMove(f.sceneBox, inSceneBox(f.sceneBox, planet.X, planet.Y));
        QTRY_COMPARE(QToolTip::text(), planet.Name);
        QTest::mouseMove(f.sceneBox, inSceneBox(f.sceneBox, 360, 174));
        QTRY_COMPARE(QToolTip::text(), f.state().Sun.Name);
    }

    // The wheel steps the range as the Orbits arrows do; the Proportions window shows each
    // step, and when the wheel rests the planets take their places and the scene is redrawn.
    void wheelStepsTheRange()
    {
        REQUIRE_ASSETS();
        MainWindowFixture f;
        ProportionsWindow proportions(f.system());
        proportions.create();
        f.form->setProportionsWindow(&proportions);
        proportions.show();
        f.createPlanets(2);
        Timer *rest = fixtures::child<Timer>(*f.form, "wheelRestTimer");
        rest->setEnabled(false);
        SystemState expected; // the scale the arrows' steps reach
        expected.OrbitScale = f.state().OrbitScale;
        const TPlanet &planet = *f.state().planet(1);
        const int x = planet.X, y = planet.Y;
        const QImage before = f.screen();

        turnWheel(f.sceneBox, 12 * 120); // twelve notches away from the user: nearer
        QCOMPARE(WheelRangeSteps(expected, 12), 12);
        QCOMPARE(f.state().OrbitScale.value(), expected.OrbitScale.value());
        QCOMPARE(fixtures::child<Edit>(proportions, "range")->text(),
                 Proportions::visibleRangeText(expected.OrbitScale));
        QCOMPARE(proportions.rangeScale().image().isNull(), false);
        QCOMPARE(planet.X, x); // not yet
        QCOMPARE(planet.Y, y);
        QCOMPARE(f.screen(), before);

        turnWheel(f.sceneBox, 60); // half a notch: nothing
        QCOMPARE(f.state().OrbitScale.value(), expected.OrbitScale.value());
        turnWheel(f.sceneBox, -60 - 120); // back to a whole notch, then one farther
        QCOMPARE(WheelRangeSteps(expected, -1), 1);
        QCOMPARE(f.state().OrbitScale.value(), expected.OrbitScale.value());

        rest->tick();
        QCOMPARE(planet.ScreenOrbit.value(),
                 screenOrbitRule(expected.OrbitScale, planet.Orbit).value());
        const ScreenPoint at = positionRule(planet.Angle, planet.ScreenOrbit);
        QCOMPARE(planet.X, at.x);
        QCOMPARE(planet.Y, at.y);
        QVERIFY(planet.X != x || planet.Y != y);
        QCOMPARE(f.sceneToggled(f.state().ActivePlanet), f.composedScene());
        QCOMPARE(f.screen(), f.scene().SceneBuffer.image());
    }

    // Zoom to fit picks the range of the arrows' sequence that zoomToFitScale names.
    void zoomToFitPicksTheFittingRange()
    {
        REQUIRE_ASSETS();
        MainWindowFixture f;
        ProportionsWindow proportions(f.system());
        proportions.create();
        f.form->setProportionsWindow(&proportions);
        f.createPlanets(4);
        const Real48 expected = Proportions::zoomToFitScale(f.state());
        QVERIFY(expected.value() != f.state().OrbitScale.value());
        QTest::keyClick(f.form.get(), Qt::Key_F8);
        QCOMPARE(f.state().OrbitScale.value(), expected.value());
        QVERIFY(Proportions::orbitsFitScene(f.state(), f.state().OrbitScale));
        for (int i = 1; i <= 4; ++i) {
            const TPlanet &p = *f.state().planet(i);
            QCOMPARE(p.ScreenOrbit.value(), screenOrbitRule(f.state().OrbitScale, p.Orbit).value());
        }
        QCOMPARE(fixtures::child<Edit>(proportions, "range")->text(),
                 Proportions::visibleRangeText(expected));
        QCOMPARE(f.sceneToggled(f.state().ActivePlanet), f.composedScene());
    }
};

QTEST_MAIN(TestMainView)
#include "tst_mainview.moc"
