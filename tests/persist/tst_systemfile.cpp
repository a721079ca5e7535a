#include "model/planettypes.h"
#include "persist/systemfile.h"
#include "persist/systemfileerror.h"
#include "platform/cp1251.h"
#include "platform/exceptions.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>

// Writing a system into its text file and reading it back, with the refusals of files the
// program cannot take on.
class TestSystemFile : public QObject
{
    Q_OBJECT

private slots:
    void init() { setDecimalSeparator(QLatin1Char('.')); }

    void newSystemSavesNineLines();
    void planetLines();
    void saveParseSaveIsIdentical_data();
    void saveParseSaveIsIdentical();
    void parsedValues();
    void otherSeparatorReads();
    void unusualTypeIsAccepted();
    void refusedFiles_data();
    void refusedFiles();
    void missingFile();
    void failedSaveKeepsEarlierFile();

private:
    static std::unique_ptr<TPlanet> planet(const QString &name, Extended radius, int speed,
                                           Extended mass, const QString &type, Extended orbit,
                                           Extended year, Extended angle);
    static void addPlanets(SystemState &state, int count);
    static QByteArray save(const SystemState &state);
    static QByteArray lines(const QStringList &lines);
    static QStringList newSystemLines();
    static QStringList onePlanetLines();
};

std::unique_ptr<TPlanet> TestSystemFile::planet(const QString &name, Extended radius, int speed,
                                                Extended mass, const QString &type, Extended orbit,
                                                Extended year, Extended angle)
{
    auto p = std::make_unique<TPlanet>();
    p->Name = name;
    p->Radius = radius;
    p->Speed = speed;
    p->Mass = mass;
    p->PlanetType = type;
    p->Orbit = orbit;
    p->Year = year;
    p->Angle = angle;
    return p;
}

// Planets of assorted sizes and digits, so the file holds numbers of every form.
void TestSystemFile::addPlanets(SystemState &state, int count)
{
    for (int i = 1; i <= count; ++i) {
        const int speed = 4 + (i * 7) % 50;
        const Extended orbit = 6.67e-11L * state.Sun.Mass / speed / speed * 1e-9L;
        state.Planets[i] = planet(QStringLiteral("ОРБ%1").arg(i), 500.0L + 1900.0L * i, speed,
                                  (1 + i * 37 % 999) * 0.01L * 1e24L, PlanetTypes::drawn(i % 5),
                                  orbit, orbit / (i * 3.3e8L), i * 0.7L - 3.0L);
    }
    state.PlanetCount = count;
}

QByteArray TestSystemFile::save(const SystemState &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("system.orv");
    SaveSystemFile(state, path);
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QByteArray TestSystemFile::lines(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += toCp1251(line) + "\r\n";
    return bytes;
}

QStringList TestSystemFile::newSystemLines()
{
    return {"0", "Солнце", "700000", "1.9E30", "0", "0", "0.0380296993842535", "0.25", "8000000"};
}

QStringList TestSystemFile::onePlanetLines()
{
    return {"0",
            "Солнце",
            "700000",
            "1.9E30",
            "1",
            "АБ",
            "23400",
            "30",
            "5.12E24",
            "Земля",
            "140811111.111111",
            "0.934526394509703",
            "0",
            "1",
            "0.0380296993842535",
            "0.25",
            "8000000"};
}

void TestSystemFile::newSystemSavesNineLines()
{
    SystemState state;
    const QByteArray bytes = save(state);
    QCOMPARE(bytes, lines(newSystemLines()));
    QVERIFY(bytes.startsWith("0\r\n\xD1\xEE\xEB\xED\xF6\xE5\r\n700000\r\n1.9E30\r\n"));

    setDecimalSeparator(QLatin1Char(','));
    QCOMPARE(save(state), lines({"0", "Солнце", "700000", "1,9E30", "0", "0", "0,0380296993842535",
                                 "0,25", "8000000"}));
}

void TestSystemFile::planetLines()
{
    SystemState state;
    state.Planets[1] = planet(QStringLiteral("АБ"), 23400.0L, 30, 5.12e24L, PlanetTypes::Earth,
                              140811111.111111L, 0.934526394509703L, 0.0L);
    state.PlanetCount = 1;
    state.ActivePlanet = 1;
    QCOMPARE(save(state), lines(onePlanetLines()));

    // The same planet with its orbit and year derived from speed 30 and the sun's mass.
    const Extended orbit = 6.67e-11L * state.Sun.Mass / 30 / 30 * 1e-9L;
    const Extended year = 2 * 3.14159265358979323846264338327950288L * orbit / 30 *
                          (1.0L / 3600) * (1.0L / 24) * (1.0L / 365.25L);
    state.Planets[1]->Orbit = orbit;
    state.Planets[1]->Year = year;
    QCOMPARE(save(state), lines(onePlanetLines()));
}

void TestSystemFile::saveParseSaveIsIdentical_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QChar>("separator");
    QTest::newRow("one planet") << 1 << QChar('.');
    QTest::newRow("seven planets") << 7 << QChar('.');
    QTest::newRow("fifty planets") << 50 << QChar('.');
    QTest::newRow("comma") << 12 << QChar(',');
}

void TestSystemFile::saveParseSaveIsIdentical()
{
    QFETCH(int, count);
    QFETCH(QChar, separator);
    setDecimalSeparator(separator);
    SystemState state;
    state.SimYears = 1234.5678912345678L;
    state.Sun.Mass = 1.1e30L;
    state.Sun.Radius = 350000.0L;
    state.OrbitScale = 1.0L / (1.0L / state.OrbitScale + 20.0L / 63.0L);
    state.RadiusScale = 0.25L - 0.05L;
    state.TimeStep = 315686600;
    addPlanets(state, count);
    state.ActivePlanet = count / 2;

    const QByteArray first = save(state);
    QCOMPARE(first.count("\r\n"), 9 + 8 * count);
    QVERIFY(first.endsWith("315686600\r\n"));

    const LoadedSystem loaded = ParseSystemFile(first);
    SystemState again;
    again.SimYears = loaded.SimYears;
    again.Sun = loaded.Sun;
    for (std::size_t i = 0; i < loaded.Planets.size(); ++i) {
        again.Planets[i + 1] = std::make_unique<TPlanet>();
        loaded.Planets[i].applyTo(*again.Planets[i + 1]);
    }
    again.PlanetCount = static_cast<int>(loaded.Planets.size());
    again.ActivePlanet = loaded.ActivePlanet;
    again.OrbitScale = loaded.OrbitScale;
    again.RadiusScale = loaded.RadiusScale;
    again.TimeStep = loaded.TimeStep;
    QCOMPARE(save(again), first);
}

void TestSystemFile::parsedValues()
{
    SystemState state;
    addPlanets(state, 3);
    state.ActivePlanet = 3;
    const LoadedSystem loaded = ParseSystemFile(save(state));

    QCOMPARE(loaded.Sun.Name, QStringLiteral("Солнце"));
    QCOMPARE(loaded.Sun.Mass, 1.9e30L);
    QCOMPARE(loaded.ActivePlanet, 3);
    QCOMPARE(loaded.TimeStep, 8000000);
    // The 6-byte reals come back exactly.
    QCOMPARE(loaded.OrbitScale.value(), state.OrbitScale.value());
    QCOMPARE(loaded.RadiusScale.value(), state.RadiusScale.value());
    QCOMPARE(loaded.Planets.size(), std::size_t(3));
    for (int i = 1; i <= 3; ++i) {
        const TPlanet &written = *state.Planets[i];
        const LoadedPlanet &read = loaded.Planets[std::size_t(i - 1)];
        QCOMPARE(read.Name, written.Name);
        QCOMPARE(read.PlanetType, written.PlanetType);
        QCOMPARE(read.Speed, written.Speed);
        QCOMPARE(read.Year.value(), written.Year.value());
        QCOMPARE(read.Angle.value(), written.Angle.value());
        // The extended values come back to 15 significant digits.
        QVERIFY(std::fabs(read.Orbit - written.Orbit) <= written.Orbit * 1e-14L);
        QCOMPARE(read.Radius, written.Radius);
    }
}

void TestSystemFile::otherSeparatorReads()
{
    SystemState state;
    addPlanets(state, 2);
    setDecimalSeparator(QLatin1Char(','));
    const QByteArray withComma = save(state);
    QVERIFY(withComma.contains("1,9E30\r\n"));
    setDecimalSeparator(QLatin1Char('.'));
    const LoadedSystem loaded = ParseSystemFile(withComma);
    QCOMPARE(loaded.Sun.Mass, 1.9e30L);
    QCOMPARE(loaded.OrbitScale.value(), state.OrbitScale.value());
    QCOMPARE(loaded.Planets[1].Year.value(), state.Planets[2]->Year.value());
}

void TestSystemFile::unusualTypeIsAccepted()
{
    QStringList file = onePlanetLines();
    file[9] = QStringLiteral("Комета");
    file[5] = QString(); // an empty name
    const LoadedSystem loaded = ParseSystemFile(lines(file));
    QCOMPARE(loaded.Planets.at(0).PlanetType, QStringLiteral("Комета"));
    QCOMPARE(loaded.Planets.at(0).Name, QString());
}

void TestSystemFile::refusedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("conversion"); // a ConvertError rather than a SystemFileError
    QTest::addColumn<QString>("message");

    const auto with = [](int line, const QString &text) {
        QStringList file = onePlanetLines();
        file[line - 1] = text;
        return lines(file);
    };
    QStringList three = onePlanetLines();
    for (int i = 0; i < 2; ++i)
        three = three.mid(0, 13) + onePlanetLines().mid(5, 8) + three.mid(13);
    three[4] = "3";
    three[29] = "7";

    QTest::newRow("letters on an integer line")
        << with(8, "12abc") << true << "'12abc' is not a valid integer value";
    QTest::newRow("letters on a real line")
        << with(3, "12abc") << true << "'12abc' is not a valid floating point value";
    QTest::newRow("empty file") << QByteArray() << true << "'' is not a valid floating point value";
    QTest::newRow("ends after the name")
        << lines(onePlanetLines().mid(0, 6)) << true << "'' is not a valid floating point value";
    QTest::newRow("ends before the time step")
        << lines(onePlanetLines().mid(0, 16)) << true << "'' is not a valid integer value";
    QTest::newRow("lines end in LF alone")
        << QByteArray("0\n") + toCp1251("Солнце") + "\n700000\n"
        << true << QStringLiteral("'0\nСолнце\n700000\n' is not a valid floating point value");
    QTest::newRow("51 planets") << with(5, "51") << false
                                << "The file holds 51 planets; a system holds at most 50";
    QTest::newRow("negative count")
        << with(5, "-1") << false << "The file gives -1 as its number of planets";
    QTest::newRow("active body 7 of 3")
        << lines(three) << false << "The file makes body 7 the active one, but it holds 3 planets";
    QTest::newRow("active body -1")
        << with(14, "-1") << false
        << "The file makes body -1 the active one, but it holds 1 planet";
    QTest::newRow("speed 0") << with(8, "0") << false
                             << "Planet 1 has the speed 0 km/s, from which no orbit follows";
    QTest::newRow("orbit 0") << with(11, "0") << false
                             << "Planet 1 has the orbit 0 km, on which it cannot move";
    QTest::newRow("angle too large")
        << with(13, " 1E39 ") << false
        << "The value 1E39 on line 13 is too large for a planet's angle";
    QTest::newRow("year too large")
        << with(12, "-4E38") << false
        << "The value -4E38 on line 12 is too large for a planet's year";
    QTest::newRow("orbit scale too large")
        << with(15, "1E300") << false
        << "The value 1E300 on line 15 is too large for the orbit scale";
    QTest::newRow("radius scale too large")
        << with(16, "2E38") << false
        << "The value 2E38 on line 16 is too large for the radius scale";
    QTest::newRow("orbit too small to move on")
        << with(11, "1E-40") << false
        << "Planet 1 has a speed and orbit that give no drawable orbit";
    QTest::newRow("orbit too large to draw")
        << with(11, "1E50") << false
        << "Planet 1 has a speed and orbit that give no drawable orbit";
    QTest::newRow("radius beyond any planet")
        << with(7, "300000") << false
        << "Planet 1 has the radius 300000 km; a planet's radius lies between 0 and 200000 km";
    QTest::newRow("negative radius")
        << with(7, "-5") << false
        << "Planet 1 has the radius -5 km; a planet's radius lies between 0 and 200000 km";
    QTest::newRow("sprite too large at the file's scale")
        << with(16, "20") << false
        << "Planet 1 would be drawn larger than 500 pixels at the file's radius scale";
    QTest::newRow("negative radius scale")
        << with(16, "-0.25") << false << "The radius scale -0.25 is below 0";
    QTest::newRow("sun without mass")
        << with(4, "0") << false << "The sun's mass is 0 kg; no planet can orbit it";
}

void TestSystemFile::refusedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, conversion);
    QFETCH(QString, message);
    try {
        ParseSystemFile(bytes);
        QFAIL("the file was accepted");
    } catch (const ConvertError &error) {
        QVERIFY(conversion);
        QCOMPARE(error.message(), message);
    } catch (const SystemFileError &error) {
        QVERIFY(!conversion);
        QCOMPARE(error.message(), message);
    }
}

void TestSystemFile::missingFile()
{
    QTemporaryDir dir;
    try {
        ReadSystemFile(dir.filePath("missing.orv"));
        QFAIL("a missing file was read");
    } catch (const InOutError &error) {
        QCOMPARE(error.message(), QStringLiteral("File not found"));
    }
    const QString path = dir.filePath("saved.orv");
    SystemState state;
    addPlanets(state, 2);
    SaveSystemFile(state, path);
    QCOMPARE(ReadSystemFile(path).Planets.size(), std::size_t(2));
}

void TestSystemFile::failedSaveKeepsEarlierFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("system.orv");
    SystemState state;
    SaveSystemFile(state, path);
    const QByteArray earlier = lines(newSystemLines());

    // A file-size limit makes the writing itself fail, even for a user who may write anywhere.
    addPlanets(state, 5);
    rlimit old{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &old) == 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 100;
    QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
    QString message;
    try {
        SaveSystemFile(state, path);
    } catch (const InOutError &error) {
        message = error.message();
    }
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    QCOMPARE(message, QStringLiteral("I/O error %1").arg(EFBIG));

    try {
        SaveSystemFile(state, dir.filePath("nowhere/system.orv"));
        QFAIL("a save into a missing folder succeeded");
    } catch (const InOutError &error) {
        QCOMPARE(error.message(), QStringLiteral("File not found"));
    }

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), earlier);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"system.orv"});
}

QTEST_GUILESS_MAIN(TestSystemFile)
#include "tst_systemfile.moc"
