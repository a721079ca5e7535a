// The main window's whole-system operations: a new system, saving and loading, as the Disk
// options window calls them.

#include "mainwindowfixture.h"
#include "ui/diskoptions/tform3.h"
#include "ui/proportions/tform2.h"

#include "platform/numbers.h"
#include "platform/widgets/application.h"
#include "platform/widgets/clipplayer.h"
#include "platform/widgets/edit.h"

#include <QFile>
#include <QTemporaryDir>

namespace
{
QStringList clockFields(const TForm1 &w)
{
    return {w.Edit7->text(), w.Edit8->text(), w.Edit9->text(), w.Edit10->text(), w.Edit11->text()};
}

QStringList panelFields(const TForm1 &w)
{
    return {w.Edit1->text(), w.Edit2->text(), w.Edit3->text(),
            w.Edit4->text(), w.Edit5->text(), w.Edit6->text()};
}

struct PlanetValues {
    QString name, type;
    Extended radius, mass, orbit, year, angle;
    int speed;
    bool operator==(const PlanetValues &) const = default;
};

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
        TForm1 &w = *f.form;
        f.createPlanets(3);
        if (running) {
            f.click(w.Image16);
            for (int i = 0; i < 5; ++i)
                w.Timer1->tick();
        }
        const QImage oldBackdrop = w.Scene.Backdrop.image();

        w.Restart();
        QVERIFY(w.System.Paused);
        QCOMPARE(w.System.PlanetCount, 0);
        QVERIFY(!w.System.planet(1));
        QCOMPARE(w.System.SimYears, 0.0L);
        QCOMPARE(clockFields(w), QStringList(5, QStringLiteral("000")));
        QCOMPARE(w.Edit1->text(), QStringLiteral("Солнце"));
        QCOMPARE(w.Animate1->clip(), QStringLiteral("Movie\\Sun.avi"));
        QVERIFY(w.Animate1->isActive());
        QVERIFY(w.Scene.Backdrop.image() != oldBackdrop);
        QCOMPARE(f.sceneToggled(0), f.composedScene());
        QCOMPARE(f.screen(), w.Scene.SceneBuffer.image());
        QVERIFY(f.shows(w.Image16, w.ButtonBitmaps[TForm1::PausePaused]));
        QVERIFY(f.shows(w.Image2, w.ButtonBitmaps[TForm1::PanelPlain]));
        QVERIFY(f.shows(w.Image7, w.LeftArrowLocked));
        QVERIFY(f.shows(w.Image8, w.RightArrowLocked));
        // The buttons that act again look like it, also after a running model.
        for (const ImageButton *left : {w.Image3, w.Image5, w.Image9})
            QVERIFY(f.shows(left, w.ButtonBitmaps[TForm1::LeftArrow]));
        for (const ImageButton *right : {w.Image4, w.Image6, w.Image10})
            QVERIFY(f.shows(right, w.ButtonBitmaps[TForm1::RightArrow]));

        const QImage still = f.screen();
        w.Timer1->tick();
        QCOMPARE(f.screen(), still);
        f.dialogs.answers = {true};
        f.click(w.Image4);
        QCOMPARE(w.System.PlanetCount, 1);
        QCOMPARE(w.System.ActivePlanet, 1);
    }

    void saveAndLoadRoundTrip()
    {
        REQUIRE_ASSETS();
        QTemporaryDir dir;
        MainWindowFixture f;
        TForm1 &w = *f.form;
        f.createPlanets(3);
        f.click(w.Image3);
        w.Edit1->setText(QStringLiteral("Вулкан"));
        f.click(w.Image16);
        for (int i = 0; i < 7; ++i)
            w.Timer1->tick();
        f.click(w.Image16);
        const auto saved = planetsOf(w.System);
        const Extended years = w.System.SimYears;
        const QStringList clock = clockFields(w);
        const QStringList panel = panelFields(w);
        const QString path = dir.filePath(QStringLiteral("three.orv"));

        setCurrentDir(dir.path()); // as the file dialog leaves it
        w.SaveSystem(path);
        QCOMPARE(currentDir(), w.StartDir);
        QVERIFY(QFile::exists(path));

        w.Restart();
        QCOMPARE(w.System.PlanetCount, 0);
        setCurrentDir(dir.path());
        w.LoadSystem(path);
        QCOMPARE(currentDir(), w.StartDir);
        QCOMPARE(w.System.PlanetCount, 3);
        QCOMPARE(w.System.ActivePlanet, 2);
        QCOMPARE(w.System.planet(2)->Name, QStringLiteral("Вулкан"));
        QCOMPARE(w.System.SimYears, Extended(textToFloat(generalText(years))));
        QCOMPARE(clockFields(w), clock);
        QCOMPARE(panelFields(w), panel);
        QVERIFY(w.System.Paused);
        QCOMPARE(f.sceneToggled(2), f.composedScene());
        QCOMPARE(f.screen(), w.Scene.SceneBuffer.image());
        const auto loaded = planetsOf(w.System);
        QCOMPARE(loaded.size(), saved.size());
        for (std::size_t i = 0; i < saved.size(); ++i) {
            QCOMPARE(loaded[i].name, saved[i].name);
            QCOMPARE(loaded[i].type, saved[i].type);
            QCOMPARE(loaded[i].speed, saved[i].speed);
            QCOMPARE(loaded[i].year, saved[i].year);
            QCOMPARE(loaded[i].angle, saved[i].angle);
        }
        QVERIFY(w.Scene.Sprites.cached(1).width() > 0);

        // Saved again, the loaded system gives the same file.
        const QString again = dir.filePath(QStringLiteral("again.orv"));
        w.SaveSystem(again);
        QFile first(path), second(again);
        QVERIFY(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
        QCOMPARE(second.readAll(), first.readAll());
    }

    void loadingWhileRunningPauses()
    {
        REQUIRE_ASSETS();
        QTemporaryDir dir;
        MainWindowFixture f;
        TForm1 &w = *f.form;
        f.createPlanets(2);
        const QString path = dir.filePath(QStringLiteral("two.orv"));
        w.SaveSystem(path);
        f.createPlanets(2);
        f.click(w.Image16);
        w.Timer1->tick();

        w.LoadSystem(path);
        QVERIFY(w.System.Paused);
        QCOMPARE(w.System.PlanetCount, 2);
        QCOMPARE(w.System.ActivePlanet, 2);
        QVERIFY(f.shows(w.Image16, w.ButtonBitmaps[TForm1::PausePaused]));
        QVERIFY(f.shows(w.Image2, w.ButtonBitmaps[TForm1::TypeButton]));
        QVERIFY(f.shows(w.Image5, w.ButtonBitmaps[TForm1::LeftArrow]));
        QVERIFY(w.Animate1->isActive());
        QCOMPARE(f.sceneToggled(2), f.composedScene());
        const QImage still = f.screen();
        w.Timer1->tick();
        QCOMPARE(f.screen(), still);
    }

    void failedLoadChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("message");
        QTest::newRow("no such file") << QByteArray() << QStringLiteral("File not found.");
        QTest::newRow("bad number")
            << QByteArray("0\r\nSun\r\n700000\r\n1.9E30\r\n1\r\nA\r\n12abc\r\n")
            << QStringLiteral("'12abc' is not a valid floating point value on line 7 of "
                              "broken.orv.");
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
        TForm1 &w = *f.form;
        f.createPlanets(3);
        f.click(w.Image3);
        const QString path = dir.filePath(QStringLiteral("broken.orv"));
        if (!contents.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contents);
        }
        const auto planets = planetsOf(w.System);
        const QImage scene = f.screen();
        const QImage buffer = w.Scene.SceneBuffer.image();
        const QStringList panel = panelFields(w);

        setCurrentDir(dir.path());
        const auto failure = Application::attempt([&] { w.LoadSystem(path); });
        QCOMPARE(failure.value_or(QString()), message);
        QCOMPARE(currentDir(), w.StartDir);
        QCOMPARE(w.System.PlanetCount, 3);
        QCOMPARE(w.System.ActivePlanet, 2);
        QVERIFY(planetsOf(w.System) == planets);
        QCOMPARE(f.screen(), scene);
        QCOMPARE(w.Scene.SceneBuffer.image(), buffer);
        QCOMPARE(panelFields(w), panel);
    }

    void failedSaveReturnsToTheStartDirectory()
    {
        QTemporaryDir dir, empty;
        MainWindowFixture f(empty.path());
        TForm1 &w = *f.form;
        setCurrentDir(dir.path());
        const auto failure = Application::attempt(
            [&] { w.SaveSystem(dir.filePath(QStringLiteral("missing/folder/x.orv"))); });
        QVERIFY(failure.has_value());
        QCOMPARE(currentDir(), w.StartDir);
    }
};

QTEST_MAIN(TestMainSystem)
#include "tst_mainsystem.moc"
