// The main window's hold-to-change buttons with their tick, the pause, quit, proportions and
// disk buttons, and the frame tick with the clock, pressed and ticked as the program runs them.

#include "../../support/paintcounter.h"
#include "mainwindowfixture.h"
#include "ui/diskoptions/diskoptionswindow.h"
#include "ui/proportions/proportionswindow.h"

#include "model/planetplace.h"
#include "model/rules.h"
#include "platform/numbers.h"
#include "platform/widgets/clipplayer.h"
#include "platform/widgets/edit.h"
#include "sim/clock.h"

#include <QTemporaryDir>
#include <tuple>

namespace
{
using ButtonMember = ImageButton *MainWindowFixture::*;


// Holds a button for a number of held-button ticks and releases it.
void hold(MainWindowFixture &f, ImageButton *button, int ticks)
{
    // Pressing only marks the button as held; the steps are made by the held timer's ticks. The
    // fixture has switched that timer off, so the number of steps is exactly `ticks`.
    f.press(button);
    for (int i = 0; i < ticks; ++i)
        f.heldTimer->tick();
    f.release(button);
}
} // namespace

// Each test opens a main window of its own through the fixture and runs its timers by hand. A
// marker is toggled onto the scene, so toggling it again removes it: when sceneToggled(i) equals
// composedScene(), the buffer is up to date and carries exactly one marker, that of body i. Body 0
// is the sun and planets count from 1.
class TestMainButtons : public QObject
{
    Q_OBJECT

private slots:
    void sunMassStopsAtItsBounds_data()
    {
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QString>("shown");
        // The rows fit a start of 1.9E30 and steps of 1E29: 17 steps down leave 2E29, the 18th
        // reaches the lower bound of 1E29, and one step up reaches the upper bound of 2E30. The
        // rows with 30 and 5 ticks go on past a bound and must stay on it.
        QTest::newRow("down 17") << false << 17 << QStringLiteral("2E29");
        QTest::newRow("down 18") << false << 18 << QStringLiteral("1E29");
        QTest::newRow("down 30") << false << 30 << QStringLiteral("1E29");
        QTest::newRow("up 1") << true << 1 << QStringLiteral("2E30");
        QTest::newRow("up 5") << true << 5 << QStringLiteral("2E30");
    }

    void sunMassStopsAtItsBounds()
    {
        QFETCH(bool, up);
        QFETCH(int, ticks);
        QFETCH(QString, shown);
        REQUIRE_ASSETS();
        MainWindowFixture f;
        f.createPlanets(2);
        // The planet created last is active, so it takes two steps back from planet 2 to reach the
        // sun.
        f.click(f.previous);
        f.click(f.previous);
        const Extended orbitBefore = f.state().planet(1)->Orbit;
        ImageButton *button = up ? f.massUp : f.massDown;

        // Pressed and released by hand instead of through hold(), so the pressed picture and the
        // state during the hold can be checked in between.
        f.press(button);
        QVERIFY(f.shows(
            button, up ? f.arrows().rightPressed : f.arrows().leftPressed));
        for (int i = 0; i < ticks; ++i)
            f.heldTimer->tick();
        QCOMPARE(f.mass->text(), shown);
        // Compared as text, because repeated steps may leave a rounding difference in the last
        // bits.
        QCOMPARE(generalText(f.state().Sun.Mass), shown);
        // The orbits follow the sun's mass, and the scene shows them with the marker.
        const TPlanet &planet = *f.state().planet(1);
        // Speeds stay as they are when the sun's mass changes and the orbits are derived again, so
        // a heavier sun gives a wider orbit at the same speed.
        QCOMPARE(planet.Orbit, orbitRule(f.state().Sun.Mass, planet.Speed));
        QVERIFY(up ? planet.Orbit > orbitBefore : planet.Orbit < orbitBefore);
        QCOMPARE(f.sceneToggled(0), f.composedScene());
        QCOMPARE(f.screen(), f.scene().SceneBuffer.image());

        f.release(button);
        QVERIFY(f.shows(button, up ? f.arrows().right : f.arrows().left));
        const Extended mass = f.state().Sun.Mass;
        // A tick after the release must find no button held.
        f.heldTimer->tick();
        QCOMPARE(f.state().Sun.Mass, mass);
    }

    void planetMassChangesNothingElse()
    {
        REQUIRE_ASSETS();
        MainWindowFixture f;
        f.createPlanets(1);
        TPlanet &planet = *f.state().planet(1);
        planet.Mass = 5e24L;
        // Sets the panel to 5E24 first. The mass is then changed behind its back, so the text
        // expected below can appear only if a held tick writes it.
        f.refillPanel();
        QCOMPARE(f.mass->text(), QStringLiteral("5E24"));
        planet.Mass = 2.5e24L;
        const QImage scene = f.screen();
        const Extended orbit = planet.Orbit;

        hold(f, f.massDown, 3);
        // Three ticks but one step: 2.5E24 goes down to 1.5E24, and a further step of 1E24, which
        // would leave 5E23, is not taken. The expected value is written as the same subtraction so
        // that it rounds the same way.
        QCOMPARE(planet.Mass, 2.5e24L - 1e24L);
        QCOMPARE(f.mass->text(), QStringLiteral("1.5E24"));
        // A planet's mass has no part in its orbit or its picture, so neither the orbit nor the
        // screen may change.
        QCOMPARE(planet.Orbit, orbit);
        QCOMPARE(f.screen(), scene);
    }

    void speedButtons_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("end");
        // Slowing stops at 4 and speeding up at 50. A speed already above the upper bound can
        // still be slowed, 52 to 51. In the last row two of the five ticks bring 6 down to 4 and
        // the other three do nothing.
        QTest::newRow("4 not slowed") << 4 << false << 1 << 4;
        QTest::newRow("50 not sped up") << 50 << true << 1 << 50;
        QTest::newRow("52 slowed") << 52 << false << 1 << 51;
        QTest::newRow("30 up three") << 30 << true << 3 << 33;
        QTest::newRow("6 down to the bound") << 6 << false << 5 << 4;
    }

    void speedButtons()
    {
        QFETCH(int, start);
        QFETCH(bool, up);
        QFETCH(int, ticks);
        QFETCH(int, end);
        REQUIRE_ASSETS();
        MainWindowFixture f;
        f.createPlanets(1);
        TPlanet &planet = *f.state().planet(1);
        planet.Speed = start;
        // The speed was set directly, so the orbit has to be brought in line by hand; in the rows
        // where no step is taken nothing else would do it before the comparison with orbitRule.
        RederiveOrbit(planet, f.state());

        hold(f, up ? f.speedUp : f.speedDown, ticks);
        QCOMPARE(planet.Speed, end);
        QCOMPARE(planet.Orbit, orbitRule(f.state().Sun.Mass, end));
        // When no step is taken the panel and the scene are not refreshed either, and still show
        // the planet as it was before its speed was set directly.
        if (end != start) {
            QCOMPARE(f.speed->text(), generalText(end));
            QCOMPARE(f.orbit->text(), generalText(planet.Orbit));
            QCOMPARE(f.year->text(), generalText(planet.Year));
            QCOMPARE(f.sceneToggled(1), f.composedScene());
        }
        QVERIFY(f.shows(f.speedDown, f.arrows().left));
        QVERIFY(f.shows(f.speedUp, f.arrows().right));
    }

    void speedButtonsIgnoreTheSun()
    {
        REQUIRE_ASSETS();
        MainWindowFixture f;
        // No planet has been created, so the sun is the active body. The press is refused at once:
        // the picture stays locked and no held flag is set, which leaves the tick nothing to do.
        f.press(f.speedUp);
        QVERIFY(f.shows(f.speedUp, f.arrows().rightLocked));
        QVERIFY(!f.state().SpeedUpHeld);
        f.heldTimer->tick();
        f.release(f.speedUp);
        QVERIFY(f.shows(f.speedUp, f.arrows().rightLocked));
        QCOMPARE(f.speed->text(), QStringLiteral("-------------------------------"));
    }

    // The radius shows at once; the sprite is rebuilt and the scene redrawn only once the
    // button is up.
    void planetRadiusRebuildsAfterRelease()
    {
        REQUIRE_ASSETS();
        MainWindowFixture f;
        f.createPlanets(1);
        TPlanet &planet = *f.state().planet(1);
        planet.Radius = 40000.0L;
        // After the direct change of radius the planet's place is worked out first, then the scene
        // is composed from it and presented. The marker comes last, because composing starts from
        // the backdrop and wipes it.
        PlanetPlace(planet, f.state());
        composeScene(f.scene(), f.state());
        f.system().present();
        f.system().mark(1);
        const QImage scene = f.screen();
        const QSize sprite = f.scene().Sprites.cached(1).image().size();

        f.press(f.radiusUp);
        for (int i = 0; i < 20; ++i) {
            f.heldTimer->tick();
            // Each tick adds 1000 and writes the field at once: 41000 after the first, 60000 after
            // the twentieth.
            QCOMPARE(f.radius->text(), generalText(40000.0L + 1000.0L * (i + 1)));
        }
        // ScreenRadius is 15 by now, yet the cached sprite and the screen are still those from
        // before the press.
        QCOMPARE(planet.ScreenRadius, 15);
        QCOMPARE(f.scene().Sprites.cached(1).image().size(), sprite);
        QCOMPARE(f.screen(), scene);

        f.release(f.radiusUp);
        QVERIFY(f.shows(f.radiusUp, f.arrows().right));
        // The rebuild is due by the first tick after the release, so that tick has to run before
        // the checks. The new sprite is 2 x 15 = 30 pixels on each side.
        f.heldTimer->tick();
        QCOMPARE(f.scene().Sprites.cached(1).image().size(), QSize(30, 30));
        QCOMPARE(f.sceneToggled(1), f.composedScene());
        QVERIFY(f.screen() != scene);
    }

    void sunRadiusStaysInItsRange_data()
    {
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QString>("shown");
        // Both ends of the range are reached exactly, and the seventh step up must read the same
        // as the sixth.
        QTest::newRow("down 12") << false << 12 << QStringLiteral("100000");
        QTest::newRow("up 6") << true << 6 << QStringLiteral("1000000");
        QTest::newRow("up 7") << true << 7 << QStringLiteral("1000000");
    }

    void sunRadiusStaysInItsRange()
    {
        QFETCH(bool, up);
        QFETCH(int, ticks);
        QFETCH(QString, shown);
        REQUIRE_ASSETS();
        MainWindowFixture f;
        const QImage scene = f.screen();
        hold(f, up ? f.radiusUp : f.radiusDown, ticks);
        QCOMPARE(f.radius->text(), shown);
        // The sun's radius is a figure on the panel; changing it must not alter the drawn scene.
        QCOMPARE(f.screen(), scene);
    }

    void holdButtonsIgnoreTheRunningModel_data()
    {
        QTest::addColumn<int>("button");
        // The row carries an index into the array of buttons in the test, 0 to 5, and is named
        // Image5 to Image10 after it.
        for (int i = 0; i < 6; ++i)
            QTest::newRow(QByteArray("Image") + QByteArray::number(i + 5)) << i;
    }

    void holdButtonsIgnoreTheRunningModel()
    {
        QFETCH(int, button);
        REQUIRE_ASSETS();
        MainWindowFixture f;
        f.createPlanets(1);
        // A new window starts paused, so one click on the pause button sets the model running.
        f.click(f.pause);
        // Pointers to members, because the buttons themselves exist only once the fixture has been
        // made.
        const ButtonMember buttons[] = {&MainWindowFixture::massDown,   &MainWindowFixture::massUp,
                                        &MainWindowFixture::speedDown,  &MainWindowFixture::speedUp,
                                        &MainWindowFixture::radiusDown, &MainWindowFixture::radiusUp};
        ImageButton *pressed = f.*buttons[button];
        const QImage picture = pressed->picture();
        const TPlanet &planet = *f.state().planet(1);
        // Builds a tuple of copies, so `before` keeps the old values while the lambda can read the
        // current ones again later.
        const auto values = [&] {
            return std::tuple(planet.Mass, planet.Speed, planet.Radius, f.state().Sun.Mass);
        };
        const auto before = values();

        f.press(pressed);
        QCOMPARE(pressed->picture(), picture);
        f.heldTimer->tick();
        f.release(pressed);
        QCOMPARE(pressed->picture(), picture);
        QVERIFY(values() == before);
    }

    void pauseToggle()
    {
        REQUIRE_ASSETS();
        MainWindowFixture f;
        f.createPlanets(3);
        // Creating planets needs the paused model, and the window opens in that state.
        QVERIFY(f.shows(f.pause, f.pictures().pausePaused));

        f.click(f.pause);
        QVERIFY(!f.state().Paused);
        QVERIFY(f.shows(f.pause, f.pictures().pauseRunning));
        // While the model runs, the clip of the active body stands still and the type button looks
        // like plain panel, since nothing can be edited.
        QVERIFY(!f.clip->isActive());
        QVERIFY(f.shows(f.type, f.pictures().panelPlain));
        for (const ImageButton *left : {f.previous, f.massDown, f.speedDown, f.radiusDown})
            QVERIFY(f.shows(left, f.arrows().leftLocked));
        for (const ImageButton *right : {f.next, f.massUp, f.speedUp, f.radiusUp})
            QVERIFY(f.shows(right, f.arrows().rightLocked));

        // The marker goes with the first running tick, which draws the scene without one.
        f.frameTimer->tick();
        QCOMPARE(f.screen(), f.composedScene()); // running: no marker

        f.click(f.pause);
        QVERIFY(f.state().Paused);
        QVERIFY(f.shows(f.pause, f.pictures().pausePaused));
        QVERIFY(f.clip->isActive());
        QVERIFY(f.shows(f.type, f.pictures().typeButton));
        for (const ImageButton *left : {f.previous, f.massDown, f.speedDown, f.radiusDown})
            QVERIFY(f.shows(left, f.arrows().left));
        for (const ImageButton *right : {f.next, f.massUp, f.speedUp, f.radiusUp})
            QVERIFY(f.shows(right, f.arrows().right));
        QCOMPARE(f.screen(), f.scene().SceneBuffer.image());
        // Planet 3, created last, is still active, so its marker is the one put back by pausing.
        QCOMPARE(f.sceneToggled(3), f.composedScene());
    }

    // Pausing with the sun active opens the speed arrows' pictures, though they do not react.
    // Started and paused again before any frame tick, the scene keeps its one marker.
    void pausingWithTheSunActive()
    {
        REQUIRE_ASSETS();
        MainWindowFixture f;
        // No frame tick comes between the two clicks, so the marker from before may still be in
        // the buffer. Toggling it again without a fresh scene would erase it.
        f.click(f.pause);
        f.click(f.pause);
        // The sun's type cannot be chosen, so its button stays plain even when paused, unlike a
        // planet's in pauseToggle.
        QVERIFY(f.shows(f.type, f.pictures().panelPlain));
        QVERIFY(f.shows(f.speedUp, f.arrows().right));
        f.press(f.speedUp);
        QVERIFY(f.shows(f.speedUp, f.arrows().right));
        f.release(f.speedUp);
        QCOMPARE(f.sceneToggled(0), f.composedScene());
    }

    void frameTick()
    {
        REQUIRE_ASSETS();
        MainWindowFixture f;
        f.createPlanets(2);
        const QImage paused = f.screen();
        const Extended angle = f.state().planet(1)->Angle;
        // Paused ticks must leave alone the clock, the angles, the sun's animation frame and the
        // screen.
        for (int i = 0; i < 5; ++i)
            f.frameTimer->tick();
        QCOMPARE(f.screen(), paused);
        QCOMPARE(f.state().SimYears, 0.0L);
        QCOMPARE(f.state().SunFrame, 1);
        QCOMPARE(Extended(f.state().planet(1)->Angle), angle);
        QCOMPARE(f.clockFields(), QStringList(5, QStringLiteral("000")));

        f.click(f.pause);
        f.frameTimer->tick();
        // One tick adds about 0.2535 years, shown rounded as 254 thousandths.
        QCOMPARE(f.clockFields(), (QStringList{"000", "000", "000", "000", "254"}));
        QVERIFY(Extended(f.state().planet(1)->Angle) != angle);
        QCOMPARE(f.screen(), f.scene().SceneBuffer.image());
        QCOMPARE(f.screen(), f.composedScene());
        for (int i = 0; i < 3; ++i)
            f.frameTimer->tick();
        // Four ticks make about 4 x 0.2535 = 1.014 years: 001 in the years field and 014 in the
        // thousandths. The stored time is summed, not the rounded text, which would give 1.016.
        QCOMPARE(f.clockFields(), (QStringList{"000", "000", "000", "001", "014"}));
    }

    // A running tick writes a clock field only when its text changes: the others are not
    // repainted.
    void theClockWritesOnlyTheFieldsThatChange()
    {
        REQUIRE_ASSETS();
        MainWindowFixture f;
        f.createPlanets(1);
        f.click(f.pause);
        // Lets the paints still pending from opening and starting run before the counters are
        // attached, so they are not counted.
        QCoreApplication::processEvents();
        // Declared after the fixture and so destroyed before its controls; Qt drops a destroyed
        // event filter from the objects it was watching.
        std::array<PaintCounter, 5> counters;
        const auto paintsAfterTicks = [&](int ticks) {
            for (PaintCounter &c : counters)
                c.paints = 0;
            for (int i = 0; i < ticks; ++i)
                f.frameTimer->tick();
            // Repaints requested by the ticks are delivered here. Several requests for one field
            // may merge into a single paint, so the result records whether a field was painted and
            // not how often.
            QCoreApplication::processEvents();
            QList<int> painted;
            for (const PaintCounter &c : counters)
                painted << (c.paints > 0);
            return painted;
        };
        for (std::size_t i = 0; i < counters.size(); ++i)
            f.clock[i]->installEventFilter(&counters[i]);
        // The fields run from thousand millions down to thousandths. The first tick moves only the
        // last one.
        QCOMPARE(paintsAfterTicks(1), (QList<int>{0, 0, 0, 0, 1}));
        QCOMPARE(f.clockFields(), (QStringList{"000", "000", "000", "000", "254"}));
        // Three more ticks carry the time past one year, so the years field is painted along with
        // the thousandths.
        QCOMPARE(paintsAfterTicks(3), (QList<int>{0, 0, 0, 1, 1}));
        QCOMPARE(f.clockFields(), (QStringList{"000", "000", "000", "001", "014"}));
    }

    // Running frames draw and repaint only the places that changed; after every one the
    // screen shows exactly the scene composed afresh. Pausing (the still redraw and its
    // marker), choosing another body and running again come in between.
    void everyRunningFrameShowsTheWholeComposition()
    {
        REQUIRE_ASSETS();
        MainWindowFixture f;
        f.createPlanets(12);
        int partial = 0;
        for (int round = 0; round < 4; ++round) {
            f.click(f.pause);
            QVERIFY(!f.state().Paused);
            for (int i = 0; i < 30; ++i) {
                f.frameTimer->tick();
                // Counts the frames that were drawn in part. Without this count the test would
                // also pass if each frame were composed whole, and the partial path would go
                // untested.
                partial += f.system().composer().wasWhole() ? 0 : 1;
                QCOMPARE(f.screen(), f.composedScene());
            }
            f.click(f.pause);
            QCOMPARE(f.screen(), f.scene().SceneBuffer.image());
            // Choosing another body while paused moves the marker, so the next round starts from a
            // buffer the running frames did not leave behind.
            f.click(f.previous);
            QCOMPARE(f.screen(), f.scene().SceneBuffer.image());
        }
        // Allows one whole composition for each start of the model: 29 of the 30 frames in each of
        // the 4 rounds, 116 of 120, must be partial.
        QVERIFY(partial >= 4 * 29);
    }

    // A held tick that fails shows its error box, which takes the mouse's release: every
    // held button of the window is let go and shows its released picture, the next ticks
    // change nothing, and a load afterwards starts with no button held either.
    void aFailingHeldTickLetsGoOfEveryButton_data()
    {
        QTest::addColumn<bool>("sunActive");
        QTest::addColumn<ButtonMember>("failing");
        QTest::addColumn<ButtonMember>("alsoHeld");
        QTest::addColumn<Extended>("sunMass");
        // The sun's mass, set directly, passes 0 on the next step up.
        QTest::newRow("sun mass up, radius held") << true << &MainWindowFixture::massUp
                                                  << &MainWindowFixture::radiusUp << -1e29L;
        // Without a sun mass no orbit can be derived from a speed.
        QTest::newRow("planet speed up, mass held") << false << &MainWindowFixture::speedUp
                                                    << &MainWindowFixture::massDown << 0.0L;
    }

    void aFailingHeldTickLetsGoOfEveryButton()
    {
        REQUIRE_ASSETS();
        QFETCH(bool, sunActive);
        QFETCH(ButtonMember, failing);
        QFETCH(ButtonMember, alsoHeld);
        QFETCH(Extended, sunMass);
        // Declared before the fixture, so the folder is still there for as long as the window
        // lives.
        QTemporaryDir dir;
        MainWindowFixture f;
        f.createPlanets(1);
        const QString path = dir.filePath(QStringLiteral("before.orv"));
        // Saved before the sun's mass is spoiled, so the load at the end brings back a sound
        // system.
        f.system().save(path);
        if (sunActive)
            f.click(f.previous);
        f.state().Sun.Mass = sunMass;
        // Two buttons are down at once and neither is released: the error box of the failing tick
        // takes the place of the release.
        f.press(f.*alsoHeld);
        f.press(f.*failing);
        // In both rows the failing button is one of these two, so this proves that its press was
        // accepted.
        QVERIFY(f.state().MassUpHeld || f.state().SpeedUpHeld);
        f.heldTimer->tick();
        QCOMPARE(f.dialogs.errors, QStringList{QStringLiteral("Floating point overflow.")});

        const auto held = [&f] {
            const SystemState &s = f.state();
            return s.MassDownHeld || s.MassUpHeld || s.SpeedDownHeld || s.SpeedUpHeld ||
                   s.RadiusDownHeld || s.RadiusUpHeld;
        };
        QVERIFY(!held());
        for (ImageButton *left : {f.massDown, f.radiusDown})
            QVERIFY(f.shows(left, f.arrows().left));
        for (ImageButton *right : {f.massUp, f.radiusUp})
            QVERIFY(f.shows(right, f.arrows().right));
        // The sun has no speed: its arrows stay locked.
        QVERIFY(f.shows(f.speedDown, sunActive ? f.arrows().leftLocked : f.arrows().left));
        QVERIFY(f.shows(f.speedUp, sunActive ? f.arrows().rightLocked : f.arrows().right));
        const TPlanet &planet = *f.state().planet(1);
        const auto values = [&] {
            return std::tuple{Extended(f.state().Sun.Mass), Extended(f.state().Sun.Radius),
                              Extended(planet.Mass), planet.Speed, Extended(planet.Radius)};
        };
        // Taken after the failing tick and not before it, since the other held button may have
        // made its step by then. What matters is that nothing moves from here on.
        const auto after = values();
        for (int i = 0; i < 5; ++i)
            f.heldTimer->tick();
        QVERIFY(values() == after);
        // A button still held would fail again on each of the five ticks and add further errors.
        QCOMPARE(f.dialogs.errors.size(), 1);

        f.system().load(path);
        QVERIFY(!held());
        // Loading replaces the planets, so the planet is looked up again instead of using the
        // reference taken before the load.
        const TPlanet &loaded = *f.state().planet(1);
        const auto loadedValues = std::tuple{Extended(loaded.Mass), loaded.Speed,
                                             Extended(loaded.Radius)};
        for (int i = 0; i < 5; ++i)
            f.heldTimer->tick();
        QVERIFY((std::tuple{Extended(loaded.Mass), loaded.Speed, Extended(loaded.Radius)}) ==
                loadedValues);
        QCOMPARE(f.dialogs.errors.size(), 1);
    }

    // A frame tick that fails shows its error box and leaves the model paused, as the pause
    // button would: the window shows the paused model (pause picture, open arrows, marker),
    // its clock and scene show what is stored, and no later tick moves anything.
    void aFailingFrameTickPausesTheModel()
    {
        REQUIRE_ASSETS();
        MainWindowFixture f;
        f.createPlanets(2);
        f.click(f.pause);
        // One good tick first, so the clock is already moving when the failing tick comes.
        f.frameTimer->tick();
        QVERIFY(!f.state().Paused);
        // The second planet's angle and step, set directly, pass what an angle can hold: the
        // tick fails after it has moved the clock and the first planet.
        f.state().planet(2)->Angle = 1e38L;
        // Each value can be stored on its own; it is their sum, 2E38, that overflows when the tick
        // advances the angle.
        f.state().planet(2)->AngleStep = 1e38L;
        f.frameTimer->tick();
        QCOMPARE(f.dialogs.errors, QStringList{QStringLiteral("Floating point overflow.")});

        QVERIFY(f.state().Paused);
        QVERIFY(f.shows(f.pause, f.pictures().pausePaused));
        QVERIFY(f.clip->isActive());
        QVERIFY(f.shows(f.type, f.pictures().typeButton));
        for (const ImageButton *left : {f.previous, f.massDown, f.speedDown, f.radiusDown})
            QVERIFY(f.shows(left, f.arrows().left));
        for (const ImageButton *right : {f.next, f.massUp, f.speedUp, f.radiusUp})
            QVERIFY(f.shows(right, f.arrows().right));
        // Works the fields out from the stored time, which shows that the clock on screen was
        // brought up to date although the tick broke off.
        const auto stored = ClockFieldsFor(f.state().SimYears);
        QCOMPARE(f.clockFields(), QStringList(stored.begin(), stored.end()));
        // Two ticks of about 0.2535 years make 0.507: the failed tick's time counts, because the
        // clock moves before the planets.
        QCOMPARE(f.clockFields(), (QStringList{"000", "000", "000", "000", "507"}));
        QCOMPARE(f.screen(), f.scene().SceneBuffer.image());
        // Planet 2 is the active body and carries the single marker.
        QCOMPARE(f.sceneToggled(2), f.composedScene());

        const Extended years = f.state().SimYears;
        const Extended angle = f.state().planet(1)->Angle;
        const QImage screen = f.screen();
        // The overflowing angle and step are still stored, so a tick that ran the model would fail
        // again; the error count below shows that none does.
        for (int i = 0; i < 3; ++i)
            f.frameTimer->tick();
        QCOMPARE(f.state().SimYears, years);
        QCOMPARE(Extended(f.state().planet(1)->Angle), angle);
        QCOMPARE(f.screen(), screen);
        QCOMPARE(f.dialogs.errors.size(), 1);
    }

    void paintingPresentsOnlyWhilePaused()
    {
        QTemporaryDir empty;
        // Runs in an empty folder and so needs no pictures. The folder is declared first, and the
        // fixture goes back to the previous directory before it is removed.
        MainWindowFixture f(empty.path());
        const QImage before = f.screen();
        // Draws straight into the scene buffer behind the window's back, so the change can reach
        // the screen only when something presents the buffer.
        Canvas &canvas = f.scene().SceneBuffer.canvas();
        canvas.brush.color = rgb(1, 2, 3);
        canvas.fillRect(Rect{0, 0, 10, 10});

        f.click(f.pause);
        const QImage running = f.screen();
        canvas.fillRect(Rect{0, 0, 10, 10});
        // While the model runs, a paint of the box must leave the last frame on screen and not
        // fetch the buffer.
        f.sceneBox->repaint();
        QCOMPARE(f.screen(), running);

        f.click(f.pause);
        canvas.fillRect(Rect{0, 0, 10, 10});
        // Paused again, the same paint does present the buffer, and the filled corner appears.
        f.sceneBox->repaint();
        QCOMPARE(f.screen(), f.scene().SceneBuffer.image());
        QVERIFY(f.screen() != before);
    }

    void quitAsksFirst()
    {
        REQUIRE_ASSETS();
        MainWindowFixture f;
        MainWindow &w = *f.form;
        QImage shownWhileAsking;
        // Reads the button while the question is open, the one moment when it wears its asking
        // picture; the answer No then puts the resting one back.
        f.dialogs.whileOpen = [&] { shownWhileAsking = f.quit->picture(); };
        f.dialogs.answers = {false};
        f.click(f.quit);
        QCOMPARE(f.dialogs.questions, QStringList{"Do you really want to quit?"});
        QCOMPARE(shownWhileAsking, f.pictures().quitAsking.image());
        QVERIFY(f.shows(f.quit, f.pictures().quitRest));
        QVERIFY(w.isVisible());
        QVERIFY(!w.isReleased());
    }

    // After the window has closed, its ticks and paints touch nothing it has released.
    void closingReleasesEverything()
    {
        REQUIRE_ASSETS();
        MainWindowFixture f;
        MainWindow &w = *f.form;
        f.createPlanets(2);
        f.click(f.pause);
        // The fixture had switched both timers off. They are turned on here so that the later
        // check shows the closing itself stops them.
        f.frameTimer->setEnabled(true);
        f.heldTimer->setEnabled(true);
        f.dialogs.answers = {true};
        f.click(f.quit);
        QVERIFY(w.isReleased());
        QVERIFY(!w.isVisible());
        QCOMPARE(f.state().PlanetCount, 0);
        // The scene, the window's pictures and the planet type pictures are each checked as empty,
        // so that closing is seen to free all three groups.
        QVERIFY(f.scene().SceneBuffer.isEmpty());
        QVERIFY(f.pictures().quitAsking.isEmpty());
        QVERIFY(f.scene().Types.forType(PlanetTypes::Earth)->isEmpty());
        QVERIFY(!f.frameTimer->isEnabled() && !f.heldTimer->isEnabled());
        // Called by hand on the closed window, as a late timer event or paint would be. Handlers
        // that did not check for the release would work on emptied pictures.
        f.frameTimer->tick();
        f.heldTimer->tick();
        f.sceneBox->repaint();
        QVERIFY(f.dialogs.errors.isEmpty());
    }

    void otherWindowsButtons()
    {
        QTemporaryDir empty;
        MainWindowFixture f(empty.path());
        MainWindow &w = *f.form;
        f.click(f.disk); // no Disk options window: the button comes back at once
        QVERIFY(f.shows(f.disk, f.pictures().diskRest));

        // Built on the fixture's system and declared after the fixture, so it is gone before that
        // system is.
        ProportionsWindow proportions(f.system());
        w.setProportionsWindow(&proportions);
        f.click(f.proportions);
        QVERIFY(proportions.isVisible());
        QVERIFY(f.shows(f.proportions, f.pictures().clockShown));
        // The button works as a switch: the first click shows the window and the second hides it,
        // with the picture following.
        f.click(f.proportions);
        QVERIFY(!proportions.isVisible());
        QVERIFY(f.shows(f.proportions, f.pictures().clockHidden));
        // Closed by its own close box, the window gives the button its picture back too.
        f.click(f.proportions);
        QVERIFY(f.shows(f.proportions, f.pictures().clockShown));
        // Closing does not go through the main window's button, so the window has to tell it to
        // change its picture.
        proportions.close();
        QVERIFY(f.shows(f.proportions, f.pictures().clockHidden));

        // The panel shows a planet's angle there, and the sun has none; the pause also locks
        // and opens the window's angle buttons.
        using fixtures::child;
        const Edit *angle = child<Edit>(proportions, "angle");
        const ImageButton *angleDown = child<ImageButton>(proportions, ProportionsButton::AngleDown);
        const ImageButton *angleUp = child<ImageButton>(proportions, ProportionsButton::AngleUp);
        f.createPlanets(1);
        // The new planet is active and starts at angle 0, which the other window's field shows
        // without being asked to refresh.
        QCOMPARE(angle->text(), QStringLiteral("0.00"));
        f.click(f.previous);
        QCOMPARE(angle->text(), QStringLiteral("угла нету"));
        f.click(f.pause);
        QCOMPARE(angleDown->picture(), f.arrows().leftLocked.image());
        QCOMPARE(angleUp->picture(), f.arrows().rightLocked.image());
        f.click(f.pause);
        // The sun is still active, yet pausing opens the angle arrows' pictures, just as it does
        // for the speed arrows in pausingWithTheSunActive.
        QCOMPARE(angleDown->picture(), f.arrows().left.image());
        QCOMPARE(angleUp->picture(), f.arrows().right.image());
    }
};

QTEST_MAIN(TestMainButtons)
#include "tst_mainbuttons.moc"
