// The main window's set-up, its info panel, and the controls that select, create, retype and
// rename bodies, pressed as a user presses them.

#include "mainwindowfixture.h"
#include "ui/diskoptions/diskoptionswindow.h"
#include "ui/proportions/proportionswindow.h"

#include "model/planettypes.h"
#include "platform/numbers.h"
#include "platform/widgets/clipplayer.h"
#include "platform/widgets/edit.h"

#include <QKeyEvent>
#include <QTemporaryDir>

namespace
{
// What the panel shows for a value the active body does not have: orbit, year and speed while the
// sun is active.
const QString Hyphens = QStringLiteral("-------------------------------");

using ButtonMember = ImageButton *MainWindowFixture::*;
// The names as the window starts: paused, the sun active (it has no type and no speed).
const std::pair<ButtonMember, const char *> Buttons[] = {
    {&MainWindowFixture::type, "Planet type (locked)"},
    {&MainWindowFixture::previous, "Previous body"},
    {&MainWindowFixture::next, "Next body"},
    {&MainWindowFixture::massDown, "Mass down"},
    {&MainWindowFixture::massUp, "Mass up"},
    {&MainWindowFixture::speedDown, "Speed down (locked)"},
    {&MainWindowFixture::speedUp, "Speed up (locked)"},
    {&MainWindowFixture::radiusDown, "Radius down"},
    {&MainWindowFixture::radiusUp, "Radius up"},
    {&MainWindowFixture::proportions, "Proportions"},
    {&MainWindowFixture::pause, "Run (the model is paused)"},
    {&MainWindowFixture::disk, "Disk options"},
    {&MainWindowFixture::quit, "Quit"},
};
} // namespace

// The tests press buttons, tick timers and read back what the user would see: texts, button
// pictures, the clip and the scene. Those that compare real pictures begin with REQUIRE_ASSETS;
// those about layout, names and missing files start the window in an empty directory instead.
// Questions are answered from a list that must be set before the click that asks. The scene's
// marker is checked by toggling it round body n: the result equals the composed scene only if the
// marker stood there.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void startsWithTheSunPaused()
    {
        REQUIRE_ASSETS();
        MainWindowFixture f;
        MainWindow &w = *f.form;
        // No error box at start means that every picture and clip could be opened.
        QVERIFY(f.dialogs.errors.isEmpty());
        QCOMPARE(w.caption(), QStringLiteral("Orbivex - 2."));
        // Both timers run at 50 ms, which is 20 ticks a second; the tests elsewhere call tick()
        // themselves and do not wait for them.
        QCOMPARE(f.frameTimer->interval(), 50);
        QCOMPARE(f.heldTimer->interval(), 50);

        QCOMPARE(f.name->text(), QStringLiteral("Солнце"));
        QCOMPARE(f.orbit->text(), Hyphens);
        QCOMPARE(f.year->text(), Hyphens);
        QCOMPARE(f.mass->text(), QStringLiteral("1.9E30"));
        QCOMPARE(f.speed->text(), Hyphens);
        QCOMPARE(f.radius->text(), QStringLiteral("700000"));
        QCOMPARE(f.clockFields(), QStringList(5, QStringLiteral("000")));
        QCOMPARE(f.clip->clip(), QStringLiteral("Movie\\Sun.avi"));
        QVERIFY(f.clip->isActive());
        QVERIFY(f.shows(f.speedDown, f.arrows().leftLocked));
        QVERIFY(f.shows(f.speedUp, f.arrows().rightLocked));
        QVERIFY(f.shows(f.type, f.pictures().panelPlain));

        // The screen shows the first scene with the marker round the sun, and nothing else.
        QVERIFY(f.state().Paused);
        // Three checks together place the marker: the buffer is what the screen shows, it differs
        // from the bare scene, and toggling the marker round body 0, the sun, removes that
        // difference.
        QCOMPARE(f.screen(), f.scene().SceneBuffer.image());
        QVERIFY(f.screen() != f.composedScene());
        QCOMPARE(f.sceneToggled(0), f.composedScene());
        QVERIFY(f.composedScene() != f.scene().Backdrop.image()); // the sun is drawn
    }

    // A maximized window is larger than the panel picture: the picture stays 1:1 at the
    // top-left, under the fields and buttons placed on its captions, and green lies beyond.
    void backgroundKeepsItsDesignSize()
    {
        // The panel picture comes from the program's resources, so it is there even when the start
        // directory holds no files.
        QTemporaryDir empty;
        MainWindowFixture f(empty.path());
        // QImage comparison also takes the pixel format into account, so both sides are brought to
        // RGB32 before they are compared.
        const QImage design = QImage(QStringLiteral(":/pictures/main-background.png"))
                                  .convertToFormat(QImage::Format_RGB32);
        // The picture is 20 rows higher than the window's layout of 800 by 581, so at layout size
        // its lowest rows are cut off.
        QCOMPARE(design.size(), QSize(800, 601));
        f.form->resize(1100, 800);
        const QImage shown = f.background->picture().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), QSize(1100, 800));
        QCOMPARE(shown.copy(0, 0, 800, 601), design);
        // The three points lie beyond the picture in each direction: the far corner, right of
        // column 799, and below row 600.
        QCOMPARE(shown.pixel(1099, 799), Green);
        QCOMPARE(shown.pixel(900, 100), Green);
        QCOMPARE(shown.pixel(100, 700), Green);
        QCOMPARE(f.background->geometry(), f.form->rect());
    }

    // At its layout size the window shows the top-left of the panel picture from the
    // picture's own memory, not from a copy of it; larger, a copy with green beyond, and back
    // at the layout size the picture's memory again.
    void backgroundAtTheLayoutSizeIsThePanelPictureItself()
    {
        QTemporaryDir empty;
        MainWindowFixture f(empty.path());
        const QImage design = QImage(QStringLiteral(":/pictures/main-background.png"))
                                  .convertToFormat(QImage::Format_RGB32);
        // A reference and not a copy, because the test below compares the address of the pixels.
        const QImage &panel = f.form->panelPicture();
        QCOMPARE(panel, design);
        // The layout size comes twice, so that a window which kept its enlarged copy after
        // shrinking would be caught on the third pass.
        for (const QSize size : {QSize(800, 581), QSize(1100, 800), QSize(800, 581)}) {
            f.form->resize(size);
            const QImage &shown = f.background->picture();
            QCOMPARE(shown.size(), size);
            // True when the window needs nothing outside the 800 by 601 picture: 800 by 581 fits,
            // 1100 by 800 does not.
            const bool within = size.width() <= 800 && size.height() <= 601;
            // The same first address means shared memory, since the shown part begins at the
            // picture's top-left pixel. constBits() matters here: bits() would detach a shared
            // image and change the address being compared.
            QCOMPARE(shown.constBits() == panel.constBits(), within);
            if (within)
                QCOMPARE(shown.convertToFormat(QImage::Format_RGB32),
                         design.copy(0, 0, size.width(), size.height()));
        }
    }

    // Every control where the window's layout puts it, found by what it says it is; a larger
    // (maximized) window leaves them all in place over the panel picture.
    void controlsStandWhereTheLayoutPutsThem_data()
    {
        // Rectangles are x, y, width, height in layout pixels. The names are those of the starting
        // state, with the sun active and the model paused; a button whose name changes with the
        // state would not be found by this name later.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        const struct {
            const char *name;
            QRect geometry;
        } rows[] = {
            {"Planet type (locked)", {63, 12, 90, 28}},
            {"Previous body", {246, 60, 35, 20}},
            {"Next body", {286, 59, 35, 20}},
            {"Mass down", {397, 60, 35, 20}},
            {"Mass up", {438, 60, 35, 20}},
            {"Speed down (locked)", {397, 92, 35, 20}},
            {"Speed up (locked)", {437, 92, 35, 20}},
            {"Radius down", {397, 126, 35, 20}},
            {"Radius up", {437, 127, 35, 20}},
            {"Orbit down (locked)", {246, 92, 35, 20}},
            {"Orbit up (locked)", {287, 92, 35, 20}},
            {"Year down (locked)", {246, 126, 35, 20}},
            {"Year up (locked)", {286, 126, 35, 20}},
            {"Proportions", {639, 58, 40, 40}},
            {"Run (the model is paused)", {640, 107, 40, 40}},
            {"Disk options", {718, 58, 40, 40}},
            {"Quit", {718, 107, 40, 40}},
            {"Planet system", {39, 201, 720, 348}},
            {"Name", {180, 67, 62, 12}},
            {"Orbit, km", {179, 99, 62, 12}},
            {"Year, Earth years", {179, 133, 62, 12}},
            {"Mass, kg", {332, 68, 63, 12}},
            {"Speed, km/s", {332, 99, 63, 12}},
            {"Radius, km", {332, 134, 63, 12}},
            {"Clock, thousands of millions of years", {574, 58, 19, 15}},
            {"Clock, millions of years", {574, 79, 19, 14}},
            {"Clock, thousands of years", {574, 97, 19, 14}},
            {"Clock, years", {574, 115, 19, 14}},
            {"Clock, thousandths of a year", {574, 134, 19, 14}},
            {"Active body", {40, 53, 102, 99}},
        };
        for (const auto &row : rows)
            QTest::newRow(row.name) << QString::fromLatin1(row.name) << row.geometry;
    }

    void controlsStandWhereTheLayoutPutsThem()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QTemporaryDir empty;
        MainWindowFixture f(empty.path());
        // The second size is larger both ways. Without stored settings the window does not scale
        // its content, so the same rectangle is expected at both sizes.
        for (const QSize size : {QSize(800, 581), QSize(1280, 1000)}) {
            f.form->resize(size);
            // All descendants are searched, and exactly one may carry the name. This also proves
            // that no two controls announce themselves alike.
            QList<QWidget *> found;
            for (QWidget *child : f.form->findChildren<QWidget *>())
                if (child->accessibleName() == name)
                    found << child;
            QCOMPARE(found.size(), 1);
            QCOMPARE(found.front()->geometry(), geometry);
            QVERIFY(found.front()->isVisible());
        }
    }

    void controlsSayWhatTheyDo_data()
    {
        QTest::addColumn<int>("control");
        QTest::addColumn<QString>("name");
        // The column carries the index into Buttons, a plain int, because a pointer to member is
        // no type that QTest can store without registration.
        for (int i = 0; i < int(std::size(Buttons)); ++i)
            QTest::newRow(Buttons[i].second) << i << QString::fromLatin1(Buttons[i].second);
    }

    void controlsSayWhatTheyDo()
    {
        QFETCH(int, control);
        QFETCH(QString, name);
        QTemporaryDir empty;
        MainWindowFixture f(empty.path());
        // The subscript and .first bind before .*, so the member pointer is taken from the table
        // first and then applied to this fixture.
        const ImageButton *button = f.*Buttons[control].first;
        // This includes the locked buttons: locking shows in their picture and name, while the
        // widget itself stays enabled.
        QVERIFY(button->isEnabled());
        QCOMPARE(button->accessibleName(), name);
    }

    // The fields are 12 pixels high; the text must be drawn whole, in yellow on green.
    void fieldsShowTheirTextWhole_data()
    {
        // The rows stretch the text both ways: Ё and Й have marks above the capitals, Щ and Д
        // reach below the line, and so do g, j and q.
        QTest::addColumn<QString>("text");
        QTest::newRow("latin") << QStringLiteral("1.9E30");
        QTest::newRow("cyrillic") << QStringLiteral("ЁЖЩУЙДЯ");
        QTest::newRow("descenders") << QStringLiteral("Юпитер gjq");
    }

    void fieldsShowTheirTextWhole()
    {
        QFETCH(QString, text);
        QTemporaryDir empty;
        MainWindowFixture f(empty.path());
        Edit *field = f.name;
        field->setText(text);
        // setText leaves the cursor at the end; moving it to the start scrolls a text wider than
        // the field back to its first letters.
        field->setCursorPosition(0);
        const QImage shot = field->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shot.height(), 12);
        // The start values are outside the picture, so the first yellow pixel sets both limits:
        // ink in rows 2 to 9 gives top 2 and bottom 9.
        int top = shot.height(), bottom = -1, inked = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                // Red tells the yellow text from the green ground. Faint edge pixels, with red at
                // 128 or less, are not counted as ink.
                if (c.red() > 128 && c.green() > 128 && c.blue() < 100) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                    ++inked;
                }
            }
        }
        // This check has to come first: with no ink at all, top would be 12 and bottom -1, and the
        // edge check below would pass.
        QVERIFY2(inked > 20, "no yellow text drawn");
        // Rows 0 and 11 must be free of ink; text that touches either may have been cut off there.
        QVERIFY2(top > 0 && bottom < shot.height() - 1, "text touches the field's edge");
        QCOMPARE(shot.pixelColor(shot.width() - 1, 0), QColor::fromRgb(Green));
    }

    // Without its pictures and clips the window still sets itself up completely, with one
    // error box that names every file it could not open.
    void missingPicturesAreReportedOnce()
    {
        QTemporaryDir empty;
        QVERIFY(empty.isValid());
        MainWindowFixture f(empty.path());
        // All failures of the set-up are gathered into one box, one line for each file, instead of
        // a box for each.
        QCOMPARE(f.dialogs.errors.size(), 1);
        const QString report = f.dialogs.errors.front();
        const QStringList lines = report.split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 32); // 31 pictures and the sun's clip
        QCOMPARE(lines.front(), QStringLiteral("Cannot open file Images\\Earth.Bmp."));
        QVERIFY(lines.contains(QStringLiteral("Cannot open file Images\\Sun8.bmp.")));
        QCOMPARE(lines.back(), QStringLiteral("Cannot open file Movie\\Sun.avi."));

        // A planet type without its picture gets a plain magenta square of 50 by 50, the size the
        // sprites are stretched from.
        QImage magenta(50, 50, QImage::Format_RGB32);
        magenta.fill(Magenta);
        QCOMPARE(f.scene().Types.forType(PlanetTypes::Earth)->image(), magenta);
        QCOMPARE(f.scene().Types.forType(PlanetTypes::Saturn)->image(), magenta);
        // The other pictures have their proper sizes although no file supplied them; the scene's
        // background, for one, still covers the 720 by 348 scene box.
        QCOMPARE(f.pictures().quitRest.image().size(), QSize(75, 81));
        QCOMPARE(f.scene().SpaceImage.image().size(), QSize(720, 348));
        QCOMPARE(f.scene().SunFrames[8].image().size(), QSize(70, 70));

        QCOMPARE(f.name->text(), QStringLiteral("Солнце"));
        QCOMPARE(f.mass->text(), QStringLiteral("1.9E30"));
        QVERIFY(f.shows(f.speedDown, f.arrows().leftLocked));
        QVERIFY(!f.screen().isNull());
        QCOMPARE(f.sceneToggled(0), f.composedScene());

        // Planets can still be made; the missing clip of their type is reported once the
        // handler is over, and the panel is complete all the same.
        f.createPlanets(1);
        QCOMPARE(f.state().PlanetCount, 1);
        QCOMPARE(f.name->text(), f.state().planet(1)->Name);
        QVERIFY(f.shows(f.type, f.pictures().typeButton));
        // The second box appears only when the event loop runs again after the click, so the test
        // keeps processing events until it is there.
        QTRY_COMPARE(f.dialogs.errors.size(), 2);
        // The test does not set the new planet's type, so only the folder of the clip is compared
        // and not its name.
        QVERIFY(f.dialogs.errors.back().startsWith(QStringLiteral("Cannot open file Movie\\")));
    }

    void selectNextAsksToCreate()
    {
        REQUIRE_ASSETS();
        MainWindowFixture f;
        const QImage before = f.screen();

        // Declining must leave everything as it was: the sun active, no planet, the same screen,
        // and the arrow back in its resting picture.
        f.dialogs.answers = {false};
        f.click(f.next);
        QCOMPARE(f.dialogs.questions, QStringList{"Do you want to create new planet?"});
        QCOMPARE(f.state().ActivePlanet, 0);
        QCOMPARE(f.state().PlanetCount, 0);
        QCOMPARE(f.name->text(), QStringLiteral("Солнце"));
        QCOMPARE(f.screen(), before);
        QVERIFY(f.shows(f.next, f.arrows().right));

        f.dialogs.answers = {true};
        f.click(f.next);
        QCOMPARE(f.state().PlanetCount, 1);
        QCOMPARE(f.state().ActivePlanet, 1);
        const TPlanet &planet = *f.state().planet(1);
        QCOMPARE(f.name->text(), planet.Name);
        QCOMPARE(f.speed->text(), generalText(planet.Speed));
        QCOMPARE(f.mass->text(), generalText(planet.Mass));
        QCOMPARE(f.clip->clip(), clipOf(planet.PlanetType));
        QVERIFY(f.shows(f.type, f.pictures().typeButton));
        QVERIFY(f.shows(f.speedDown, f.arrows().left));
        // The marker has moved from the sun to the new planet.
        QCOMPARE(f.screen(), f.scene().SceneBuffer.image());
        QCOMPARE(f.sceneToggled(1), f.composedScene());
    }

    // A planet whose type is none of the five (from a hand-written file) keeps the clip of
    // the body shown before it.
    void unknownTypeKeepsThePreviousClip()
    {
        REQUIRE_ASSETS();
        MainWindowFixture f;
        f.createPlanets(3);
        f.state().planet(1)->PlanetType = PlanetTypes::Mars;
        f.state().planet(2)->PlanetType = QStringLiteral("Комета");
        f.state().planet(3)->PlanetType = PlanetTypes::Saturn;
        // The planets are Mars, unknown and Saturn. Going back from 3, planet 2 still shows
        // Saturn's clip; coming forward from 1, it shows that of Mars. The clip of an unknown type
        // thus depends on the direction of travel.
        const QStringList expected = {
            // from planet 3 back to the sun, then forward again
            clipOf(PlanetTypes::Saturn), clipOf(PlanetTypes::Saturn), clipOf(PlanetTypes::Mars),
            QStringLiteral("Movie\\Sun.avi"), clipOf(PlanetTypes::Mars),
            clipOf(PlanetTypes::Mars), clipOf(PlanetTypes::Saturn)};
        QStringList seen;
        // The types were changed behind the window's back, so the panel is filled again to bring
        // planet 3's clip up to date before the first reading.
        f.refillPanel();
        QCOMPARE(f.state().ActivePlanet, 3);
        seen << f.clip->clip();
        for (int i = 0; i < 3; ++i) {
            f.click(f.previous);
            seen << f.clip->clip();
        }
        for (int i = 0; i < 3; ++i) {
            f.click(f.next);
            seen << f.clip->clip();
        }
        QCOMPARE(seen, expected);
        QVERIFY(f.clip->isActive());
        // From the sun straight onto the unknown type: the sun's clip stays.
        for (int i = 0; i < 3; ++i)
            f.click(f.previous);
        QCOMPARE(f.state().ActivePlanet, 0);
        QCOMPARE(f.clip->clip(), QStringLiteral("Movie\\Sun.avi"));
        f.state().planet(1)->PlanetType = QStringLiteral("Комета");
        f.click(f.next);
        QCOMPARE(f.state().ActivePlanet, 1);
        QCOMPARE(f.clip->clip(), QStringLiteral("Movie\\Sun.avi"));
    }

    // A creation that fails adds nothing: the body before stays active with its marker, and
    // the system saves to a file that loads again.
    void aFailedCreationAddsNothing()
    {
        REQUIRE_ASSETS();
        QTemporaryDir dir;
        MainWindowFixture f;
        f.createPlanets(1);
        const QImage scene = f.screen();
        // A scale past every limit, set directly, makes placing the new planet overflow.
        f.state().OrbitScale = 1e37L;
        f.dialogs.answers = {true};
        f.click(f.next);
        QCOMPARE(f.dialogs.errors, QStringList{"Floating point overflow."});
        // Neither the count nor the selection has moved and slot 2 is empty, so nothing is left of
        // the half-made planet.
        QCOMPARE(f.state().PlanetCount, 1);
        QCOMPARE(f.state().ActivePlanet, 1);
        QVERIFY(!f.state().planet(2));
        QCOMPARE(f.screen(), scene);
        QCOMPARE(f.sceneToggled(1), f.composedScene());

        // An ordinary scale again, about 0.038, so that the save and load that follow are not
        // affected by the overflow set up above.
        f.state().OrbitScale = 315.0L / 8283.0L;
        const QString path = dir.filePath(QStringLiteral("after.orv"));
        f.system().save(path);
        f.system().load(path);
        // Still the one error from the creation: neither saving nor loading has added another.
        QCOMPARE(f.dialogs.errors.size(), 1);
        QCOMPARE(f.state().PlanetCount, 1);
        QCOMPARE(f.state().ActivePlanet, 1);
    }

    void selectionWalksThePlanets()
    {
        REQUIRE_ASSETS();
        MainWindowFixture f;
        f.createPlanets(3);
        f.click(f.previous);
        QCOMPARE(f.state().ActivePlanet, 2);
        // Drops the questions asked so far, so that the checks below count only those caused by
        // their own clicks.
        f.dialogs.questions.clear();

        // Planet 3 already exists, so Next just selects it. The question comes only when Next is
        // clicked on the last planet, as below.
        f.click(f.next);
        QCOMPARE(f.state().ActivePlanet, 3);
        QVERIFY(f.dialogs.questions.isEmpty());
        QCOMPARE(f.name->text(), f.state().planet(3)->Name);
        QCOMPARE(f.sceneToggled(3), f.composedScene());

        f.dialogs.answers = {true};
        f.click(f.next);
        QCOMPARE(f.dialogs.questions.size(), 1);
        QCOMPARE(f.state().PlanetCount, 4);
        QCOMPARE(f.state().ActivePlanet, 4);

        for (int i = 0; i < 3; ++i)
            f.click(f.previous);
        QCOMPARE(f.state().ActivePlanet, 1);
        QVERIFY(f.shows(f.type, f.pictures().typeButton));
        f.click(f.previous);
        QCOMPARE(f.state().ActivePlanet, 0);
        QVERIFY(f.shows(f.type, f.pictures().panelPlain));
        QVERIFY(f.shows(f.speedDown, f.arrows().leftLocked));
        QCOMPARE(f.orbit->text(), Hyphens);
        QCOMPARE(f.sceneToggled(0), f.composedScene());

        const QImage atSun = f.screen();
        // Previous stops at the sun: it neither wraps round to the last planet nor redraws
        // anything different.
        f.click(f.previous);
        QCOMPARE(f.state().ActivePlanet, 0);
        QCOMPARE(f.screen(), atSun);
        QVERIFY(f.shows(f.previous, f.arrows().left));
    }

    void selectButtonsShowThePressedArrow()
    {
        REQUIRE_ASSETS();
        MainWindowFixture f;
        // Press and release are sent separately, so the picture can be examined while the button
        // is held down.
        f.press(f.previous);
        QVERIFY(f.shows(f.previous, f.arrows().leftPressed));
        f.release(f.previous);
        QVERIFY(f.shows(f.previous, f.arrows().left));
        f.press(f.next);
        QVERIFY(f.shows(f.next, f.arrows().rightPressed));
        f.release(f.next);
        QVERIFY(f.shows(f.next, f.arrows().right));

        // The type button has nothing to act on while the sun is active.
        f.press(f.type);
        QVERIFY(f.shows(f.type, f.pictures().panelPlain));
        f.release(f.type);
        f.createPlanets(1);
        f.press(f.type);
        QVERIFY(f.shows(f.type, f.pictures().typePressed));
        f.release(f.type);
        QVERIFY(f.shows(f.type, f.pictures().typeButton));
    }

    void typeButtonCyclesThroughTheFiveTypes()
    {
        REQUIRE_ASSETS();
        MainWindowFixture f;
        f.createPlanets(1);
        TPlanet &planet = *f.state().planet(1);
        // The cycle needs a known start, so the type is set here and not left to what the creation
        // chose.
        planet.PlanetType = PlanetTypes::Earth;
        const QSize spriteSize = f.scene().Sprites.cached(1).image().size();

        // The order in which the button steps from Earth; the fifth click comes back to Earth,
        // which closes the circle.
        const QStringList expected = {PlanetTypes::Mars, PlanetTypes::Mercury, PlanetTypes::Pluto,
                                      PlanetTypes::Saturn, PlanetTypes::Earth};
        for (const QString &type : expected) {
            f.click(f.type);
            QCOMPARE(planet.PlanetType, type);
            QCOMPARE(f.clip->clip(), clipOf(type));
            QVERIFY(f.clip->isActive());
            QCOMPARE(f.scene().Sprites.cached(1).image().size(), spriteSize);
            // Builds the expected sprite by stretching the type's 50 by 50 picture to the planet's
            // own size. A change of type gives a new picture but leaves the size as it was.
            Bitmap painted(spriteSize.width(), spriteSize.height());
            painted.canvas().copyRect(Rect{0, 0, spriteSize.width(), spriteSize.height()},
                                      *f.scene().Types.forType(type), Rect{0, 0, 50, 50});
            QCOMPARE(f.scene().Sprites.cached(1).image(), painted.image());
            QCOMPARE(f.screen(), f.scene().SceneBuffer.image());
        }
        // Laid over the scene as it was: the marker round the planet is still there.
        QVERIFY(f.sceneToggled(1) != f.scene().SceneBuffer.image());
    }

    void nothingSelectsWhileRunning_data()
    {
        QTest::addColumn<int>("button");
        // The numbers only tell the rows apart; the test maps 2 to the type button, 3 to Previous
        // and any other value to Next.
        QTest::newRow("type") << 2;
        QTest::newRow("previous") << 3;
        QTest::newRow("next") << 4;
    }

    void nothingSelectsWhileRunning()
    {
        QFETCH(int, button);
        REQUIRE_ASSETS();
        MainWindowFixture f;
        f.createPlanets(2);
        // With planet 1 active, Previous could go to the sun and Next to planet 2, so both would
        // have a visible effect if they acted.
        f.click(f.previous);
        f.click(f.pause);
        QVERIFY(!f.state().Paused);
        ImageButton *pressed = button == 2 ? f.type : button == 3 ? f.previous : f.next;
        const QImage picture = pressed->picture();
        const QString type = f.state().planet(1)->PlanetType;
        f.dialogs.questions.clear();
        // Should a question be asked after all, it is answered with yes, and the planet count
        // would show it.
        f.dialogs.answers = {true};

        f.press(pressed);
        // Checked while the button is held: a button that does nothing must not show its pressed
        // picture either.
        QCOMPARE(pressed->picture(), picture);
        f.release(pressed);
        QCOMPARE(pressed->picture(), picture);
        QCOMPARE(f.state().ActivePlanet, 1);
        QCOMPARE(f.state().PlanetCount, 2);
        QCOMPARE(f.state().planet(1)->PlanetType, type);
        QVERIFY(f.dialogs.questions.isEmpty());
    }

    void fiftyPlanetsAtMost()
    {
        REQUIRE_ASSETS();
        MainWindowFixture f;
        f.createPlanets(MaxPlanets);
        QCOMPARE(f.state().PlanetCount, MaxPlanets);
        QCOMPARE(f.state().ActivePlanet, MaxPlanets);
        const QImage before = f.screen();
        f.dialogs.questions.clear();

        f.dialogs.answers = {true};
        // At the limit the click gives a notice in place of the question, so the waiting answer is
        // not used and planet 50 stays selected.
        f.click(f.next);
        QCOMPARE(f.dialogs.infos, QStringList{"A planet system holds at most 50 planets."});
        QVERIFY(f.dialogs.questions.isEmpty());
        QCOMPARE(f.state().PlanetCount, MaxPlanets);
        QCOMPARE(f.state().ActivePlanet, MaxPlanets);
        QCOMPARE(f.screen(), before);
        QCOMPARE(f.name->text(), f.state().planet(MaxPlanets)->Name);
    }

    void renaming_data()
    {
        QTest::addColumn<bool>("sun");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("sun") << true << QStringLiteral("Гелиос") << QStringLiteral("Гелиос");
        QTest::newRow("planet") << false << QStringLiteral("Terra №3")
                                << QStringLiteral("Terra №3");
        // The two characters outside the code page are dropped and the rest closes up: of five
        // typed characters, R, a and x remain.
        QTest::newRow("outside the code page")
            << true << QStringLiteral("Ra\u4E2D\u00E9x") << QStringLiteral("Rax");
        // The carriage return and U+001A are removed, while the line feed and U+0098 stay, so five
        // characters typed leave three.
        QTest::newRow("line and file ends")
            << false << QStringLiteral("Io\r\n\u001A\u0098") << QStringLiteral("Io\n\u0098");
    }

    void renaming()
    {
        QFETCH(bool, sun);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        REQUIRE_ASSETS();
        MainWindowFixture f;
        f.createPlanets(2);
        // After two creations planet 2 is active; two steps back reach the sun. In the other rows
        // planet 2 is the one renamed.
        if (sun) {
            f.click(f.previous);
            f.click(f.previous);
        }
        f.click(f.pause); // renaming works while the model runs
        // With the whole name selected, the first character entered replaces it.
        f.name->selectAll();
        if (typed.contains(QLatin1Char('\r')))
            f.name->insert(typed); // as a paste does
        else
            typeText(f.name, typed);
        // The field and the model must agree on the filtered text: the characters are dropped on
        // entry and not just when the name is stored.
        QCOMPARE(f.name->text(), kept);
        QCOMPARE(sun ? f.state().Sun.Name : f.state().planet(2)->Name, kept);
        // Planet 1 is active in none of the rows, so its name must never change.
        QVERIFY(f.state().planet(1)->Name != kept);
    }

private:
    // Types any characters, as a keyboard layout would deliver them.
    static void typeText(QWidget *field, const QString &text)
    {
        // The character travels as the event's text with an unknown key code, because letters
        // outside Latin have no key of their own to press. sendEvent delivers at once, so the
        // events may live on the stack.
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(field, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(field, &release);
        }
    }

    // The clip expected for a type. Some file names are spelt differently from their types, so
    // they are listed and not built from the name. Anything unmatched falls through to Pluto's
    // clip; callers must pass one of the five known types.
    static QString clipOf(const QString &type)
    {
        if (type == PlanetTypes::Mercury)
            return QStringLiteral("Movie\\Merkuree.avi");
        if (type == PlanetTypes::Earth)
            return QStringLiteral("Movie\\Earth.avi");
        if (type == PlanetTypes::Mars)
            return QStringLiteral("Movie\\Mars.avi");
        if (type == PlanetTypes::Saturn)
            return QStringLiteral("Movie\\Saturn.avi");
        return QStringLiteral("Movie\\Pluton.avi");
    }
};

// Supplies main() with an application object and runs the private slots as tests. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
