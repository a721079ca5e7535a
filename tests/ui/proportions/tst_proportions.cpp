/*
 * Works the Proportions window by mouse presses on its arrows and timer ticks fired by hand, then
 * checks its fields, its pictures and the model behind them. A press starts a hold, ticks during
 * the hold change a value and its text, and the first tick after the release does the finishing
 * work, such as giving planets their new size, range or step. init() builds a fresh main window
 * and a Proportions window on the same system for each test, so a change made through one is seen
 * by the other. The current directory and the dialogs instance belong to the whole process:
 * pictures and clips are found by relative path, and some tests enter an empty folder to make them
 * missing.
 */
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
#include "../uifixture.h"
#include "ui/main/mainwindow.h"
#include "ui/proportions/proportionswindow.h"

#include <QDir>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <set>

namespace
{

// The slow clock, shown while the time step is at or below Proportions::ClockClipThreshold; the
// fast one takes over above it.
const QString Clock1 = QStringLiteral("Movie\\clock1.avi");
const QString Clock2 = QStringLiteral("Movie\\clock2.avi");

// The columns where a picture differs from another of the same size.
std::set<int> changedColumns(const QImage &a, const QImage &b)
{
    // A column counts once however many of its rows differ. The second picture is read at the
    // first one's coordinates, so it must not be smaller.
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
    // For x = 39 these are columns 38 and 39. For x = 361 only 360 is left, because column 361
    // lies past the end of the scale.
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
    std::unique_ptr<MainWindow> m_main;
    // Built on the system that m_main owns, so it is created after m_main and destroyed before it.
    std::unique_ptr<ProportionsWindow> m_window;
    // Takes the place of real message boxes for the whole run and records their texts, so an error
    // neither blocks a test nor goes unnoticed.
    ScriptedDialogs m_dialogs;
    // The scale without a marker, loaded once. Comparing the window's scale with it leaves just
    // the columns that the marker covers.
    Bitmap m_plainScale;

    // The state both windows work on. Tests also write to it directly to reach a starting point
    // without many ticks.
    SystemState &system() { return m_main->system().state(); }
    const ArrowPictures &arrows() { return m_main->system().arrows(); }

    // The controls by role.
    ImageButton *button(const char *role) { return fixtures::child<ImageButton>(*m_window, role); }
    Edit *field(const char *role) { return fixtures::child<Edit>(*m_window, role); }
    ClipPlayer *clock() { return fixtures::child<ClipPlayer>(*m_window, "clock"); }
    // Ticked by hand, so that a hold lasts an exact number of steps and not a span of time.
    Timer *heldTimer() { return fixtures::child<Timer>(*m_window, "heldTimer"); }
    // Belongs to the main window and moves the running model; it is separate from the timer that
    // serves the arrows.
    Timer *frameTimer() { return fixtures::child<Timer>(*m_main, "frameTimer"); }
    ImageButton *mainButton(const char *role)
    {
        return fixtures::child<ImageButton>(*m_main, role);
    }

    // Presses an arrow, lets the window's timer tick while it is held, releases it and
    // ticks once more. Returns the field's texts in the order they appeared while held.
    QStringList hold(ImageButton *button, Edit *field, int ticks,
                     Qt::MouseButton mouse = Qt::LeftButton)
    {
        QStringList seen;
        QTest::mousePress(button, mouse);
        for (int i = 0; i < ticks; ++i) {
            heldTimer()->tick();
            // Only a text that differs from the last one is added, so ticks at a limit add nothing
            // and the list has one entry for each visible step.
            if (seen.isEmpty() || seen.last() != field->text())
                seen << field->text();
        }
        QTest::mouseRelease(button, mouse);
        // The finishing work waits for this tick. Without it the planets and the clock's clip
        // would still be as before the hold.
        heldTimer()->tick();
        return seen;
    }

    // Adds a planet straight to the model, without the question the main window asks, and makes it
    // the active one. The scene is composed and marked here, so that a test can copy it and later
    // tell whether something drew it anew.
    TPlanet &addActivePlanet()
    {
        TPlanet *planet = AppendNewPlanet(system());
        // Planets are numbered from 1 and 0 stands for the sun, so the count is also the newest
        // planet's number.
        system().ActivePlanet = system().PlanetCount;
        composeScene(m_main->system().scene(), system());
        m_main->system().mark(system().ActivePlanet);
        return *planet;
    }

    static bool showsPicture(const ImageButton *button, const Bitmap &picture)
    {
        // QImage compares sizes and pixels, so an equal copy of the picture passes too.
        return button->picture() == picture.image();
    }

private slots:
    void initTestCase()
    {
        // A skip in initTestCase() skips the whole class, since without the pictures no window
        // could be checked.
        if (!QDir(QStringLiteral(ORBIVEX_START_DIR "/Images")).exists())
            QSKIP("The start directory holds no Images folder");
        setCurrentDir(QStringLiteral(ORBIVEX_START_DIR));
        // The expected texts are written with a point, whatever separator the machine's settings
        // use.
        setDecimalSeparator(QLatin1Char('.'));
        UserDialogs::setInstance(&m_dialogs);
        // A relative path, so it has to come after the change of directory.
        m_plainScale.loadFromFile(QStringLiteral("Images/Vdispl.bmp"));
    }

    // The instance is a member of this test object, so the global pointer to it must be gone
    // before the object is.
    void cleanupTestCase() { UserDialogs::setInstance(nullptr); }

    // The order matters: the Proportions window needs the main window's system, and the main
    // window must then be told of it, because its button, its panel and its frame tick all act on
    // that window.
    void init()
    {
        setCurrentDir(QStringLiteral(ORBIVEX_START_DIR));
        m_main = std::make_unique<MainWindow>();
        m_main->create();
        m_window = std::make_unique<ProportionsWindow>(m_main->system());
        m_window->create();
        m_main->setProportionsWindow(m_window.get());
        // The record is shared by all tests. Cleared last, it holds only errors raised after both
        // windows were built.
        m_dialogs.errors.clear();
    }

    void cleanup()
    {
        // The window goes first, as it works on the system inside the main window.
        m_window.reset();
        m_main.reset();
        // Leaves the temporary folder a test may have entered, also when that test stopped early
        // at a failed check.
        setCurrentDir(QStringLiteral(ORBIVEX_START_DIR));
    }

    void layout()
    {
        QCOMPARE(m_window->caption(), QStringLiteral("Proportions"));
        QCOMPARE(m_window->size(), QSize(243, 411));
        QCOMPARE(m_window->frameStyle(), Form::FrameStyle::Dialog);
        QVERIFY(m_window->stayOnTop());
        QCOMPARE(m_window->color(), Green);
        QVERIFY(!m_window->isVisible());
        QCOMPARE(heldTimer()->interval(), 50);
        // The timer runs from creation on, even while the window is hidden; with nothing held and
        // nothing changed a tick has no work.
        QVERIFY(heldTimer()->isEnabled());
        for (ImageButton *arrow : {button(ProportionsButton::TimeStepDown), button(ProportionsButton::TimeStepUp), button(ProportionsButton::PlanetSizeDown), button(ProportionsButton::PlanetSizeUp),
                                   button(ProportionsButton::RangeDown), button(ProportionsButton::RangeUp), button(ProportionsButton::AngleDown), button(ProportionsButton::AngleUp)}) {
            QCOMPARE(arrow->size(), QSize(35, 20));
            QVERIFY(!arrow->accessibleName().isEmpty());
        }
        for (Edit *field : {field("timeStep"), field("planetSize"), field("range"), field("angle")}) {
            QVERIFY(field->isReadOnly());
            QVERIFY(!field->hasFrame());
            // The fields show Russian units, so their font must have Cyrillic letters.
            QVERIFY(QFontMetrics(field->font()).inFont(QChar(0x043B))); // л
            // A line of text taller than the field would be cut off.
            QVERIFY(QFontMetrics(field->font()).height() <= field->height());
        }
    }

    void initialDisplay()
    {
        // These texts come from create() alone, as the window has not been shown yet. The angle's
        // wording depends on that: showing the window writes a slightly different one.
        QCOMPARE(field("timeStep")->text(), QStringLiteral("0.254 лет"));
        QCOMPARE(field("planetSize")->text(), QStringLiteral("25 пикселов"));
        QCOMPARE(field("range")->text(), QStringLiteral("8283 км*E6"));
        QCOMPARE(field("angle")->text(), QStringLiteral("угла нет"));
        QCOMPARE(clock()->clip(), Clock1);
        QVERIFY(clock()->isActive());
        QVERIFY(m_dialogs.errors.isEmpty());

        // The marker at x = 361 leaves only the scale's last column changed.
        QCOMPARE(changedColumns(m_window->rangeScale().image(), m_plainScale.image()),
                 std::set<int>{360});
        // The button must show the picture the window has drawn, marker included, and not the
        // plain file.
        QCOMPARE(button("rangeScale")->picture(), m_window->rangeScale().image());
        QCOMPARE(button("preview")->picture(), m_window->preview().image());
    }

    void radiusPreview_data()
    {
        QTest::addColumn<double>("radiusScale");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        // The square runs from 22 - r up to, but not including, 22 + r, with r = Round(22 *
        // radiusScale). So 0.25 gives 5.5, rounded to 6, and 16 to 28; 1.0 gives 0 to 44; 0.05
        // gives 1.1, rounded to 1, and 21 to 23.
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
        // The scale was set directly, with no arrow involved, so the window has to be told to draw
        // itself again.
        m_window->redraw();

        const QImage &earth = m_main->system().scene().Types.forType(PlanetTypes::Earth)->image();
        const QImage &preview = m_window->preview().image();
        QCOMPARE(preview.size(), QSize(45, 45));
        const int side = right - left;
        for (int y = 0; y < 45; ++y) {
            for (int x = 0; x < 45; ++x) {
                // Column 44 and row 44 stay black even at the largest scale, because the right
                // bound is exclusive.
                QRgb expected = Black;
                if (x >= left && x < right && y >= left && y < right) {
                    // The source pixel under the destination pixel's centre.
                    const int sx = (2 * (x - left) + 1) * 50 / (2 * side);
                    // Whole-number form of (y - top + 0.5) * 50 / side, rounded down, for a source
                    // 50 pixels high. With a side of 12 the first row reads source row 50 / 24 = 2
                    // and the last one 1150 / 24 = 47.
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
        // Both limits are reached in equal steps of 1577880 from the starting 8000000: 5 steps
        // down give 110600 and 195 steps up give 315686600. The 10 and 200 ticks therefore run
        // past the limit and show that the value stays there.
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
        ImageButton *arrow =
            up ? button(ProportionsButton::TimeStepUp) : button(ProportionsButton::TimeStepDown);
        // The arrows that raise a value use the right-pointing pictures, those that lower it the
        // left-pointing ones.
        const Bitmap &pressed = up ? arrows().rightPressed : arrows().leftPressed;
        const Bitmap &released = up ? arrows().right : arrows().left;

        QTest::mousePress(arrow, Qt::LeftButton);
        QVERIFY(showsPicture(arrow, pressed));
        for (int i = 0; i < ticks; ++i)
            heldTimer()->tick();
        QCOMPARE(field("timeStep")->text(), text);
        QCOMPARE(system().TimeStep, timeStep);
        QTest::mouseRelease(arrow, Qt::LeftButton);
        QVERIFY(showsPicture(arrow, released));
        // This tick does the finishing work: it clears the changed flag and must not take one more
        // step.
        heldTimer()->tick();
        QCOMPARE(system().TimeStep, timeStep);
        QVERIFY(!m_window->flags().TimeStepChanged);
    }

    void clockClipSwitchesOnRelease()
    {
        TPlanet &planet = addActivePlanet();
        const Extended angleStep = planet.AngleStep;
        QTest::mousePress(button(ProportionsButton::TimeStepUp), Qt::LeftButton);
        // Ends with the time step just above the threshold, where the fast clock is due but must
        // not appear yet.
        while (system().TimeStep <= Proportions::ClockClipThreshold)
            heldTimer()->tick();
        // One more held tick past the threshold, to show that clip and angle step wait for the
        // release, not merely for the next tick.
        heldTimer()->tick();
        QCOMPARE(clock()->clip(), Clock1);
        QCOMPARE(Extended(planet.AngleStep), angleStep);

        QTest::mouseRelease(button(ProportionsButton::TimeStepUp), Qt::LeftButton);
        heldTimer()->tick();
        QCOMPARE(clock()->clip(), Clock2);
        QVERIFY(clock()->isActive());
        QCOMPARE(Extended(planet.AngleStep),
                 Extended(angleStepRule(planet.Speed, system().TimeStep, planet.Orbit)));

        // Back down below the threshold, the slow clock returns on release.
        hold(button(ProportionsButton::TimeStepDown), field("timeStep"), 200);
        QCOMPARE(clock()->clip(), Clock1);
    }

    void clockClipAtThresholdStaysSlow()
    {
        // One step below the threshold, so that a single tick lands exactly on it. The switch
        // needs a value above the threshold, not one equal to it.
        system().TimeStep = Proportions::ClockClipThreshold - Proportions::TimeStepChange;
        hold(button(ProportionsButton::TimeStepUp), field("timeStep"), 1);
        QCOMPARE(system().TimeStep, Proportions::ClockClipThreshold);
        QCOMPARE(clock()->clip(), Clock1);
    }

    // The fast clock's file is gone: reported once, and the planets still get their steps.
    void missingClockClipReportedOnce()
    {
        TPlanet &planet = addActivePlanet();
        QTemporaryDir empty;
        QVERIFY(empty.isValid());
        // Entered only after both windows were built, so their own files loaded and only the fast
        // clock will be missing.
        setCurrentDir(empty.path());
        system().TimeStep = Proportions::ClockClipThreshold;

        // One step leads past the threshold, and the tick after the release, which hold()
        // includes, then tries to open the clip.
        hold(button(ProportionsButton::TimeStepUp), field("timeStep"), 1);
        // If the failure left the changed flag set, each of these ticks would try the file again
        // and report it again.
        for (int i = 0; i < 5; ++i)
            heldTimer()->tick();
        QCOMPARE(m_dialogs.errors,
                 QStringList{QStringLiteral("Cannot open file Movie\\clock2.avi.")});
        QVERIFY(!m_window->flags().TimeStepChanged);
        QCOMPARE(Extended(planet.AngleStep),
                 Extended(angleStepRule(planet.Speed, system().TimeStep, planet.Orbit)));
        QCOMPARE(field("timeStep")->text(), Proportions::timeStepText(system().TimeStep));
        // The clip that could not be opened does not displace the old one, which goes on playing.
        QCOMPARE(clock()->clip(), Clock1);
        QVERIFY(clock()->isActive());
    }

    // A tick that fails while arrows are held (here the fast clock's file is gone when the
    // time step, let go, switches clips) shows its error box, which takes the mouse's
    // release: every arrow of the window is let go and shows its released picture, and the
    // next ticks change nothing.
    void aFailingTickLetsGoOfEveryArrow()
    {
        TPlanet &planet = addActivePlanet();
        QTemporaryDir empty;
        QVERIFY(empty.isValid());
        setCurrentDir(empty.path());
        system().TimeStep = Proportions::ClockClipThreshold;

        QTest::mousePress(button(ProportionsButton::TimeStepUp), Qt::LeftButton);
        heldTimer()->tick();
        // No tick follows this release yet, so the finishing work, and with it the failing clip,
        // is still to come when the next arrows are pressed.
        QTest::mouseRelease(button(ProportionsButton::TimeStepUp), Qt::LeftButton);
        // The events go straight to the widgets, so two arrows can be held at once, which makes it
        // possible to see that both are let go.
        QTest::mousePress(button(ProportionsButton::AngleUp), Qt::LeftButton);
        QTest::mousePress(button(ProportionsButton::RangeDown), Qt::LeftButton);
        QVERIFY(m_window->flags().AngleUpHeld && m_window->flags().OrbitScaleDownHeld);
        // The failing tick: it finishes the time step, cannot open the fast clock and reports that
        // while both arrows are held.
        heldTimer()->tick();
        QCOMPARE(m_dialogs.errors,
                 QStringList{QStringLiteral("Cannot open file Movie\\clock2.avi.")});

        // A reference to the window's own flags, so it shows their state after the failing tick.
        // The arrows were never released by the mouse, and the tick alone has ended the holds.
        const ProportionFlags &flags = m_window->flags();
        QVERIFY(!flags.TimeDownHeld && !flags.TimeUpHeld && !flags.RadiusScaleDownHeld &&
                !flags.RadiusScaleUpHeld && !flags.OrbitScaleDownHeld && !flags.OrbitScaleUpHeld &&
                !flags.AngleDownHeld && !flags.AngleUpHeld);
        QVERIFY(showsPicture(button(ProportionsButton::AngleUp), arrows().right));
        QVERIFY(showsPicture(button(ProportionsButton::RangeDown), arrows().left));

        // The range group, let go, finishes on the next tick; then nothing moves.
        heldTimer()->tick();
        // Taken after the finishing tick, so that any later difference can only come from a hold
        // that is still alive.
        const Extended angle = planet.Angle;
        const Extended range = system().OrbitScale;
        const int timeStep = system().TimeStep;
        for (int i = 0; i < 5; ++i)
            heldTimer()->tick();
        QCOMPARE(Extended(planet.Angle), angle);
        QCOMPARE(Extended(system().OrbitScale), range);
        QCOMPARE(system().TimeStep, timeStep);
        QCOMPARE(m_dialogs.errors.size(), 1);
    }

    // A redraw without its files reports each and still shows every value.
    void redrawWithoutFiles()
    {
        QTemporaryDir empty;
        QVERIFY(empty.isValid());
        setCurrentDir(empty.path());
        // The lowest whole value that calls for the fast clock, whose file is missing here.
        system().TimeStep = Proportions::ClockClipThreshold + 1;
        // The scale is the reciprocal of the visible range, so a range step is taken on the
        // inverted value and inverted back. This is one step down, from 8283 to 8183.
        system().OrbitScale = 1.0L / (1.0L / system().OrbitScale - Proportions::RangeChange);

        m_window->redraw();
        // The clip is tried before the scale's picture, and its failure does not stop the rest of
        // the redraw.
        QCOMPARE(m_dialogs.errors, (QStringList{"Cannot open file Movie\\clock2.avi.",
                                                "Cannot open file Images/Vdispl.bmp."}));
        QCOMPARE(field("timeStep")->text(), Proportions::timeStepText(system().TimeStep));
        QCOMPARE(field("range")->text(), QStringLiteral("8183 км*E6"));
        // Without its picture the scale still has its full size, so the marker can be drawn on it.
        QCOMPARE(m_window->rangeScale().image().size(), QSize(361, 73));
        const int x = Proportions::rangeMarkerX(system().OrbitScale);
        const QImage &scale = m_window->rangeScale().image();
        // The marker covers columns x - 1 and x from top to bottom: its opposite corners have the
        // same colour, and column x + 1 beside it has another.
        QVERIFY(scale.pixel(x - 1, 0) == scale.pixel(x, 72));
        QVERIFY(scale.pixel(x, 36) != scale.pixel(x + 1, 36));
        QCOMPARE(button("rangeScale")->picture(), scale);
    }

    void radiusScaleSequence()
    {
        // Ten ticks give only four texts, since the value stops at 5 and hold() leaves out
        // repeats.
        QCOMPARE(hold(button(ProportionsButton::PlanetSizeDown), field("planetSize"), 10),
                 (QStringList{"20 пикселов", "15 пикселов", "10 пикселов", "5 пикселов"}));
        QCOMPARE(hold(button(ProportionsButton::PlanetSizeUp), field("planetSize"), 30).last(), QStringLiteral("100 пикселов"));
        QCOMPARE(field("planetSize")->text(), QStringLiteral("100 пикселов"));
        // The way down from 100 ends at 10, although the one from 25 above ended at 5; the test
        // holds the window to both.
        QCOMPARE(hold(button(ProportionsButton::PlanetSizeDown), field("planetSize"), 30).last(), QStringLiteral("10 пикселов"));
        QCOMPARE(field("planetSize")->text(), QStringLiteral("10 пикселов"));
        QVERIFY(showsPicture(button(ProportionsButton::PlanetSizeDown), arrows().left));
        QVERIFY(showsPicture(button(ProportionsButton::PlanetSizeUp), arrows().right));
    }

    // Planets get their new size on release, and the paused scene is recomposed then.
    void radiusScaleFinishesOnRelease()
    {
        TPlanet &planet = addActivePlanet();
        const int radius = planet.ScreenRadius;
        // A deep copy, so that later drawing into the scene buffer cannot reach the picture it is
        // compared with.
        const QImage scene = m_main->system().scene().SceneBuffer.image().copy();
        QTest::mousePress(button(ProportionsButton::PlanetSizeUp), Qt::LeftButton);
        for (int i = 0; i < 5; ++i)
            heldTimer()->tick();
        // While the arrow is held only the scale and its text change; the planet and the scene
        // keep their old size.
        QCOMPARE(planet.ScreenRadius, radius);
        QCOMPARE(m_main->system().scene().SceneBuffer.image(), scene);
        QTest::mouseRelease(button(ProportionsButton::PlanetSizeUp), Qt::LeftButton);
        heldTimer()->tick();
        QCOMPARE(planet.ScreenRadius, screenRadiusRule(system().RadiusScale, planet.Radius));
        // A planet's sprite is a square twice its radius wide, so the width shows that it was made
        // anew for the new size.
        QCOMPARE(m_main->system().scene().Sprites.cached(1).width(), 2 * planet.ScreenRadius);
        QVERIFY(m_main->system().scene().SceneBuffer.image() != scene);
    }

    void visibleRangeSequence()
    {
        QStringList down;
        // From 8183 down to 83 in steps of 100 makes 82 texts. The 100 ticks below go past that,
        // so the last 18 must change nothing.
        for (int range = 8183; range >= 83; range -= 100)
            down << QStringLiteral("%1 км*E6").arg(range);

        // Every step moves the one marker: no trace of it stays behind.
        QTest::mousePress(button(ProportionsButton::RangeDown), Qt::LeftButton);
        QStringList seen;
        for (int i = 0; i < 100; ++i) {
            heldTimer()->tick();
            if (seen.isEmpty() || seen.last() != field("range")->text())
                seen << field("range")->text();
            // Checked on each tick and not just at the end, because a marker left behind by one
            // step could be covered by a later one.
            QCOMPARE(changedColumns(m_window->rangeScale().image(), m_plainScale.image()),
                     markerColumns(Proportions::rangeMarkerX(system().OrbitScale)));
        }
        QTest::mouseRelease(button(ProportionsButton::RangeDown), Qt::LeftButton);
        heldTimer()->tick();
        QCOMPARE(seen, down);
        QCOMPARE(Proportions::rangeMarkerX(system().OrbitScale), 39);
        QCOMPARE(changedColumns(m_window->rangeScale().image(), m_plainScale.image()),
                 (std::set<int>{38, 39}));
        QCOMPARE(button("rangeScale")->picture(), m_window->rangeScale().image());

        const QStringList up = hold(button(ProportionsButton::RangeUp), field("range"), 100);
        // The way back has the same 82 steps, from 183 up to 8283, which is again the upper limit.
        QCOMPARE(up.size(), 82);
        QCOMPARE(up.last(), QStringLiteral("8283 км*E6"));
        QCOMPARE(changedColumns(m_window->rangeScale().image(), m_plainScale.image()),
                 std::set<int>{360});
    }

    void visibleRangeUpAtStartDoesNothing()
    {
        // A new system starts at the largest range, so the arrow has nowhere to go.
        const Extended orbitScale = system().OrbitScale;
        const QImage scale = m_window->rangeScale().image().copy();
        hold(button(ProportionsButton::RangeUp), field("range"), 5);
        QCOMPARE(Extended(system().OrbitScale), orbitScale);
        QCOMPARE(field("range")->text(), QStringLiteral("8283 км*E6"));
        QCOMPARE(m_window->rangeScale().image(), scale);
        // A tick that changes nothing must not set the flag either, or the release would set off
        // the finishing work for all planets.
        QVERIFY(!m_window->flags().OrbitScaleChanged);
    }

    // Planets take the new range on release: orbit and position follow the rules then.
    void visibleRangeFinishesOnRelease()
    {
        TPlanet &planet = addActivePlanet();
        const Extended screenOrbit = planet.ScreenOrbit;
        QTest::mousePress(button(ProportionsButton::RangeDown), Qt::LeftButton);
        for (int i = 0; i < 3; ++i)
            heldTimer()->tick();
        // Three held ticks have changed the range, yet the planet still keeps its old orbit on the
        // screen.
        QCOMPARE(Extended(planet.ScreenOrbit), screenOrbit);
        QTest::mouseRelease(button(ProportionsButton::RangeDown), Qt::LeftButton);
        heldTimer()->tick();
        QCOMPARE(Extended(planet.ScreenOrbit),
                 Extended(screenOrbitRule(system().OrbitScale, planet.Orbit)));
        // The position is worked out from the new screen orbit, so the orbit has to be updated
        // before it.
        QCOMPARE((ScreenPoint{planet.X, planet.Y}), positionRule(planet.Angle, planet.ScreenOrbit));
    }

    void angleMovesPlanetOnRelease()
    {
        TPlanet &planet = addActivePlanet();
        const Extended start = planet.Angle;
        const QImage scene = m_main->system().scene().SceneBuffer.image().copy();

        QTest::mousePress(button(ProportionsButton::AngleUp), Qt::LeftButton);
        QVERIFY(showsPicture(button(ProportionsButton::AngleUp), arrows().rightPressed));
        for (int i = 0; i < 20; ++i) {
            heldTimer()->tick();
            QCOMPARE(field("angle")->text(), Proportions::angleText(planet.Angle));
            // The angle and its text follow each tick, but the scene is not composed until the
            // hold is over.
            QCOMPARE(m_main->system().scene().SceneBuffer.image(), scene);
        }
        // Each tick turns the planet by one degree. The angle is kept in radians, so 20 added
        // steps match 20 degrees only within a small tolerance.
        QVERIFY(qAbs(Proportions::angleDegrees(planet.Angle - start) - 20.0L) < 1e-6L);
        // Unlike size and range, the planet's coordinates follow the angle during the hold; only
        // the drawing waits.
        QCOMPARE((ScreenPoint{planet.X, planet.Y}), positionRule(planet.Angle, planet.ScreenOrbit));

        QTest::mouseRelease(button(ProportionsButton::AngleUp), Qt::LeftButton);
        QVERIFY(showsPicture(button(ProportionsButton::AngleUp), arrows().right));
        // The release by itself draws nothing; the tick after it does.
        QCOMPARE(m_main->system().scene().SceneBuffer.image(), scene);
        heldTimer()->tick();
        QVERIFY(m_main->system().scene().SceneBuffer.image() != scene);
        const int r = planet.ScreenRadius;
        // The sprite is twice the radius wide, so pixel r, r is its centre and falls on the
        // planet's X, Y in the scene.
        const QRgb centre = m_main->system().scene().Sprites.cached(system().ActivePlanet).image().pixel(r, r);
        // Magenta is the transparent colour, so such a centre would show whatever lies behind it,
        // and a planet outside the scene has no pixel to read. In both cases the comparison is
        // left out.
        if (centre != Magenta &&
            m_main->system().scene().SceneBuffer.image().rect().contains(planet.X, planet.Y))
            QCOMPARE(m_main->system().scene().SceneBuffer.image().pixel(planet.X, planet.Y), centre);

        hold(button(ProportionsButton::AngleDown), field("angle"), 20);
        // Twenty ticks down undo the twenty up, again within the rounding of the added steps.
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
            mainButton(MainButton::Pause)->click();
        else
            system().ActivePlanet = 0;
        // Only the running model changes the arrows to their locked pictures. With the sun active
        // they keep the pictures they had, so there is no fixed picture to compare with.
        if (running) {
            QCOMPARE(button(ProportionsButton::AngleDown)->picture(), arrows().leftLocked.image());
            QCOMPARE(button(ProportionsButton::AngleUp)->picture(), arrows().rightLocked.image());
        }
        // The pictures before any press, whichever case this is; the presses below must leave both
        // arrows looking like this.
        const QImage left = button(ProportionsButton::AngleDown)->picture().copy();
        const QImage right = button(ProportionsButton::AngleUp)->picture().copy();
        const QString text = field("angle")->text();

        for (ImageButton *arrow :
             {button(ProportionsButton::AngleDown), button(ProportionsButton::AngleUp)}) {
            QTest::mousePress(arrow, Qt::LeftButton);
            // Looked at while the mouse is down, when a working arrow would show its pressed
            // picture.
            QCOMPARE(button(ProportionsButton::AngleDown)->picture(), left);
            QCOMPARE(button(ProportionsButton::AngleUp)->picture(), right);
            for (int i = 0; i < 3; ++i)
                heldTimer()->tick();
            QTest::mouseRelease(arrow, Qt::LeftButton);
            heldTimer()->tick();
        }
        QCOMPARE(Extended(planet.Angle), angle);
        QCOMPARE(button(ProportionsButton::AngleDown)->picture(), left);
        QCOMPARE(button(ProportionsButton::AngleUp)->picture(), right);
        QCOMPARE(field("angle")->text(), text);
        QVERIFY(!m_window->flags().AngleDownHeld && !m_window->flags().AngleUpHeld);
        QVERIFY(!m_window->flags().AngleChanged);

        // Paused again with the planet active, the arrows work.
        if (running)
            mainButton(MainButton::Pause)->click();
        else
            system().ActivePlanet = 1;
        // One tick is enough to move the angle, and the picture is back to the released one
        // because hold() also lets go.
        hold(button(ProportionsButton::AngleUp), field("angle"), 1);
        QVERIFY(Extended(planet.Angle) > angle);
        QVERIFY(showsPicture(button(ProportionsButton::AngleUp), arrows().right));
    }

    // While the model runs the other arrows still work; the planets take the new range on
    // release, and the scene is left to the frame tick.
    void scaleButtonsWorkWhileRunning()
    {
        TPlanet &planet = addActivePlanet();
        mainButton(MainButton::Pause)->click();
        const QImage scene = m_main->system().scene().SceneBuffer.image().copy();
        hold(button(ProportionsButton::RangeDown), field("range"), 3);
        // Three steps of 100 down from 8283.
        QCOMPARE(field("range")->text(), QStringLiteral("7983 км*E6"));
        QCOMPARE(Extended(planet.ScreenOrbit),
                 Extended(screenOrbitRule(system().OrbitScale, planet.Orbit)));
        // The frame timer has not been ticked, so a changed scene could only come from the
        // Proportions window, which must not draw while the model runs.
        QCOMPARE(m_main->system().scene().SceneBuffer.image(), scene);
        hold(button(ProportionsButton::TimeStepDown), field("timeStep"), 1);
        QCOMPARE(field("timeStep")->text(), QStringLiteral("0.204 лет"));
    }

    // The arrows ignore which mouse button is used; the release always ends the hold.
    void anyMouseButtonHolds()
    {
        hold(button(ProportionsButton::TimeStepDown), field("timeStep"), 1, Qt::RightButton);
        QCOMPARE(system().TimeStep, 8000000 - Proportions::TimeStepChange);
        QVERIFY(!m_window->flags().TimeDownHeld);
        // One more tick after the release: a hold that had outlived it would take a second step
        // here.
        heldTimer()->tick();
        QCOMPARE(system().TimeStep, 8000000 - Proportions::TimeStepChange);
    }

    void showingSaysNoAngleForTheSun()
    {
        m_window->show();
        // Two wordings exist for the sun: showing the window writes this one, while redraw()
        // writes the shorter one checked next.
        QCOMPARE(field("angle")->text(), QStringLiteral("угла нету"));
        m_window->redraw();
        QCOMPARE(field("angle")->text(), QStringLiteral("угла нет"));
        m_window->hide();

        const TPlanet &planet = addActivePlanet();
        m_window->show();
        QCOMPARE(field("angle")->text(), Proportions::angleText(planet.Angle));
    }

    // A running frame tick writes the active planet's angle, in degrees, into the angle field
    // while this window is shown; for the sun, or with the window hidden, the field keeps
    // whatever it held.
    void frameTickWritesTheActiveAngle_data()
    {
        QTest::addColumn<bool>("planetActive");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("text"); // empty: the field keeps its text
        // 1.5 radians are 1.5 * 180 / pi = 85.94 degrees.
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
            m_window->show();
        // A text no angle could give, so any write to the field shows.
        const QString kept = QStringLiteral("kept");
        field("angle")->setText(kept);
        // Set directly and not by the pause button, so that nothing but the frame tick can touch
        // the field.
        system().Paused = false;
        frameTimer()->tick();
        QCOMPARE(field("angle")->text(), text.isEmpty() ? kept : text);
        // Paused, the tick does nothing at all.
        system().Paused = true;
        field("angle")->setText(kept);
        frameTimer()->tick();
        QCOMPARE(field("angle")->text(), kept);
        m_window->hide();
    }

    // A tick that leaves the angle's text as it reads does not write the field again (which
    // would put its cursor at the end and repaint it); a changed angle is written.
    void frameTickWritesTheAngleOnlyWhenItsTextChanges()
    {
        TPlanet &planet = addActivePlanet();
        planet.Angle = 1.5L;
        planet.AngleStep = 0.0L;
        m_window->show();
        system().Paused = false;
        frameTimer()->tick();
        Edit *angle = field("angle");
        QCOMPARE(angle->text(), QStringLiteral("85.94"));
        // Serves as the mark: setting a text moves the cursor to the end, so a cursor still at 1
        // after the tick proves that the field was not written.
        angle->setCursorPosition(1);
        frameTimer()->tick();
        QCOMPARE(angle->text(), QStringLiteral("85.94"));
        QCOMPARE(angle->cursorPosition(), 1);
        // From now on a tick adds half a radian, which gives a different text.
        planet.AngleStep = 0.5L;
        frameTimer()->tick();
        QCOMPARE(angle->text(), Proportions::angleText(planet.Angle));
        QVERIFY(angle->text() != QStringLiteral("85.94"));
        // The cursor at the end is the trace of a write.
        QCOMPARE(angle->cursorPosition(), angle->text().size());
        system().Paused = true;
        m_window->hide();
    }

    // The panel writes the active planet's angle into this window's field, shown or not.
    void panelWritesTheAngle_data()
    {
        QTest::addColumn<Extended>("angle");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0.0L << "0.00";
        QTest::newRow("pi/2") << Pi / 2 << "90.00";
        QTest::newRow("1.5 rad") << 1.5L << "85.94";
        // 0.001 radians are 0.0573 degrees, which two decimals round to 0.06.
        QTest::newRow("0.001 rad") << 0.001L << "0.06";
        QTest::newRow("-1 degree") << -Pi / 180 << "-1.00";
    }

    void panelWritesTheAngle()
    {
        QFETCH(Extended, angle);
        QFETCH(QString, text);
        TPlanet &planet = addActivePlanet();
        planet.Angle = angle;
        // Proves that the text found below was written by the panel and is not left over from
        // addActivePlanet().
        field("angle")->setText(QStringLiteral("kept"));
        // The panel shown afresh for the planet: the sun's, then the planet's again.
        mainButton(MainButton::Previous)->click();
        mainButton(MainButton::Next)->click();
        // With a planet already there, Next goes to it and does not create another.
        QCOMPARE(system().ActivePlanet, 1);
        QCOMPARE(field("angle")->text(), text);
        mainButton(MainButton::Previous)->click();
        QCOMPARE(system().ActivePlanet, 0);
        // For the sun the panel uses the same wording as showing the window, not the one of
        // redraw().
        QCOMPARE(field("angle")->text(), QStringLiteral("угла нету"));
    }

    // The main window's proportions button shows and hides the window; closing the window
    // itself puts the button back to its hidden-window picture.
    void closingResetsProportionsButton()
    {
        mainButton(MainButton::Proportions)->click();
        QVERIFY(m_window->isVisible());
        QVERIFY(showsPicture(mainButton(MainButton::Proportions), m_main->pictures().clockShown));
        QVERIFY(m_window->close());
        QVERIFY(!m_window->isVisible());
        QVERIFY(showsPicture(mainButton(MainButton::Proportions), m_main->pictures().clockHidden));
        // Closing this window hides it and must not end the program.
        QVERIFY(!Application::isTerminated());
        // Opens on the first click, which shows that the main window took note of the closing and
        // does not believe the window still open.
        mainButton(MainButton::Proportions)->click();
        QVERIFY(m_window->isVisible());
    }

    // A new system runs the creation handler again: the window shows the reset scales, with
    // one marker, and every hold ends while a finished group's work still runs.
    void recreateAfterNewSystem()
    {
        // Range and time step are moved away from their starting values, so the texts checked
        // after the restart prove a reset.
        hold(button(ProportionsButton::RangeDown), field("range"), 10);
        hold(button(ProportionsButton::TimeStepUp), field("timeStep"), 100);
        // Left pressed with one step taken, so the restart meets a live hold and a change that is
        // not finished yet.
        QTest::mousePress(button(ProportionsButton::PlanetSizeDown), Qt::LeftButton);
        heldTimer()->tick();

        addActivePlanet();
        m_window->show();
        m_main->system().restart();
        QVERIFY(!m_window->flags().RadiusScaleDownHeld);
        // The hold is over but the change stays marked, so that the next tick still does the
        // group's finishing work.
        QVERIFY(m_window->flags().RadiusScaleChanged);
        QCOMPARE(field("timeStep")->text(), QStringLiteral("0.254 лет"));
        QCOMPARE(field("planetSize")->text(), QStringLiteral("25 пикселов"));
        QCOMPARE(field("range")->text(), QStringLiteral("8283 км*E6"));
        // The wording of redraw(), although the window is visible: the restart draws it again
        // without showing it anew.
        QCOMPARE(field("angle")->text(), QStringLiteral("угла нет"));
        QCOMPARE(clock()->clip(), Clock1);
        QCOMPARE(changedColumns(m_window->rangeScale().image(), m_plainScale.image()),
                 std::set<int>{360});
        heldTimer()->tick();
        QVERIFY(!m_window->flags().RadiusScaleChanged);
        // The finishing tick works with the reset scale and takes no further step. 0.25 is exact
        // in binary, so it can be compared directly.
        QCOMPARE(double(system().RadiusScale), 0.25);
    }
};

QTEST_MAIN(TestProportions)
#include "tst_proportions.moc"
