// The main window's set-up, its info panel, and the controls that select, create, retype and
// rename bodies, pressed as a user presses them.

#include "mainwindowfixture.h"
#include "ui/diskoptions/tform3.h"
#include "ui/proportions/tform2.h"

#include "model/planettypes.h"
#include "platform/numbers.h"
#include "platform/widgets/clipplayer.h"
#include "platform/widgets/edit.h"

#include <QKeyEvent>
#include <QTemporaryDir>

namespace
{
const QString Hyphens = QStringLiteral("-------------------------------");

using ButtonMember = ImageButton *TForm1::*;
const std::pair<ButtonMember, const char *> Buttons[] = {
    {&TForm1::Image2, "Planet type"}, {&TForm1::Image3, "Previous body"},
    {&TForm1::Image4, "Next body"},   {&TForm1::Image5, "Mass down"},
    {&TForm1::Image6, "Mass up"},     {&TForm1::Image7, "Speed down"},
    {&TForm1::Image8, "Speed up"},    {&TForm1::Image9, "Radius down"},
    {&TForm1::Image10, "Radius up"},  {&TForm1::Image15, "Proportions"},
    {&TForm1::Image16, "Pause"},      {&TForm1::Image17, "Disk options"},
    {&TForm1::Image18, "Quit"},
};
} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void startsWithTheSunPaused()
    {
        REQUIRE_ASSETS();
        MainWindowFixture f;
        TForm1 &w = *f.form;
        QVERIFY(f.dialogs.errors.isEmpty());
        QCOMPARE(w.caption(), QStringLiteral("Orbivex - 2."));
        QCOMPARE(w.Timer1->interval(), 50);
        QCOMPARE(w.Timer2->interval(), 50);

        QCOMPARE(w.Edit1->text(), QStringLiteral("Солнце"));
        QCOMPARE(w.Edit2->text(), Hyphens);
        QCOMPARE(w.Edit3->text(), Hyphens);
        QCOMPARE(w.Edit4->text(), QStringLiteral("1.9E30"));
        QCOMPARE(w.Edit5->text(), Hyphens);
        QCOMPARE(w.Edit6->text(), QStringLiteral("700000"));
        for (const Edit *clock : {w.Edit7, w.Edit8, w.Edit9, w.Edit10, w.Edit11})
            QCOMPARE(clock->text(), QStringLiteral("000"));
        QCOMPARE(w.Animate1->clip(), QStringLiteral("Movie\\Sun.avi"));
        QVERIFY(w.Animate1->isActive());
        QVERIFY(f.shows(w.Image7, w.LeftArrowLocked));
        QVERIFY(f.shows(w.Image8, w.RightArrowLocked));
        QVERIFY(f.shows(w.Image2, w.ButtonBitmaps[TForm1::PanelPlain]));

        // The screen shows the first scene with the marker round the sun, and nothing else.
        QVERIFY(w.System.Paused);
        QCOMPARE(f.screen(), w.Scene.SceneBuffer.image());
        QVERIFY(f.screen() != f.composedScene());
        QCOMPARE(f.sceneToggled(0), f.composedScene());
        QVERIFY(f.composedScene() != w.Scene.Backdrop.image()); // the sun is drawn
    }

    // A maximized window is larger than the panel picture: the picture stays 1:1 at the
    // top-left, under the fields and buttons placed on its captions, and green lies beyond.
    void backgroundKeepsItsDesignSize()
    {
        QTemporaryDir empty;
        MainWindowFixture f(empty.path());
        const QImage design = QImage(QStringLiteral(":/pictures/main-background.png"))
                                  .convertToFormat(QImage::Format_RGB32);
        QCOMPARE(design.size(), QSize(800, 601));
        f.form->resize(1100, 800);
        const QImage shown = f.form->Image1->picture().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), QSize(1100, 800));
        QCOMPARE(shown.copy(0, 0, 800, 601), design);
        QCOMPARE(shown.pixel(1099, 799), Green);
        QCOMPARE(shown.pixel(900, 100), Green);
        QCOMPARE(shown.pixel(100, 700), Green);
        QCOMPARE(f.form->Image1->geometry(), f.form->rect());
    }

    // Every control where the window's layout puts it, found by what it says it is; a larger
    // (maximized) window leaves them all in place over the panel picture.
    void controlsStandWhereTheLayoutPutsThem_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        const struct {
            const char *name;
            QRect geometry;
        } rows[] = {
            {"Planet type", {63, 12, 90, 28}},
            {"Previous body", {246, 60, 35, 20}},
            {"Next body", {286, 59, 35, 20}},
            {"Mass down", {397, 60, 35, 20}},
            {"Mass up", {438, 60, 35, 20}},
            {"Speed down", {397, 92, 35, 20}},
            {"Speed up", {437, 92, 35, 20}},
            {"Radius down", {397, 126, 35, 20}},
            {"Radius up", {437, 127, 35, 20}},
            {"Orbit down (locked)", {246, 92, 35, 20}},
            {"Orbit up (locked)", {287, 92, 35, 20}},
            {"Year down (locked)", {246, 126, 35, 20}},
            {"Year up (locked)", {286, 126, 35, 20}},
            {"Proportions", {639, 58, 40, 40}},
            {"Pause", {640, 107, 40, 40}},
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
        for (const QSize size : {QSize(800, 581), QSize(1280, 1000)}) {
            f.form->resize(size);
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
        for (int i = 0; i < int(std::size(Buttons)); ++i)
            QTest::newRow(Buttons[i].second) << i << QString::fromLatin1(Buttons[i].second);
    }

    void controlsSayWhatTheyDo()
    {
        QFETCH(int, control);
        QFETCH(QString, name);
        QTemporaryDir empty;
        MainWindowFixture f(empty.path());
        const ImageButton *button = f.form.get()->*Buttons[control].first;
        QVERIFY(button->isEnabled());
        QCOMPARE(button->accessibleName(), name);
    }

    // The fields are 12 pixels high; the text must be drawn whole, in yellow on green.
    void fieldsShowTheirTextWhole_data()
    {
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
        Edit *field = f.form->Edit1;
        field->setText(text);
        field->setCursorPosition(0);
        const QImage shot = field->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shot.height(), 12);
        int top = shot.height(), bottom = -1, inked = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                if (c.red() > 128 && c.green() > 128 && c.blue() < 100) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                    ++inked;
                }
            }
        }
        QVERIFY2(inked > 20, "no yellow text drawn");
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
        TForm1 &w = *f.form;
        QCOMPARE(f.dialogs.errors.size(), 1);
        const QString report = f.dialogs.errors.front();
        const QStringList lines = report.split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 32); // 31 pictures and the sun's clip
        QCOMPARE(lines.front(), QStringLiteral("Cannot open file Images\\Earth.Bmp."));
        QVERIFY(lines.contains(QStringLiteral("Cannot open file Images\\Sun8.bmp.")));
        QCOMPARE(lines.back(), QStringLiteral("Cannot open file Movie\\Sun.avi."));

        QImage magenta(50, 50, QImage::Format_RGB32);
        magenta.fill(Magenta);
        QCOMPARE(w.Scene.Types.forType(PlanetTypes::Earth)->image(), magenta);
        QCOMPARE(w.Scene.Types.forType(PlanetTypes::Saturn)->image(), magenta);
        QCOMPARE(w.ButtonBitmaps[TForm1::QuitRest].image().size(), QSize(75, 81));
        QCOMPARE(w.Scene.SpaceImage.image().size(), QSize(720, 348));
        QCOMPARE(w.Scene.SunFrames[8].image().size(), QSize(70, 70));

        QCOMPARE(w.Edit1->text(), QStringLiteral("Солнце"));
        QCOMPARE(w.Edit4->text(), QStringLiteral("1.9E30"));
        QVERIFY(f.shows(w.Image7, w.LeftArrowLocked));
        QVERIFY(!f.screen().isNull());
        QCOMPARE(f.sceneToggled(0), f.composedScene());

        // Planets can still be made; the missing clip of their type is reported once the
        // handler is over, and the panel is complete all the same.
        f.createPlanets(1);
        QCOMPARE(w.System.PlanetCount, 1);
        QCOMPARE(w.Edit1->text(), w.System.planet(1)->Name);
        QVERIFY(f.shows(w.Image2, w.ButtonBitmaps[TForm1::TypeButton]));
        QTRY_COMPARE(f.dialogs.errors.size(), 2);
        QVERIFY(f.dialogs.errors.back().startsWith(QStringLiteral("Cannot open file Movie\\")));
    }

    void selectNextAsksToCreate()
    {
        REQUIRE_ASSETS();
        MainWindowFixture f;
        TForm1 &w = *f.form;
        const QImage before = f.screen();

        f.dialogs.answers = {false};
        f.click(w.Image4);
        QCOMPARE(f.dialogs.questions, QStringList{"Do you want to create new planet?"});
        QCOMPARE(w.System.ActivePlanet, 0);
        QCOMPARE(w.System.PlanetCount, 0);
        QCOMPARE(w.Edit1->text(), QStringLiteral("Солнце"));
        QCOMPARE(f.screen(), before);
        QVERIFY(f.shows(w.Image4, w.ButtonBitmaps[TForm1::RightArrow]));

        f.dialogs.answers = {true};
        f.click(w.Image4);
        QCOMPARE(w.System.PlanetCount, 1);
        QCOMPARE(w.System.ActivePlanet, 1);
        const TPlanet &planet = *w.System.planet(1);
        QCOMPARE(w.Edit1->text(), planet.Name);
        QCOMPARE(w.Edit5->text(), generalText(planet.Speed));
        QCOMPARE(w.Edit4->text(), generalText(planet.Mass));
        QCOMPARE(w.Animate1->clip(), clipOf(planet.PlanetType));
        QVERIFY(f.shows(w.Image2, w.ButtonBitmaps[TForm1::TypeButton]));
        QVERIFY(f.shows(w.Image7, w.ButtonBitmaps[TForm1::LeftArrow]));
        // The marker has moved from the sun to the new planet.
        QCOMPARE(f.screen(), w.Scene.SceneBuffer.image());
        QCOMPARE(f.sceneToggled(1), f.composedScene());
    }

    // A planet whose type is none of the five (from a hand-written file) keeps the clip of
    // the body shown before it.
    void unknownTypeKeepsThePreviousClip()
    {
        REQUIRE_ASSETS();
        MainWindowFixture f;
        TForm1 &w = *f.form;
        f.createPlanets(3);
        w.System.planet(1)->PlanetType = PlanetTypes::Mars;
        w.System.planet(2)->PlanetType = QStringLiteral("Комета");
        w.System.planet(3)->PlanetType = PlanetTypes::Saturn;
        const QStringList expected = {
            // from planet 3 back to the sun, then forward again
            clipOf(PlanetTypes::Saturn), clipOf(PlanetTypes::Saturn), clipOf(PlanetTypes::Mars),
            QStringLiteral("Movie\\Sun.avi"), clipOf(PlanetTypes::Mars),
            clipOf(PlanetTypes::Mars), clipOf(PlanetTypes::Saturn)};
        QStringList seen;
        w.FillPanel();
        seen << w.Animate1->clip();
        for (int i = 0; i < 3; ++i) {
            f.click(w.Image3);
            seen << w.Animate1->clip();
        }
        for (int i = 0; i < 3; ++i) {
            f.click(w.Image4);
            seen << w.Animate1->clip();
        }
        QCOMPARE(seen, expected);
        QVERIFY(w.Animate1->isActive());
        // From the sun straight onto the unknown type: the sun's clip stays.
        w.System.ActivePlanet = 0;
        w.FillPanel();
        w.System.ActivePlanet = 2;
        w.FillPanel();
        QCOMPARE(w.Animate1->clip(), QStringLiteral("Movie\\Sun.avi"));
    }

    // A creation that fails adds nothing: the body before stays active with its marker, and
    // the system saves to a file that loads again.
    void aFailedCreationAddsNothing()
    {
        REQUIRE_ASSETS();
        QTemporaryDir dir;
        MainWindowFixture f;
        TForm1 &w = *f.form;
        f.createPlanets(1);
        const QImage scene = f.screen();
        // A scale past every limit, set directly, makes placing the new planet overflow.
        w.System.OrbitScale = 1e37L;
        f.dialogs.answers = {true};
        f.click(w.Image4);
        QCOMPARE(f.dialogs.errors, QStringList{"Floating point overflow."});
        QCOMPARE(w.System.PlanetCount, 1);
        QCOMPARE(w.System.ActivePlanet, 1);
        QVERIFY(!w.System.planet(2));
        QCOMPARE(f.screen(), scene);
        QCOMPARE(f.sceneToggled(1), f.composedScene());

        w.System.OrbitScale = 315.0L / 8283.0L;
        const QString path = dir.filePath(QStringLiteral("after.orv"));
        w.SaveSystem(path);
        w.LoadSystem(path);
        QCOMPARE(f.dialogs.errors.size(), 1);
        QCOMPARE(w.System.PlanetCount, 1);
        QCOMPARE(w.System.ActivePlanet, 1);
    }

    void selectionWalksThePlanets()
    {
        REQUIRE_ASSETS();
        MainWindowFixture f;
        TForm1 &w = *f.form;
        f.createPlanets(3);
        f.click(w.Image3);
        QCOMPARE(w.System.ActivePlanet, 2);
        f.dialogs.questions.clear();

        f.click(w.Image4);
        QCOMPARE(w.System.ActivePlanet, 3);
        QVERIFY(f.dialogs.questions.isEmpty());
        QCOMPARE(w.Edit1->text(), w.System.planet(3)->Name);
        QCOMPARE(f.sceneToggled(3), f.composedScene());

        f.dialogs.answers = {true};
        f.click(w.Image4);
        QCOMPARE(f.dialogs.questions.size(), 1);
        QCOMPARE(w.System.PlanetCount, 4);
        QCOMPARE(w.System.ActivePlanet, 4);

        for (int i = 0; i < 3; ++i)
            f.click(w.Image3);
        QCOMPARE(w.System.ActivePlanet, 1);
        QVERIFY(f.shows(w.Image2, w.ButtonBitmaps[TForm1::TypeButton]));
        f.click(w.Image3);
        QCOMPARE(w.System.ActivePlanet, 0);
        QVERIFY(f.shows(w.Image2, w.ButtonBitmaps[TForm1::PanelPlain]));
        QVERIFY(f.shows(w.Image7, w.LeftArrowLocked));
        QCOMPARE(w.Edit2->text(), Hyphens);
        QCOMPARE(f.sceneToggled(0), f.composedScene());

        const QImage atSun = f.screen();
        f.click(w.Image3);
        QCOMPARE(w.System.ActivePlanet, 0);
        QCOMPARE(f.screen(), atSun);
        QVERIFY(f.shows(w.Image3, w.ButtonBitmaps[TForm1::LeftArrow]));
    }

    void selectButtonsShowThePressedArrow()
    {
        REQUIRE_ASSETS();
        MainWindowFixture f;
        TForm1 &w = *f.form;
        f.press(w.Image3);
        QVERIFY(f.shows(w.Image3, w.ButtonBitmaps[TForm1::LeftArrowPressed]));
        f.release(w.Image3);
        QVERIFY(f.shows(w.Image3, w.ButtonBitmaps[TForm1::LeftArrow]));
        f.press(w.Image4);
        QVERIFY(f.shows(w.Image4, w.ButtonBitmaps[TForm1::RightArrowPressed]));
        f.release(w.Image4);
        QVERIFY(f.shows(w.Image4, w.ButtonBitmaps[TForm1::RightArrow]));

        // The type button has nothing to act on while the sun is active.
        f.press(w.Image2);
        QVERIFY(f.shows(w.Image2, w.ButtonBitmaps[TForm1::PanelPlain]));
        f.release(w.Image2);
        f.createPlanets(1);
        f.press(w.Image2);
        QVERIFY(f.shows(w.Image2, w.ButtonBitmaps[TForm1::TypeButtonPressed]));
        f.release(w.Image2);
        QVERIFY(f.shows(w.Image2, w.ButtonBitmaps[TForm1::TypeButton]));
    }

    void typeButtonCyclesThroughTheFiveTypes()
    {
        REQUIRE_ASSETS();
        MainWindowFixture f;
        TForm1 &w = *f.form;
        f.createPlanets(1);
        TPlanet &planet = *w.System.planet(1);
        planet.PlanetType = PlanetTypes::Earth;
        const QSize spriteSize = w.Scene.Sprites.cached(1).image().size();

        const QStringList expected = {PlanetTypes::Mars, PlanetTypes::Mercury, PlanetTypes::Pluto,
                                      PlanetTypes::Saturn, PlanetTypes::Earth};
        for (const QString &type : expected) {
            f.click(w.Image2);
            QCOMPARE(planet.PlanetType, type);
            QCOMPARE(w.Animate1->clip(), clipOf(type));
            QVERIFY(w.Animate1->isActive());
            QCOMPARE(w.Scene.Sprites.cached(1).image().size(), spriteSize);
            Bitmap painted(spriteSize.width(), spriteSize.height());
            painted.canvas().copyRect(Rect{0, 0, spriteSize.width(), spriteSize.height()},
                                      *w.Scene.Types.forType(type), Rect{0, 0, 50, 50});
            QCOMPARE(w.Scene.Sprites.cached(1).image(), painted.image());
            QCOMPARE(f.screen(), w.Scene.SceneBuffer.image());
        }
        // Laid over the scene as it was: the marker round the planet is still there.
        QVERIFY(f.sceneToggled(1) != w.Scene.SceneBuffer.image());
    }

    void nothingSelectsWhileRunning_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("type") << 2;
        QTest::newRow("previous") << 3;
        QTest::newRow("next") << 4;
    }

    void nothingSelectsWhileRunning()
    {
        QFETCH(int, button);
        REQUIRE_ASSETS();
        MainWindowFixture f;
        TForm1 &w = *f.form;
        f.createPlanets(2);
        f.click(w.Image3);
        f.click(w.Image16);
        QVERIFY(!w.System.Paused);
        ImageButton *pressed = button == 2 ? w.Image2 : button == 3 ? w.Image3 : w.Image4;
        const QImage picture = pressed->picture();
        const QString type = w.System.planet(1)->PlanetType;
        f.dialogs.questions.clear();
        f.dialogs.answers = {true};

        f.press(pressed);
        QCOMPARE(pressed->picture(), picture);
        f.release(pressed);
        QCOMPARE(pressed->picture(), picture);
        QCOMPARE(w.System.ActivePlanet, 1);
        QCOMPARE(w.System.PlanetCount, 2);
        QCOMPARE(w.System.planet(1)->PlanetType, type);
        QVERIFY(f.dialogs.questions.isEmpty());
    }

    void fiftyPlanetsAtMost()
    {
        REQUIRE_ASSETS();
        MainWindowFixture f;
        TForm1 &w = *f.form;
        f.createPlanets(MaxPlanets);
        QCOMPARE(w.System.PlanetCount, MaxPlanets);
        QCOMPARE(w.System.ActivePlanet, MaxPlanets);
        const QImage before = f.screen();
        f.dialogs.questions.clear();

        f.dialogs.answers = {true};
        f.click(w.Image4);
        QCOMPARE(f.dialogs.infos, QStringList{"A planet system holds at most 50 planets."});
        QVERIFY(f.dialogs.questions.isEmpty());
        QCOMPARE(w.System.PlanetCount, MaxPlanets);
        QCOMPARE(w.System.ActivePlanet, MaxPlanets);
        QCOMPARE(f.screen(), before);
        QCOMPARE(w.Edit1->text(), w.System.planet(MaxPlanets)->Name);
    }

    void renaming_data()
    {
        QTest::addColumn<bool>("sun");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("sun") << true << QStringLiteral("Гелиос") << QStringLiteral("Гелиос");
        QTest::newRow("planet") << false << QStringLiteral("Terra №3")
                                << QStringLiteral("Terra №3");
        QTest::newRow("outside the code page")
            << true << QStringLiteral("Ra\u4E2D\u00E9x") << QStringLiteral("Rax");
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
        TForm1 &w = *f.form;
        f.createPlanets(2);
        if (sun) {
            f.click(w.Image3);
            f.click(w.Image3);
        }
        f.click(w.Image16); // renaming works while the model runs
        w.Edit1->selectAll();
        if (typed.contains(QLatin1Char('\r')))
            w.Edit1->insert(typed); // as a paste does
        else
            typeText(w.Edit1, typed);
        QCOMPARE(w.Edit1->text(), kept);
        QCOMPARE(sun ? w.System.Sun.Name : w.System.planet(2)->Name, kept);
        QVERIFY(w.System.planet(1)->Name != kept);
    }

private:
    // Types any characters, as a keyboard layout would deliver them.
    static void typeText(QWidget *field, const QString &text)
    {
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(field, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(field, &release);
        }
    }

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

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
