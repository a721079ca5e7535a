// The main window's hold-to-change buttons with their tick, the pause, quit, proportions and
// disk buttons, and the frame tick with the clock, pressed and ticked as the program runs them.

#include "mainwindowfixture.h"
#include "ui/diskoptions/tform3.h"
#include "ui/proportions/tform2.h"

#include "model/planetplace.h"
#include "model/rules.h"
#include "platform/numbers.h"
#include "platform/widgets/clipplayer.h"
#include "platform/widgets/edit.h"

#include <QTemporaryDir>
#include <tuple>

namespace
{
using ButtonMember = ImageButton *TForm1::*;

QStringList clockFields(const TForm1 &w)
{
    return {w.Edit7->text(), w.Edit8->text(), w.Edit9->text(), w.Edit10->text(), w.Edit11->text()};
}

// Holds a button for a number of held-button ticks and releases it.
void hold(MainWindowFixture &f, ImageButton *button, int ticks)
{
    f.press(button);
    for (int i = 0; i < ticks; ++i)
        f.form->Timer2->tick();
    f.release(button);
}
} // namespace

class TestMainButtons : public QObject
{
    Q_OBJECT

private slots:
    void sunMassStopsAtItsBounds_data()
    {
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QString>("shown");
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
        TForm1 &w = *f.form;
        f.createPlanets(2);
        f.click(w.Image3);
        f.click(w.Image3);
        const Extended orbitBefore = w.System.planet(1)->Orbit;
        ImageButton *button = up ? w.Image6 : w.Image5;

        f.press(button);
        QVERIFY(f.shows(
            button, w.ButtonBitmaps[up ? TForm1::RightArrowPressed : TForm1::LeftArrowPressed]));
        for (int i = 0; i < ticks; ++i)
            w.Timer2->tick();
        QCOMPARE(w.Edit4->text(), shown);
        QCOMPARE(generalText(w.System.Sun.Mass), shown);
        // The orbits follow the sun's mass, and the scene shows them with the marker.
        const TPlanet &planet = *w.System.planet(1);
        QCOMPARE(planet.Orbit, orbitRule(w.System.Sun.Mass, planet.Speed));
        QVERIFY(up ? planet.Orbit > orbitBefore : planet.Orbit < orbitBefore);
        QCOMPARE(f.sceneToggled(0), f.composedScene());
        QCOMPARE(f.screen(), w.Scene.SceneBuffer.image());

        f.release(button);
        QVERIFY(f.shows(button, w.ButtonBitmaps[up ? TForm1::RightArrow : TForm1::LeftArrow]));
        const Extended mass = w.System.Sun.Mass;
        w.Timer2->tick();
        QCOMPARE(w.System.Sun.Mass, mass);
    }

    void planetMassChangesNothingElse()
    {
        REQUIRE_ASSETS();
        MainWindowFixture f;
        TForm1 &w = *f.form;
        f.createPlanets(1);
        TPlanet &planet = *w.System.planet(1);
        planet.Mass = 5e24L;
        w.FillPanel();
        QCOMPARE(w.Edit4->text(), QStringLiteral("5E24"));
        planet.Mass = 2.5e24L;
        const QImage scene = f.screen();
        const Extended orbit = planet.Orbit;

        hold(f, w.Image5, 3);
        QCOMPARE(planet.Mass, 2.5e24L - 1e24L);
        QCOMPARE(w.Edit4->text(), QStringLiteral("1.5E24"));
        QCOMPARE(planet.Orbit, orbit);
        QCOMPARE(f.screen(), scene);
    }

    void speedButtons_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("end");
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
        TForm1 &w = *f.form;
        f.createPlanets(1);
        TPlanet &planet = *w.System.planet(1);
        planet.Speed = start;
        RederiveOrbit(planet, w.System);

        hold(f, up ? w.Image8 : w.Image7, ticks);
        QCOMPARE(planet.Speed, end);
        QCOMPARE(planet.Orbit, orbitRule(w.System.Sun.Mass, end));
        if (end != start) {
            QCOMPARE(w.Edit5->text(), generalText(end));
            QCOMPARE(w.Edit2->text(), generalText(planet.Orbit));
            QCOMPARE(w.Edit3->text(), generalText(planet.Year));
            QCOMPARE(f.sceneToggled(1), f.composedScene());
        }
        QVERIFY(f.shows(w.Image7, w.ButtonBitmaps[TForm1::LeftArrow]));
        QVERIFY(f.shows(w.Image8, w.ButtonBitmaps[TForm1::RightArrow]));
    }

    void speedButtonsIgnoreTheSun()
    {
        REQUIRE_ASSETS();
        MainWindowFixture f;
        TForm1 &w = *f.form;
        f.press(w.Image8);
        QVERIFY(f.shows(w.Image8, w.RightArrowLocked));
        QVERIFY(!w.System.SpeedUpHeld);
        w.Timer2->tick();
        f.release(w.Image8);
        QVERIFY(f.shows(w.Image8, w.RightArrowLocked));
        QCOMPARE(w.Edit5->text(), QStringLiteral("-------------------------------"));
    }

    // The radius shows at once; the sprite is rebuilt and the scene redrawn only once the
    // button is up.
    void planetRadiusRebuildsAfterRelease()
    {
        REQUIRE_ASSETS();
        MainWindowFixture f;
        TForm1 &w = *f.form;
        f.createPlanets(1);
        TPlanet &planet = *w.System.planet(1);
        planet.Radius = 40000.0L;
        PlanetPlace(planet, w.System);
        composeScene(w.Scene, w.System);
        f.form->RedrawScreen();
        f.form->Marking(1);
        const QImage scene = f.screen();
        const QSize sprite = w.Scene.Sprites.cached(1).image().size();

        f.press(w.Image10);
        for (int i = 0; i < 20; ++i) {
            w.Timer2->tick();
            QCOMPARE(w.Edit6->text(), generalText(40000.0L + 1000.0L * (i + 1)));
        }
        QCOMPARE(planet.ScreenRadius, 15);
        QCOMPARE(w.Scene.Sprites.cached(1).image().size(), sprite);
        QCOMPARE(f.screen(), scene);

        f.release(w.Image10);
        QVERIFY(f.shows(w.Image10, w.ButtonBitmaps[TForm1::RightArrow]));
        w.Timer2->tick();
        QCOMPARE(w.Scene.Sprites.cached(1).image().size(), QSize(30, 30));
        QCOMPARE(f.sceneToggled(1), f.composedScene());
        QVERIFY(f.screen() != scene);
    }

    void sunRadiusStaysInItsRange_data()
    {
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QString>("shown");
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
        TForm1 &w = *f.form;
        const QImage scene = f.screen();
        hold(f, up ? w.Image10 : w.Image9, ticks);
        QCOMPARE(w.Edit6->text(), shown);
        QCOMPARE(f.screen(), scene);
    }

    void holdButtonsIgnoreTheRunningModel_data()
    {
        QTest::addColumn<int>("button");
        for (int i = 0; i < 6; ++i)
            QTest::newRow(QByteArray("Image") + QByteArray::number(i + 5)) << i;
    }

    void holdButtonsIgnoreTheRunningModel()
    {
        QFETCH(int, button);
        REQUIRE_ASSETS();
        MainWindowFixture f;
        TForm1 &w = *f.form;
        f.createPlanets(1);
        f.click(w.Image16);
        const ButtonMember buttons[] = {&TForm1::Image5, &TForm1::Image6, &TForm1::Image7,
                                        &TForm1::Image8, &TForm1::Image9, &TForm1::Image10};
        ImageButton *pressed = w.*buttons[button];
        const QImage picture = pressed->picture();
        const TPlanet &planet = *w.System.planet(1);
        const auto values = [&] {
            return std::tuple(planet.Mass, planet.Speed, planet.Radius, w.System.Sun.Mass);
        };
        const auto before = values();

        f.press(pressed);
        QCOMPARE(pressed->picture(), picture);
        w.Timer2->tick();
        f.release(pressed);
        QCOMPARE(pressed->picture(), picture);
        QVERIFY(values() == before);
    }

    void pauseToggle()
    {
        REQUIRE_ASSETS();
        MainWindowFixture f;
        TForm1 &w = *f.form;
        f.createPlanets(3);
        const TForm1 &c = w;
        QVERIFY(f.shows(w.Image16, c.ButtonBitmaps[TForm1::PausePaused]));

        f.click(w.Image16);
        QVERIFY(!w.System.Paused);
        QVERIFY(f.shows(w.Image16, c.ButtonBitmaps[TForm1::PauseRunning]));
        QVERIFY(!w.Animate1->isActive());
        QVERIFY(f.shows(w.Image2, c.ButtonBitmaps[TForm1::PanelPlain]));
        for (const ImageButton *left : {w.Image3, w.Image5, w.Image7, w.Image9})
            QVERIFY(f.shows(left, c.LeftArrowLocked));
        for (const ImageButton *right : {w.Image4, w.Image6, w.Image8, w.Image10})
            QVERIFY(f.shows(right, c.RightArrowLocked));

        w.Timer1->tick();
        QCOMPARE(f.screen(), f.composedScene()); // running: no marker

        f.click(w.Image16);
        QVERIFY(w.System.Paused);
        QVERIFY(f.shows(w.Image16, c.ButtonBitmaps[TForm1::PausePaused]));
        QVERIFY(w.Animate1->isActive());
        QVERIFY(f.shows(w.Image2, c.ButtonBitmaps[TForm1::TypeButton]));
        for (const ImageButton *left : {w.Image3, w.Image5, w.Image7, w.Image9})
            QVERIFY(f.shows(left, c.ButtonBitmaps[TForm1::LeftArrow]));
        for (const ImageButton *right : {w.Image4, w.Image6, w.Image8, w.Image10})
            QVERIFY(f.shows(right, c.ButtonBitmaps[TForm1::RightArrow]));
        QCOMPARE(f.screen(), w.Scene.SceneBuffer.image());
        QCOMPARE(f.sceneToggled(3), f.composedScene());
    }

    // Pausing with the sun active opens the speed arrows' pictures, though they do not react.
    // Started and paused again before any frame tick, the scene keeps its one marker.
    void pausingWithTheSunActive()
    {
        REQUIRE_ASSETS();
        MainWindowFixture f;
        TForm1 &w = *f.form;
        f.click(w.Image16);
        f.click(w.Image16);
        QVERIFY(f.shows(w.Image2, w.ButtonBitmaps[TForm1::PanelPlain]));
        QVERIFY(f.shows(w.Image8, w.ButtonBitmaps[TForm1::RightArrow]));
        f.press(w.Image8);
        QVERIFY(f.shows(w.Image8, w.ButtonBitmaps[TForm1::RightArrow]));
        f.release(w.Image8);
        QCOMPARE(f.sceneToggled(0), f.composedScene());
    }

    void frameTick()
    {
        REQUIRE_ASSETS();
        MainWindowFixture f;
        TForm1 &w = *f.form;
        f.createPlanets(2);
        const QImage paused = f.screen();
        const Extended angle = w.System.planet(1)->Angle;
        for (int i = 0; i < 5; ++i)
            w.Timer1->tick();
        QCOMPARE(f.screen(), paused);
        QCOMPARE(w.System.SimYears, 0.0L);
        QCOMPARE(w.System.SunFrame, 1);
        QCOMPARE(Extended(w.System.planet(1)->Angle), angle);
        QCOMPARE(clockFields(w), QStringList(5, QStringLiteral("000")));

        f.click(w.Image16);
        w.Timer1->tick();
        QCOMPARE(clockFields(w), (QStringList{"000", "000", "000", "000", "254"}));
        QVERIFY(Extended(w.System.planet(1)->Angle) != angle);
        QCOMPARE(f.screen(), w.Scene.SceneBuffer.image());
        QCOMPARE(f.screen(), f.composedScene());
        for (int i = 0; i < 3; ++i)
            w.Timer1->tick();
        QCOMPARE(clockFields(w), (QStringList{"000", "000", "000", "001", "014"}));
    }

    void paintingPresentsOnlyWhilePaused()
    {
        QTemporaryDir empty;
        MainWindowFixture f(empty.path());
        TForm1 &w = *f.form;
        const QImage before = f.screen();
        Canvas &canvas = w.Scene.SceneBuffer.canvas();
        canvas.brush.color = rgb(1, 2, 3);
        canvas.fillRect(Rect{0, 0, 10, 10});

        f.click(w.Image16);
        const QImage running = f.screen();
        canvas.fillRect(Rect{0, 0, 10, 10});
        w.PaintBox1->repaint();
        QCOMPARE(f.screen(), running);

        f.click(w.Image16);
        canvas.fillRect(Rect{0, 0, 10, 10});
        w.PaintBox1->repaint();
        QCOMPARE(f.screen(), w.Scene.SceneBuffer.image());
        QVERIFY(f.screen() != before);
    }

    void quitAsksFirst()
    {
        REQUIRE_ASSETS();
        MainWindowFixture f;
        TForm1 &w = *f.form;
        QImage shownWhileAsking;
        f.dialogs.whileOpen = [&] { shownWhileAsking = w.Image18->picture(); };
        f.dialogs.answers = {false};
        f.click(w.Image18);
        QCOMPARE(f.dialogs.questions, QStringList{"Do you really want to quit?"});
        QCOMPARE(shownWhileAsking, w.ButtonBitmaps[TForm1::QuitAsking].image());
        QVERIFY(f.shows(w.Image18, w.ButtonBitmaps[TForm1::QuitRest]));
        QVERIFY(w.isVisible());
        QVERIFY(!w.isReleased());
    }

    // After the window has closed, its ticks and paints touch nothing it has released.
    void closingReleasesEverything()
    {
        REQUIRE_ASSETS();
        MainWindowFixture f;
        TForm1 &w = *f.form;
        f.createPlanets(2);
        f.click(w.Image16);
        w.Timer1->setEnabled(true);
        w.Timer2->setEnabled(true);
        f.dialogs.answers = {true};
        f.click(w.Image18);
        QVERIFY(w.isReleased());
        QVERIFY(!w.isVisible());
        QCOMPARE(w.System.PlanetCount, 0);
        QVERIFY(w.Scene.SceneBuffer.isEmpty());
        QVERIFY(w.ButtonBitmaps[TForm1::QuitAsking].isEmpty());
        QVERIFY(w.Scene.Types.forType(PlanetTypes::Earth)->isEmpty());
        QVERIFY(!w.Timer1->isEnabled() && !w.Timer2->isEnabled());
        w.Timer1->tick();
        w.Timer2->tick();
        w.PaintBox1->repaint();
        QVERIFY(f.dialogs.errors.isEmpty());
    }

    void otherWindowsButtons()
    {
        QTemporaryDir empty;
        MainWindowFixture f(empty.path());
        TForm1 &w = *f.form;
        f.click(w.Image17); // no Disk options window: the button comes back at once
        QVERIFY(f.shows(w.Image17, w.ButtonBitmaps[TForm1::DiskRest]));

        TForm2 proportions;
        Form2 = &proportions;
        f.click(w.Image15);
        QVERIFY(proportions.isVisible());
        QVERIFY(f.shows(w.Image15, w.ButtonBitmaps[TForm1::ClockShown]));
        f.click(w.Image15);
        QVERIFY(!proportions.isVisible());
        QVERIFY(f.shows(w.Image15, w.ButtonBitmaps[TForm1::ClockHidden]));

        // The sun has no angle; the pause also locks and opens the window's angle buttons.
        w.FillPanel();
        QCOMPARE(proportions.Edit4->text(), QStringLiteral("угла нету"));
        f.click(w.Image16);
        QCOMPARE(proportions.Image8->picture(), w.LeftArrowLocked.image());
        QCOMPARE(proportions.Image9->picture(), w.RightArrowLocked.image());
        f.click(w.Image16);
        QCOMPARE(proportions.Image8->picture(), w.ButtonBitmaps[TForm1::LeftArrow].image());
        QCOMPARE(proportions.Image9->picture(), w.ButtonBitmaps[TForm1::RightArrow].image());
        Form2 = nullptr;
    }
};

QTEST_MAIN(TestMainButtons)
#include "tst_mainbuttons.moc"
