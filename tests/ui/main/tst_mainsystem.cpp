// The main window's whole-system operations: a new system, saving and loading, as the Disk
// options window calls them.

#include "mainwindowfixture.h"
#include "ui/diskoptions/diskoptionswindow.h"
#include "ui/proportions/proportionswindow.h"

#include "platform/numbers.h"
#include "platform/widgets/application.h"
#include "platform/widgets/clipplayer.h"
#include "platform/widgets/edit.h"

#include <QFile>
#include <QTemporaryDir>

namespace
{
// Reads the panel's six texts in one fixed order, so that two snapshots taken before and after an
// operation compare as a single list.
QStringList panelFields(const MainWindowFixture &f)
{
    return {f.name->text(), f.orbit->text(), f.year->text(),
            f.mass->text(), f.speed->text(), f.radius->text()};
}

// A planet's values held apart from the system, so a snapshot outlives a restart or load that
// replaces the planets. The defaulted comparison is exact for each member, with no tolerance for
// rounding.
struct PlanetValues {
    QString name, type;
    Extended radius, mass, orbit, year, angle;
    int speed;
    bool operator==(const PlanetValues &) const = default;
};

// Planets are numbered from 1, because 0 as the active body means the sun; planet i therefore
// lands at index i - 1. A system without planets gives an empty vector.
std::vector<PlanetValues> planetsOf(const SystemState &s)
{
    std::vector<PlanetValues> values;
    for (int i = 1; i <= s.PlanetCount; ++i) {
        const TPlanet &p = *s.planet(i);
        values.push_back(
            {p.Name, p.PlanetType, p.Radius, p.Mass, p.Orbit, p.Year, p.Angle, p.Speed});
    }
    return values;
}
} // namespace

// Each test builds its own fixture, brings the model to a known state through buttons and timer
// ticks, and then calls restart, save or load on the system directly. The picture is checked in
// two steps: the screen must equal the scene buffer, and toggling the inverting marker round body
// n must give the scene composed without a marker, which holds only if the marker stood round n
// alone.
class TestMainSystem : public QObject
{
    Q_OBJECT

private slots:
    void newSystem_data()
    {
        QTest::addColumn<bool>("running");
        QTest::newRow("paused") << false;
        QTest::newRow("running") << true;
    }

    void newSystem()
    {
        QFETCH(bool, running);
        REQUIRE_ASSETS();
        MainWindowFixture f;
        f.createPlanets(3);
        // The window starts paused, so one click sets the model running; the ticks then give the
        // restart a moving system to clear away.
        if (running) {
            f.click(f.pause);
            for (int i = 0; i < 5; ++i)
                f.frameTimer->tick();
        }
        // Kept by value, so the old pixels are still there to compare after the restart has made
        // another backdrop.
        const QImage oldBackdrop = f.scene().Backdrop.image();

        f.system().restart();
        // Holds for both rows: a restart leaves the model paused even if it was running.
        QVERIFY(f.state().Paused);
        QCOMPARE(f.state().PlanetCount, 0);
        QVERIFY(!f.state().planet(1));
        QCOMPARE(f.state().SimYears, 0.0L);
        QCOMPARE(f.clockFields(), QStringList(5, QStringLiteral("000")));
        QCOMPARE(f.name->text(), QStringLiteral("Солнце"));
        QCOMPARE(f.clip->clip(), QStringLiteral("Movie\\Sun.avi"));
        QVERIFY(f.clip->isActive());
        QVERIFY(f.scene().Backdrop.image() != oldBackdrop);
        QCOMPARE(f.sceneToggled(0), f.composedScene());
        QCOMPARE(f.screen(), f.scene().SceneBuffer.image());
        QVERIFY(f.shows(f.pause, f.pictures().pausePaused));
        QVERIFY(f.shows(f.type, f.pictures().panelPlain));
        QVERIFY(f.shows(f.speedDown, f.arrows().leftLocked));
        QVERIFY(f.shows(f.speedUp, f.arrows().rightLocked));
        // The buttons that act again look like it, also after a running model.
        for (const ImageButton *left : {f.previous, f.massDown, f.radiusDown})
            QVERIFY(f.shows(left, f.arrows().left));
        for (const ImageButton *right : {f.next, f.massUp, f.radiusUp})
            QVERIFY(f.shows(right, f.arrows().right));

        // A frame tick after the restart must draw nothing new, since the model is paused.
        const QImage still = f.screen();
        f.frameTimer->tick();
        QCOMPARE(f.screen(), still);
        // Next on the last body asks before it creates, so the answer is set first. The new planet
        // gets number 1, which shows that the numbering begins again.
        f.dialogs.answers = {true};
        f.click(f.next);
        QCOMPARE(f.state().PlanetCount, 1);
        QCOMPARE(f.state().ActivePlanet, 1);
    }

    void saveAndLoadRoundTrip()
    {
        REQUIRE_ASSETS();
        QTemporaryDir dir;
        MainWindowFixture f;
        f.createPlanets(3);
        // Creating three planets leaves the third active; one step back makes it planet 2, neither
        // first nor last, so a load that simply picked an end of the list would be noticed.
        f.click(f.previous);
        f.name->setText(QStringLiteral("Вулкан"));
        // Seven ticks between two clicks on Pause move the clock and the planets away from their
        // starting values. The model is paused again before the snapshots, so they and the file
        // describe the same moment.
        f.click(f.pause);
        for (int i = 0; i < 7; ++i)
            f.frameTimer->tick();
        f.click(f.pause);
        const auto saved = planetsOf(f.state());
        const Extended years = f.state().SimYears;
        const QStringList clock = f.clockFields();
        const QStringList panel = panelFields(f);
        const QString path = dir.filePath(QStringLiteral("three.orv"));

        setCurrentDir(dir.path()); // as the file dialog leaves it
        f.system().save(path);
        QCOMPARE(currentDir(), f.system().startDir());
        QVERIFY(QFile::exists(path));

        f.system().restart();
        QCOMPARE(f.state().PlanetCount, 0);
        setCurrentDir(dir.path());
        f.system().load(path);
        QCOMPARE(currentDir(), f.system().startDir());
        QCOMPARE(f.state().PlanetCount, 3);
        QCOMPARE(f.state().ActivePlanet, 2);
        QCOMPARE(f.state().planet(2)->Name, QStringLiteral("Вулкан"));
        // The file holds numbers as text, which can carry fewer digits than the value in memory.
        // The expected time is therefore the old one sent through the same conversion to text and
        // back.
        QCOMPARE(f.state().SimYears, Extended(textToFloat(generalText(years))));
        QCOMPARE(f.clockFields(), clock);
        QCOMPARE(panelFields(f), panel);
        QVERIFY(f.state().Paused);
        QCOMPARE(f.sceneToggled(2), f.composedScene());
        QCOMPARE(f.screen(), f.scene().SceneBuffer.image());
        const auto loaded = planetsOf(f.state());
        // A failed QCOMPARE leaves the test, so the loop below cannot index past the end of the
        // loaded list.
        QCOMPARE(loaded.size(), saved.size());
        for (std::size_t i = 0; i < saved.size(); ++i) {
            QCOMPARE(loaded[i].name, saved[i].name);
            QCOMPARE(loaded[i].type, saved[i].type);
            QCOMPARE(loaded[i].speed, saved[i].speed);
            QCOMPARE(loaded[i].year, saved[i].year);
            QCOMPARE(loaded[i].angle, saved[i].angle);
        }
        // Planet 1 is not the active one, so its sprite must have been made for the whole system
        // and not just for the selected planet.
        QVERIFY(f.scene().Sprites.cached(1).width() > 0);

        // Saved again, the loaded system gives the same file.
        const QString again = dir.filePath(QStringLiteral("again.orv"));
        f.system().save(again);
        QFile first(path), second(again);
        QVERIFY(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
        QCOMPARE(second.readAll(), first.readAll());
    }

    void loadingWhileRunningPauses()
    {
        REQUIRE_ASSETS();
        QTemporaryDir dir;
        MainWindowFixture f;
        f.createPlanets(2);
        const QString path = dir.filePath(QStringLiteral("two.orv"));
        f.system().save(path);
        // The system moves on after the save, and the model is left running, so the load has to
        // replace the planets as well as stop the model.
        f.createPlanets(2);
        f.click(f.pause);
        f.frameTimer->tick();

        f.system().load(path);
        QVERIFY(f.state().Paused);
        QCOMPARE(f.state().PlanetCount, 2);
        QCOMPARE(f.state().ActivePlanet, 2);
        QVERIFY(f.shows(f.pause, f.pictures().pausePaused));
        QVERIFY(f.shows(f.type, f.pictures().typeButton));
        QVERIFY(f.shows(f.massDown, f.arrows().left));
        QVERIFY(f.clip->isActive());
        QCOMPARE(f.sceneToggled(2), f.composedScene());
        const QImage still = f.screen();
        f.frameTimer->tick();
        QCOMPARE(f.screen(), still);
    }

    void failedLoadChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("message");
        // %1: the file's path.
        QTest::newRow("no such file") << QByteArray() << QStringLiteral("File not found.\n%1");
        QTest::newRow("bad number")
            << QByteArray("0\r\nSun\r\n700000\r\n1.9E30\r\n1\r\nA\r\n12abc\r\n")
            << QStringLiteral("'12abc' is not a valid floating point value on line 7 of "
                              "broken.orv.");
        // This file has eight lines, so the ninth read finds empty text; the message names both
        // the line wanted and the line where the file ends.
        QTest::newRow("ends early")
            << QByteArray("0\r\nSun\r\n700000\r\n1.9E30\r\n2\r\nA\r\n1000\r\n30\r\n")
            << QStringLiteral("'' is not a valid floating point value on line 9 of broken.orv: "
                              "the file ends at line 8.");
    }

    void failedLoadChangesNothing()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, message);
        REQUIRE_ASSETS();
        QTemporaryDir dir;
        MainWindowFixture f;
        f.createPlanets(3);
        f.click(f.previous);
        const QString path = dir.filePath(QStringLiteral("broken.orv"));
        // Empty contents mean that no file is written at all, which is the "no such file" case.
        if (!contents.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contents);
        }
        const auto planets = planetsOf(f.state());
        const QImage scene = f.screen();
        const QImage buffer = f.scene().SceneBuffer.image();
        const QStringList panel = panelFields(f);

        setCurrentDir(dir.path());
        const auto failure = Application::attempt([&] { f.system().load(path); });
        // A load that did not fail would give an empty string here and so fail the comparison. The
        // rows without %1 pass through replace unchanged, where arg() would warn about a missing
        // marker.
        QCOMPARE(failure.value_or(QString()), QString(message).replace(QStringLiteral("%1"), path));
        QCOMPARE(currentDir(), f.system().startDir());
        QCOMPARE(f.state().PlanetCount, 3);
        QCOMPARE(f.state().ActivePlanet, 2);
        QVERIFY(planetsOf(f.state()) == planets);
        QCOMPARE(f.screen(), scene);
        QCOMPARE(f.scene().SceneBuffer.image(), buffer);
        QCOMPARE(panelFields(f), panel);
    }

    // A name longer than a line edit holds by default is shown, kept and saved back whole.
    void longNamesLoadAndSaveWhole()
    {
        REQUIRE_ASSETS();
        QTemporaryDir dir;
        MainWindowFixture f;
        f.createPlanets(2);
        f.click(f.previous);
        QCOMPARE(f.state().ActivePlanet, 1);
        // 40000 characters exceed the 32767 that a QLineEdit accepts by default.
        const QString name(40000, QChar(0x0416));
        // Set in the state and not typed, so the first file has the whole name whatever the field
        // would do with it.
        f.state().planet(1)->Name = name;
        const QString path = dir.filePath(QStringLiteral("long.orv"));
        f.system().save(path);
        f.system().restart();
        f.system().load(path); // the panel shows planet 1, whose name the field hands back
        QCOMPARE(f.state().ActivePlanet, 1);
        QCOMPARE(f.name->text().size(), name.size());
        QCOMPARE(f.state().planet(1)->Name, name);
        const QString again = dir.filePath(QStringLiteral("again.orv"));
        f.system().save(again);
        QFile first(path), second(again);
        QVERIFY(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
        QCOMPARE(second.readAll(), first.readAll());
    }

    void failedSaveReturnsToTheStartDirectory()
    {
        QTemporaryDir dir, empty;
        // The window starts in an empty directory, so this test runs without the picture and clip
        // files.
        MainWindowFixture f(empty.path());
        setCurrentDir(dir.path());
        // The folders in this path do not exist, so the file cannot be opened for writing.
        const auto failure = Application::attempt(
            [&] { f.system().save(dir.filePath(QStringLiteral("missing/folder/x.orv"))); });
        QVERIFY(failure.has_value());
        QCOMPARE(currentDir(), f.system().startDir());
    }
};

QTEST_MAIN(TestMainSystem)
#include "tst_mainsystem.moc"
