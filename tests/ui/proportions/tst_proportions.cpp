#include "model/proportions.h"
#include "model/rules.h"
#include "model/systemops.h"
#include "platform/assetpath.h"
#include "platform/numbers.h"
#include "platform/widgets/application.h"
#include "platform/widgets/clipplayer.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/imagebutton.h"
#include "platform/widgets/scripteddialogs.h"
#include "platform/widgets/timer.h"
#include "render/scene.h"
#include "ui/main/tform1.h"
#include "ui/proportions/tform2.h"

#include <QDir>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <set>

namespace
{

const QString Clock1 = QStringLiteral("Movie\\clock1.avi");
const QString Clock2 = QStringLiteral("Movie\\clock2.avi");

// The columns where a picture differs from another of the same size.
std::set<int> changedColumns(const QImage &a, const QImage &b)
{
    std::set<int> columns;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                columns.insert(x);
    return columns;
}

// The columns a 2-pixel marker at x covers on the 361-pixel scale.
std::set<int> markerColumns(int x)
{
    std::set<int> columns;
    for (int c : {x - 1, x})
        if (c >= 0 && c < 361)
            columns.insert(c);
    return columns;
}

} // namespace

class TestProportions : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TForm1> m_form1;
    std::unique_ptr<TForm2> m_form2;
    ScriptedDialogs m_dialogs;
    Bitmap m_plainScale;

    SystemState &system() { return Form1->System; }

    // Presses an arrow, lets the window's timer tick while it is held, releases it and
    // ticks once more. Returns the field's texts in the order they appeared while held.
    QStringList hold(ImageButton *button, Edit *field, int ticks,
                     Qt::MouseButton mouse = Qt::LeftButton)
    {
        QStringList seen;
        QTest::mousePress(button, mouse);
        for (int i = 0; i < ticks; ++i) {
            Form2->Timer1->tick();
            if (seen.isEmpty() || seen.last() != field->text())
                seen << field->text();
        }
        QTest::mouseRelease(button, mouse);
        Form2->Timer1->tick();
        return seen;
    }

    TPlanet &addActivePlanet()
    {
        TPlanet *planet = AppendNewPlanet(system());
        system().ActivePlanet = system().PlanetCount;
        composeScene(Form1->Scene, system());
        Form1->Marking(system().ActivePlanet);
        return *planet;
    }

    bool showsButtonBitmap(const ImageButton *button, int entry) const
    {
        return button->picture() == Form1->ButtonBitmaps[std::size_t(entry)].image();
    }

private slots:
    void initTestCase()
    {
        if (!QDir(QStringLiteral(ORBIVEX_START_DIR "/Images")).exists())
            QSKIP("The start directory holds no Images folder");
        setCurrentDir(QStringLiteral(ORBIVEX_START_DIR));
        setDecimalSeparator(QLatin1Char('.'));
        UserDialogs::setInstance(&m_dialogs);
        m_plainScale.loadFromFile(QStringLiteral("Images/Vdispl.bmp"));
    }

    void cleanupTestCase() { UserDialogs::setInstance(nullptr); }

    void init()
    {
        setCurrentDir(QStringLiteral(ORBIVEX_START_DIR));
        m_form1 = std::make_unique<TForm1>();
        Form1 = m_form1.get();
        m_form1->create();
        m_form2 = std::make_unique<TForm2>();
        Form2 = m_form2.get();
        m_form2->create();
        m_dialogs.errors.clear();
    }

    void cleanup()
    {
        m_form2.reset();
        Form2 = nullptr;
        m_form1.reset();
        Form1 = nullptr;
        setCurrentDir(QStringLiteral(ORBIVEX_START_DIR));
    }

    void layout()
    {
        QCOMPARE(Form2->caption(), QStringLiteral("Proportions"));
        QCOMPARE(Form2->size(), QSize(243, 411));
        QCOMPARE(Form2->frameStyle(), Form::FrameStyle::Dialog);
        QVERIFY(Form2->stayOnTop());
        QCOMPARE(Form2->color(), Green);
        QVERIFY(!Form2->isVisible());
        QCOMPARE(Form2->Timer1->interval(), 50);
        QVERIFY(Form2->Timer1->isEnabled());
        for (ImageButton *arrow : {Form2->Image3, Form2->Image4, Form2->Image5, Form2->Image2,
                                   Form2->Image7, Form2->Image6, Form2->Image8, Form2->Image9}) {
            QCOMPARE(arrow->size(), QSize(35, 20));
            QVERIFY(!arrow->accessibleName().isEmpty());
        }
        for (Edit *field : {Form2->Edit1, Form2->Edit2, Form2->Edit3, Form2->Edit4}) {
            QVERIFY(field->isReadOnly());
            QVERIFY(!field->hasFrame());
            QVERIFY(QFontMetrics(field->font()).inFont(QChar(0x043B))); // л
            QVERIFY(QFontMetrics(field->font()).height() <= field->height());
        }
    }

    void initialDisplay()
    {
        QCOMPARE(Form2->Edit1->text(), QStringLiteral("0.254 лет"));
        QCOMPARE(Form2->Edit2->text(), QStringLiteral("25 пикселов"));
        QCOMPARE(Form2->Edit3->text(), QStringLiteral("8283 км*E6"));
        QCOMPARE(Form2->Edit4->text(), QStringLiteral("угла нет"));
        QCOMPARE(Form2->Animate1->clip(), Clock1);
        QVERIFY(Form2->Animate1->isActive());
        QVERIFY(m_dialogs.errors.isEmpty());

        // The marker at x = 361 leaves only the scale's last column changed.
        QCOMPARE(changedColumns(Form2->RangeScale.image(), m_plainScale.image()),
                 std::set<int>{360});
        QCOMPARE(Form2->Image11->picture(), Form2->RangeScale.image());
        QCOMPARE(Form2->Image10->picture(), Form2->Preview.image());
    }

    void radiusPreview_data()
    {
        QTest::addColumn<double>("radiusScale");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::newRow("start, Round(5.5) = 6") << 0.25 << 16 << 28;
        QTest::newRow("largest") << 1.0 << 0 << 44;
        QTest::newRow("smallest, 2 x 2") << 0.05 << 21 << 23;
    }

    // The Earth picture stretched into its square with magenta shown black, black elsewhere.
    void radiusPreview()
    {
        QFETCH(double, radiusScale);
        QFETCH(int, left);
        QFETCH(int, right);
        system().RadiusScale = Extended(radiusScale);
        Form2->RedrawForm();

        const QImage &earth = Form1->Scene.Types.forType(PlanetTypes::Earth)->image();
        const QImage &preview = Form2->Preview.image();
        QCOMPARE(preview.size(), QSize(45, 45));
        const int side = right - left;
        for (int y = 0; y < 45; ++y) {
            for (int x = 0; x < 45; ++x) {
                QRgb expected = Black;
                if (x >= left && x < right && y >= left && y < right) {
                    // The source pixel under the destination pixel's centre.
                    const int sx = (2 * (x - left) + 1) * 50 / (2 * side);
                    const int sy = (2 * (y - left) + 1) * 50 / (2 * side);
                    expected = earth.pixel(sx, sy) == Magenta ? Black : earth.pixel(sx, sy);
                }
                if (preview.pixel(x, y) != expected)
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
            }
        }
    }

    void timeStepBounds_data()
    {
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("timeStep");
        QTest::newRow("down stops at 0.004")
            << false << 10 << QStringLiteral("0.004 лет") << 110600;
        QTest::newRow("up stops one step past 10")
            << true << 200 << QStringLiteral("10.004 лет") << 315686600;
    }

    void timeStepBounds()
    {
        QFETCH(bool, up);
        QFETCH(int, ticks);
        QFETCH(QString, text);
        QFETCH(int, timeStep);
        ImageButton *button = up ? Form2->Image4 : Form2->Image3;
        const int pressed = up ? TForm1::RightArrowPressed : TForm1::LeftArrowPressed;
        const int released = up ? TForm1::RightArrow : TForm1::LeftArrow;

        QTest::mousePress(button, Qt::LeftButton);
        QVERIFY(showsButtonBitmap(button, pressed));
        for (int i = 0; i < ticks; ++i)
            Form2->Timer1->tick();
        QCOMPARE(Form2->Edit1->text(), text);
        QCOMPARE(system().TimeStep, timeStep);
        QTest::mouseRelease(button, Qt::LeftButton);
        QVERIFY(showsButtonBitmap(button, released));
        Form2->Timer1->tick();
        QCOMPARE(system().TimeStep, timeStep);
        QVERIFY(!Form2->Flags.TimeStepChanged);
    }

    void clockClipSwitchesOnRelease()
    {
        TPlanet &planet = addActivePlanet();
        const Extended angleStep = planet.AngleStep;
        QTest::mousePress(Form2->Image4, Qt::LeftButton);
        while (system().TimeStep <= Proportions::ClockClipThreshold)
            Form2->Timer1->tick();
        Form2->Timer1->tick();
        QCOMPARE(Form2->Animate1->clip(), Clock1);
        QCOMPARE(Extended(planet.AngleStep), angleStep);

        QTest::mouseRelease(Form2->Image4, Qt::LeftButton);
        Form2->Timer1->tick();
        QCOMPARE(Form2->Animate1->clip(), Clock2);
        QVERIFY(Form2->Animate1->isActive());
        QCOMPARE(Extended(planet.AngleStep),
                 Extended(angleStepRule(planet.Speed, system().TimeStep, planet.Orbit)));

        // Back down below the threshold, the slow clock returns on release.
        hold(Form2->Image3, Form2->Edit1, 200);
        QCOMPARE(Form2->Animate1->clip(), Clock1);
    }

    void clockClipAtThresholdStaysSlow()
    {
        system().TimeStep = Proportions::ClockClipThreshold - Proportions::TimeStepChange;
        hold(Form2->Image4, Form2->Edit1, 1);
        QCOMPARE(system().TimeStep, Proportions::ClockClipThreshold);
        QCOMPARE(Form2->Animate1->clip(), Clock1);
    }

    // The fast clock's file is gone: reported once, and the planets still get their steps.
    void missingClockClipReportedOnce()
    {
        TPlanet &planet = addActivePlanet();
        QTemporaryDir empty;
        QVERIFY(empty.isValid());
        setCurrentDir(empty.path());
        system().TimeStep = Proportions::ClockClipThreshold;

        hold(Form2->Image4, Form2->Edit1, 1);
        for (int i = 0; i < 5; ++i)
            Form2->Timer1->tick();
        QCOMPARE(m_dialogs.errors,
                 QStringList{QStringLiteral("Cannot open file Movie\\clock2.avi.")});
        QVERIFY(!Form2->Flags.TimeStepChanged);
        QCOMPARE(Extended(planet.AngleStep),
                 Extended(angleStepRule(planet.Speed, system().TimeStep, planet.Orbit)));
        QCOMPARE(Form2->Edit1->text(), Proportions::timeStepText(system().TimeStep));
        QCOMPARE(Form2->Animate1->clip(), Clock1);
        QVERIFY(Form2->Animate1->isActive());
    }

    // A redraw without its files reports each and still shows every value.
    void redrawWithoutFiles()
    {
        QTemporaryDir empty;
        QVERIFY(empty.isValid());
        setCurrentDir(empty.path());
        system().TimeStep = Proportions::ClockClipThreshold + 1;
        system().OrbitScale = 1.0L / (1.0L / system().OrbitScale - Proportions::RangeChange);

        Form2->RedrawForm();
        QCOMPARE(m_dialogs.errors, (QStringList{"Cannot open file Movie\\clock2.avi.",
                                                "Cannot open file Images/Vdispl.bmp."}));
        QCOMPARE(Form2->Edit1->text(), Proportions::timeStepText(system().TimeStep));
        QCOMPARE(Form2->Edit3->text(), QStringLiteral("8183 км*E6"));
        QCOMPARE(Form2->RangeScale.image().size(), QSize(361, 73));
        const int x = Proportions::rangeMarkerX(system().OrbitScale);
        const QImage &scale = Form2->RangeScale.image();
        QVERIFY(scale.pixel(x - 1, 0) == scale.pixel(x, 72));
        QVERIFY(scale.pixel(x, 36) != scale.pixel(x + 1, 36));
        QCOMPARE(Form2->Image11->picture(), scale);
    }

    void radiusScaleSequence()
    {
        QCOMPARE(hold(Form2->Image5, Form2->Edit2, 10),
                 (QStringList{"20 пикселов", "15 пикселов", "10 пикселов", "5 пикселов"}));
        QCOMPARE(hold(Form2->Image2, Form2->Edit2, 30).last(), QStringLiteral("100 пикселов"));
        QCOMPARE(Form2->Edit2->text(), QStringLiteral("100 пикселов"));
        QCOMPARE(hold(Form2->Image5, Form2->Edit2, 30).last(), QStringLiteral("10 пикселов"));
        QCOMPARE(Form2->Edit2->text(), QStringLiteral("10 пикселов"));
        QVERIFY(showsButtonBitmap(Form2->Image5, TForm1::LeftArrow));
        QVERIFY(showsButtonBitmap(Form2->Image2, TForm1::RightArrow));
    }

    // Planets get their new size on release, and the paused scene is recomposed then.
    void radiusScaleFinishesOnRelease()
    {
        TPlanet &planet = addActivePlanet();
        const int radius = planet.ScreenRadius;
        const QImage scene = Form1->Scene.SceneBuffer.image().copy();
        QTest::mousePress(Form2->Image2, Qt::LeftButton);
        for (int i = 0; i < 5; ++i)
            Form2->Timer1->tick();
        QCOMPARE(planet.ScreenRadius, radius);
        QCOMPARE(Form1->Scene.SceneBuffer.image(), scene);
        QTest::mouseRelease(Form2->Image2, Qt::LeftButton);
        Form2->Timer1->tick();
        QCOMPARE(planet.ScreenRadius, screenRadiusRule(system().RadiusScale, planet.Radius));
        QCOMPARE(Form1->Scene.Sprites.cached(1).width(), 2 * planet.ScreenRadius);
        QVERIFY(Form1->Scene.SceneBuffer.image() != scene);
    }

    void visibleRangeSequence()
    {
        QStringList down;
        for (int range = 8183; range >= 83; range -= 100)
            down << QStringLiteral("%1 км*E6").arg(range);

        // Every step moves the one marker: no trace of it stays behind.
        QTest::mousePress(Form2->Image7, Qt::LeftButton);
        QStringList seen;
        for (int i = 0; i < 100; ++i) {
            Form2->Timer1->tick();
            if (seen.isEmpty() || seen.last() != Form2->Edit3->text())
                seen << Form2->Edit3->text();
            QCOMPARE(changedColumns(Form2->RangeScale.image(), m_plainScale.image()),
                     markerColumns(Proportions::rangeMarkerX(system().OrbitScale)));
        }
        QTest::mouseRelease(Form2->Image7, Qt::LeftButton);
        Form2->Timer1->tick();
        QCOMPARE(seen, down);
        QCOMPARE(Proportions::rangeMarkerX(system().OrbitScale), 39);
        QCOMPARE(changedColumns(Form2->RangeScale.image(), m_plainScale.image()),
                 (std::set<int>{38, 39}));
        QCOMPARE(Form2->Image11->picture(), Form2->RangeScale.image());

        const QStringList up = hold(Form2->Image6, Form2->Edit3, 100);
        QCOMPARE(up.size(), 82);
        QCOMPARE(up.last(), QStringLiteral("8283 км*E6"));
        QCOMPARE(changedColumns(Form2->RangeScale.image(), m_plainScale.image()),
                 std::set<int>{360});
    }

    void visibleRangeUpAtStartDoesNothing()
    {
        const Extended orbitScale = system().OrbitScale;
        const QImage scale = Form2->RangeScale.image().copy();
        hold(Form2->Image6, Form2->Edit3, 5);
        QCOMPARE(Extended(system().OrbitScale), orbitScale);
        QCOMPARE(Form2->Edit3->text(), QStringLiteral("8283 км*E6"));
        QCOMPARE(Form2->RangeScale.image(), scale);
        QVERIFY(!Form2->Flags.OrbitScaleChanged);
    }

    // Planets take the new range on release: orbit and position follow the rules then.
    void visibleRangeFinishesOnRelease()
    {
        TPlanet &planet = addActivePlanet();
        const Extended screenOrbit = planet.ScreenOrbit;
        QTest::mousePress(Form2->Image7, Qt::LeftButton);
        for (int i = 0; i < 3; ++i)
            Form2->Timer1->tick();
        QCOMPARE(Extended(planet.ScreenOrbit), screenOrbit);
        QTest::mouseRelease(Form2->Image7, Qt::LeftButton);
        Form2->Timer1->tick();
        QCOMPARE(Extended(planet.ScreenOrbit),
                 Extended(screenOrbitRule(system().OrbitScale, planet.Orbit)));
        QCOMPARE((ScreenPoint{planet.X, planet.Y}), positionRule(planet.Angle, planet.ScreenOrbit));
    }

    void angleMovesPlanetOnRelease()
    {
        TPlanet &planet = addActivePlanet();
        const Extended start = planet.Angle;
        const QImage scene = Form1->Scene.SceneBuffer.image().copy();

        QTest::mousePress(Form2->Image9, Qt::LeftButton);
        QVERIFY(showsButtonBitmap(Form2->Image9, TForm1::RightArrowPressed));
        for (int i = 0; i < 20; ++i) {
            Form2->Timer1->tick();
            QCOMPARE(Form2->Edit4->text(), Proportions::angleText(planet.Angle));
            QCOMPARE(Form1->Scene.SceneBuffer.image(), scene);
        }
        QVERIFY(qAbs(Proportions::angleDegrees(planet.Angle - start) - 20.0L) < 1e-6L);
        QCOMPARE((ScreenPoint{planet.X, planet.Y}), positionRule(planet.Angle, planet.ScreenOrbit));

        QTest::mouseRelease(Form2->Image9, Qt::LeftButton);
        QVERIFY(showsButtonBitmap(Form2->Image9, TForm1::RightArrow));
        QCOMPARE(Form1->Scene.SceneBuffer.image(), scene);
        Form2->Timer1->tick();
        QVERIFY(Form1->Scene.SceneBuffer.image() != scene);
        const int r = planet.ScreenRadius;
        const QRgb centre = Form1->Scene.Sprites.cached(system().ActivePlanet).image().pixel(r, r);
        if (centre != Magenta &&
            Form1->Scene.SceneBuffer.image().rect().contains(planet.X, planet.Y))
            QCOMPARE(Form1->Scene.SceneBuffer.image().pixel(planet.X, planet.Y), centre);

        hold(Form2->Image8, Form2->Edit4, 20);
        QVERIFY(qAbs(Proportions::angleDegrees(planet.Angle - start)) < 1e-6L);
    }

    void angleButtonsIdle_data()
    {
        QTest::addColumn<bool>("running");
        QTest::newRow("model running") << true;
        QTest::newRow("sun active") << false;
    }

    // Neither the angle nor the arrows' pictures change.
    void angleButtonsIdle()
    {
        QFETCH(bool, running);
        TPlanet &planet = addActivePlanet();
        const Extended angle = planet.Angle;
        if (running)
            Form1->Image16Click();
        else
            system().ActivePlanet = 0;
        if (running) {
            QCOMPARE(Form2->Image8->picture(), Form1->LeftArrowLocked.image());
            QCOMPARE(Form2->Image9->picture(), Form1->RightArrowLocked.image());
        }
        const QImage left = Form2->Image8->picture().copy();
        const QImage right = Form2->Image9->picture().copy();
        const QString text = Form2->Edit4->text();

        for (ImageButton *button : {Form2->Image8, Form2->Image9}) {
            QTest::mousePress(button, Qt::LeftButton);
            QCOMPARE(Form2->Image8->picture(), left);
            QCOMPARE(Form2->Image9->picture(), right);
            for (int i = 0; i < 3; ++i)
                Form2->Timer1->tick();
            QTest::mouseRelease(button, Qt::LeftButton);
            Form2->Timer1->tick();
        }
        QCOMPARE(Extended(planet.Angle), angle);
        QCOMPARE(Form2->Image8->picture(), left);
        QCOMPARE(Form2->Image9->picture(), right);
        QCOMPARE(Form2->Edit4->text(), text);
        QVERIFY(!Form2->Flags.AngleDownHeld && !Form2->Flags.AngleUpHeld);
        QVERIFY(!Form2->Flags.AngleChanged);

        // Paused again with the planet active, the arrows work.
        if (running)
            Form1->Image16Click();
        else
            system().ActivePlanet = 1;
        hold(Form2->Image9, Form2->Edit4, 1);
        QVERIFY(Extended(planet.Angle) > angle);
        QVERIFY(showsButtonBitmap(Form2->Image9, TForm1::RightArrow));
    }

    // While the model runs the other arrows still work; the planets take the new range on
    // release, and the scene is left to the frame tick.
    void scaleButtonsWorkWhileRunning()
    {
        TPlanet &planet = addActivePlanet();
        Form1->Image16Click();
        const QImage scene = Form1->Scene.SceneBuffer.image().copy();
        hold(Form2->Image7, Form2->Edit3, 3);
        QCOMPARE(Form2->Edit3->text(), QStringLiteral("7983 км*E6"));
        QCOMPARE(Extended(planet.ScreenOrbit),
                 Extended(screenOrbitRule(system().OrbitScale, planet.Orbit)));
        QCOMPARE(Form1->Scene.SceneBuffer.image(), scene);
        hold(Form2->Image3, Form2->Edit1, 1);
        QCOMPARE(Form2->Edit1->text(), QStringLiteral("0.204 лет"));
    }

    // The arrows ignore which mouse button is used; the release always ends the hold.
    void anyMouseButtonHolds()
    {
        hold(Form2->Image3, Form2->Edit1, 1, Qt::RightButton);
        QCOMPARE(system().TimeStep, 8000000 - Proportions::TimeStepChange);
        QVERIFY(!Form2->Flags.TimeDownHeld);
        Form2->Timer1->tick();
        QCOMPARE(system().TimeStep, 8000000 - Proportions::TimeStepChange);
    }

    void showingSaysNoAngleForTheSun()
    {
        Form2->show();
        QCOMPARE(Form2->Edit4->text(), QStringLiteral("угла нету"));
        Form2->RedrawForm();
        QCOMPARE(Form2->Edit4->text(), QStringLiteral("угла нет"));
        Form2->hide();

        const TPlanet &planet = addActivePlanet();
        Form2->show();
        QCOMPARE(Form2->Edit4->text(), Proportions::angleText(planet.Angle));
    }

    // A running frame tick writes the active planet's angle, in degrees, into the angle field
    // while this window is shown; for the sun, or with the window hidden, the field keeps
    // whatever it held.
    void frameTickWritesTheActiveAngle_data()
    {
        QTest::addColumn<bool>("planetActive");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("text"); // empty: the field keeps its text
        QTest::newRow("planet, shown") << true << true << "85.94";
        QTest::newRow("sun, shown") << false << true << QString();
        QTest::newRow("planet, hidden") << true << false << QString();
    }

    void frameTickWritesTheActiveAngle()
    {
        QFETCH(bool, planetActive);
        QFETCH(bool, shown);
        QFETCH(QString, text);
        TPlanet &planet = addActivePlanet();
        planet.Angle = 1.5L;
        planet.AngleStep = 0.0L; // the angle the tick leaves is 1.5 rad
        if (!planetActive)
            system().ActivePlanet = 0;
        if (shown)
            Form2->show();
        const QString kept = QStringLiteral("kept");
        Form2->Edit4->setText(kept);
        system().Paused = false;
        Form1->Timer1Timer();
        QCOMPARE(Form2->Edit4->text(), text.isEmpty() ? kept : text);
        // Paused, the tick does nothing at all.
        system().Paused = true;
        Form2->Edit4->setText(kept);
        Form1->Timer1Timer();
        QCOMPARE(Form2->Edit4->text(), kept);
        Form2->hide();
    }

    // The panel writes the active planet's angle into this window's field, shown or not.
    void panelWritesTheAngle_data()
    {
        QTest::addColumn<Extended>("angle");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0.0L << "0.00";
        QTest::newRow("pi/2") << Pi / 2 << "90.00";
        QTest::newRow("1.5 rad") << 1.5L << "85.94";
        QTest::newRow("0.001 rad") << 0.001L << "0.06";
        QTest::newRow("-1 degree") << -Pi / 180 << "-1.00";
    }

    void panelWritesTheAngle()
    {
        QFETCH(Extended, angle);
        QFETCH(QString, text);
        TPlanet &planet = addActivePlanet();
        planet.Angle = angle;
        Form2->Edit4->setText(QStringLiteral("kept"));
        Form1->FillPanel();
        QCOMPARE(Form2->Edit4->text(), text);
        system().ActivePlanet = 0;
        Form1->FillPanel();
        QCOMPARE(Form2->Edit4->text(), QStringLiteral("угла нету"));
    }

    // The main window's proportions button shows and hides the window; closing the window
    // itself puts the button back to its hidden-window picture.
    void closingResetsProportionsButton()
    {
        Form1->Image15Click();
        QVERIFY(Form2->isVisible());
        QVERIFY(showsButtonBitmap(Form1->Image15, TForm1::ClockShown));
        QVERIFY(Form2->close());
        QVERIFY(!Form2->isVisible());
        QVERIFY(showsButtonBitmap(Form1->Image15, TForm1::ClockHidden));
        QVERIFY(!Application::isTerminated());
        Form1->Image15Click();
        QVERIFY(Form2->isVisible());
    }

    // A new system runs the creation handler again: the window shows the reset scales, with
    // one marker, and every hold ends while a finished group's work still runs.
    void recreateAfterNewSystem()
    {
        hold(Form2->Image7, Form2->Edit3, 10);
        hold(Form2->Image4, Form2->Edit1, 100);
        QTest::mousePress(Form2->Image5, Qt::LeftButton);
        Form2->Timer1->tick();

        addActivePlanet();
        Form2->show();
        Form1->Restart();
        QVERIFY(!Form2->Flags.RadiusScaleDownHeld);
        QVERIFY(Form2->Flags.RadiusScaleChanged);
        QCOMPARE(Form2->Edit1->text(), QStringLiteral("0.254 лет"));
        QCOMPARE(Form2->Edit2->text(), QStringLiteral("25 пикселов"));
        QCOMPARE(Form2->Edit3->text(), QStringLiteral("8283 км*E6"));
        QCOMPARE(Form2->Edit4->text(), QStringLiteral("угла нет"));
        QCOMPARE(Form2->Animate1->clip(), Clock1);
        QCOMPARE(changedColumns(Form2->RangeScale.image(), m_plainScale.image()),
                 std::set<int>{360});
        Form2->Timer1->tick();
        QVERIFY(!Form2->Flags.RadiusScaleChanged);
        QCOMPARE(double(system().RadiusScale), 0.25);
    }
};

QTEST_MAIN(TestProportions)
#include "tst_proportions.moc"
