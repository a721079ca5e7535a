/*
 * Tests the text format of a system in both directions: what saving writes, what parsing returns,
 * and how unfit files and failed saves are refused. Expected files are lists of lines that lines()
 * or utf8Lines() turns into bytes; save() gives the actual bytes of a state by way of a temporary
 * file. SystemState counts planets from 1 and LoadedSystem from 0, so the tests shift by one
 * whenever they copy or compare. The decimal separator is global and some tests change it, which
 * is why init resets it before each of them.
 */
#include "model/planettypes.h"
#include "model/systemops.h"
#include "persist/systemfile.h"
#include "platform/random.h"
#include "persist/systemfileerror.h"
#include "platform/cp1251.h"
#include "platform/exceptions.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

// Writing a system into its text file and reading it back, with the refusals of files the
// program cannot take on.
class TestSystemFile : public QObject
{
    Q_OBJECT

private slots:
    // Tests that end with another separator in force leave it to this reset, which also runs
    // between data rows.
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
    void utf8FilesRead_data();
    void utf8FilesRead();
    void messagesNameTheFile();
    void readRefusesWhatIsNoSystemFile_data();
    void readRefusesWhatIsNoSystemFile();
    void separatorWithoutCp1251Byte();
    void unsavableNameChangesNothing();
    void missingFile();
    void failedSaveKeepsEarlierFile();
    void loadDrawsAsCreatingDoes_data();
    void loadDrawsAsCreatingDoes();

private:
    // These static helpers sit under plain private, because a function among the slots would be
    // run as a test.
    static std::unique_ptr<TPlanet> planet(const QString &name, Extended radius, int speed,
                                           Extended mass, const QString &type, Extended orbit,
                                           Extended year, Extended angle);
    static void addPlanets(SystemState &state, int count);
    static QByteArray save(const SystemState &state);
    static QByteArray lines(const QStringList &lines);
    static QByteArray utf8Lines(const QStringList &lines);
    static QStringList newSystemLines();
    static QStringList onePlanetLines();
};

// The parameters follow the order of a planet's eight lines in the file, so a call can be read
// against onePlanetLines().
std::unique_ptr<TPlanet> TestSystemFile::planet(const QString &name, Extended radius, int speed,
                                                Extended mass, const QString &type, Extended orbit,
                                                Extended year, Extended angle)
{
    // Each stored field is then assigned, so the values constructed here do not show in the saved
    // file.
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
    // Uses the sun's mass already in the state, so a test that wants another mass has to set it
    // before calling.
    for (int i = 1; i <= count; ++i) {
        // Gives speeds from 4 to 53: planet 1 gets 11, planet 7 gets 53 and planet 50 gets 4. As 7
        // and 50 share no factor, fifty planets get fifty different speeds and none is 0.
        const int speed = 4 + (i * 7) % 50;
        // The orbit radius is G * M / v^2. The factor 1e-9 allows for a speed in km/s (1e-6) and a
        // result in km (1e-3).
        const Extended orbit = 6.67e-11L * state.Sun.Mass / speed / speed * 1e-9L;
        // The remainder is taken before the 1 is added, so planet 27, where 27 * 37 = 999, still
        // has a mass of 0.01e24 kg. Angles run from -2.3 for planet 1 to 32 for planet 50, which
        // covers negative values and more than one turn.
        state.Planets[i] = planet(QStringLiteral("ОРБ%1").arg(i), 500.0L + 1900.0L * i, speed,
                                  (1 + i * 37 % 999) * 0.01L * 1e24L, PlanetTypes::drawn(i % 5),
                                  orbit, orbit / (i * 3.3e8L), i * 0.7L - 3.0L);
    }
    // Assigned, not added: the planets replace those the state held at the same numbers.
    state.PlanetCount = count;
}

QByteArray TestSystemFile::save(const SystemState &state)
{
    // A new folder for each call, removed on return, so a file from an earlier save cannot be read
    // by mistake.
    QTemporaryDir dir;
    const QString path = dir.filePath("system.orv");
    SaveSystemFile(state, path);
    QFile file(path);
    // The marker text matches no system file, so a save that left nothing behind fails the
    // comparison with the expected lines.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QByteArray TestSystemFile::lines(const QStringList &lines)
{
    // The last line gets its CR LF as well, as in a saved file.
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += toCp1251(line) + "\r\n";
    return bytes;
}

QByteArray TestSystemFile::utf8Lines(const QStringList &lines)
{
    // The same layout with the text left in UTF-8, for files that did not come from the program's
    // own save.
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

QStringList TestSystemFile::newSystemLines()
{
    // In order: elapsed years, then the sun's name, radius and mass, the planet count, the active
    // body, the orbit scale, the radius scale and the time step.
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
    // The sun's name is spelt out in bytes here, because lines() uses toCp1251 itself and would
    // share an encoding mistake with the save.
    QVERIFY(bytes.startsWith("0\r\n\xD1\xEE\xEB\xED\xF6\xE5\r\n700000\r\n1.9E30\r\n"));

    setDecimalSeparator(QLatin1Char(','));
    // The separator changes in the mass and the two scales; whole numbers have none to change.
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
    // The values set above already have at most 15 digits, so this checks the layout without any
    // rounding.
    QCOMPARE(save(state), lines(onePlanetLines()));

    // The same planet with its orbit and year derived from speed 30 and the sun's mass.
    const Extended orbit = 6.67e-11L * state.Sun.Mass / 30 / 30 * 1e-9L;
    // The circumference divided by the speed gives seconds, and the factors turn them into hours,
    // days and years. An orbit of 140811111.11 km at 30 km/s takes about 29.49 million seconds, or
    // 0.9345 years.
    const Extended year = 2 * 3.14159265358979323846264338327950288L * orbit / 30 *
                          (1.0L / 3600) * (1.0L / 24) * (1.0L / 365.25L);
    state.Planets[1]->Orbit = orbit;
    state.Planets[1]->Year = year;
    // The derived values have more digits than the text shows, so equal lines prove that they are
    // rounded to 15 digits on writing.
    QCOMPARE(save(state), lines(onePlanetLines()));
}

// Fifty is the highest count the parser accepts; the comma row runs both the save and the parse
// with that separator.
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
    // More digits than the file keeps, so the first save rounds. The test asks that the second
    // save add no further change.
    state.SimYears = 1234.5678912345678L;
    state.Sun.Mass = 1.1e30L;
    state.Sun.Radius = 350000.0L;
    // Adds 20/63 to the reciprocal of the scale, which takes it from about 0.0380 to about 0.0376.
    // The result has no short decimal form and so tests the digits of a Real48.
    state.OrbitScale = 1.0L / (1.0L / state.OrbitScale + 20.0L / 63.0L);
    state.RadiusScale = 0.25L - 0.05L;
    state.TimeStep = 315686600;
    // Comes after the sun's mass is set, since the orbits are derived from it.
    addPlanets(state, count);
    // Whole-number division: a single planet leaves the active body at 0, while 7 planets give 3
    // and 50 give 25.
    state.ActivePlanet = count / 2;

    const QByteArray first = save(state);
    // Nine lines for the system and eight for each planet: 17 with one planet, 409 with fifty.
    QCOMPARE(first.count("\r\n"), 9 + 8 * count);
    QVERIFY(first.endsWith("315686600\r\n"));

    const LoadedSystem loaded = ParseSystemFile(first);
    // Filled field by field rather than by ApplyLoadedSystem, so that only parsing and saving are
    // under test.
    SystemState again;
    again.SimYears = loaded.SimYears;
    again.Sun = loaded.Sun;
    for (std::size_t i = 0; i < loaded.Planets.size(); ++i) {
        // The slot has to hold a planet before the loaded values can be assigned through it.
        // Loaded planet 0 goes to slot 1.
        again.Planets[i + 1] = std::make_unique<TPlanet>();
        *again.Planets[i + 1] = loaded.Planets[i];
    }
    again.PlanetCount = static_cast<int>(loaded.Planets.size());
    again.ActivePlanet = loaded.ActivePlanet;
    again.OrbitScale = loaded.OrbitScale;
    again.RadiusScale = loaded.RadiusScale;
    again.TimeStep = loaded.TimeStep;
    // Equal bytes show that parsing loses nothing that saving writes, including the values rounded
    // the first time.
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
        // The radii here are the whole numbers 2400, 4300 and 6200, which the text holds in full,
        // so they can be compared exactly.
        QCOMPARE(read.Radius, written.Radius);
    }
}

void TestSystemFile::otherSeparatorReads()
{
    SystemState state;
    addPlanets(state, 2);
    setDecimalSeparator(QLatin1Char(','));
    const QByteArray withComma = save(state);
    // Makes sure that the file really contains commas, without which the rest would prove nothing.
    QVERIFY(withComma.contains("1,9E30\r\n"));
    setDecimalSeparator(QLatin1Char('.'));
    const LoadedSystem loaded = ParseSystemFile(withComma);
    QCOMPARE(loaded.Sun.Mass, 1.9e30L);
    QCOMPARE(loaded.OrbitScale.value(), state.OrbitScale.value());
    // Both sides are the second planet: index 1 in the loaded list, number 2 in the state.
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

    // Takes a line number from 1, as the messages do, and replaces that line in the file with one
    // planet.
    const auto with = [](int line, const QString &text) {
        QStringList file = onePlanetLines();
        file[line - 1] = text;
        return lines(file);
    };
    // A new system: the sun, the scales and the time step are checked without any planet.
    const auto bare = [](int line, const QString &text) {
        QStringList file = newSystemLines();
        file[line - 1] = text;
        return lines(file);
    };
    QStringList three = onePlanetLines();
    for (int i = 0; i < 2; ++i)
        three = three.mid(0, 13) + onePlanetLines().mid(5, 8) + three.mid(13);
    three[4] = "3";
    three[29] = "7";

    // This group expects a ConvertError: the text of a line cannot be turned into a number at all.
    QTest::newRow("letters on an integer line")
        << with(8, "12abc") << true << "'12abc' is not a valid integer value on line 8";
    QTest::newRow("letters on a real line")
        << with(3, "12abc") << true << "'12abc' is not a valid floating point value on line 3";
    QTest::newRow("empty file")
        << QByteArray() << true << "'' is not a valid floating point value on line 1: the file is empty";
    QTest::newRow("ends after the name")
        << lines(onePlanetLines().mid(0, 6)) << true
        << "'' is not a valid floating point value on line 7: the file ends at line 6";
    QTest::newRow("ends before the time step")
        << lines(onePlanetLines().mid(0, 16)) << true
        << "'' is not a valid integer value on line 17: the file ends at line 16";
    QTest::newRow("lines end in LF alone")
        << QByteArray("0\n") + toCp1251("Солнце") + "\n700000\n" << true
        << QStringLiteral("'0 Солнце 700000 ' is not a valid floating point value on line 1: the "
                          "file's lines end in LF alone, where a system file's end in CR LF");
    // The "x" at the end spoils the number. The message quotes just the beginning, so a huge line
    // does not make a huge message. ParseSystemFile gets the bytes directly, so the size limit for
    // files on disk does not come into it.
    QTest::newRow("a megabyte on one line")
        << with(3, QString(1024 * 1024, QLatin1Char('7')) + "x") << true
        << QStringLiteral("'7777777777777777777777777777777777777777…' is not a valid floating "
                          "point value on line 3");
    // The tab and the control character are shown as spaces, which keeps the message on one line.
    QTest::newRow("control characters in a line")
        << with(8, QStringLiteral("3\t0\x01")) << true
        << "'3 0 ' is not a valid integer value on line 8";

    // From here on the values convert but do not fit, and a SystemFileError is expected.
    QTest::newRow("51 planets") << with(5, "51") << false
                                << "The number of planets '51' on line 5 lies outside 0 to 50";
    QTest::newRow("negative count")
        << with(5, "-1") << false << "The number of planets '-1' on line 5 lies outside 0 to 50";
    // The upper limit is the file's own planet count: 3 here, and 1 in the next row.
    QTest::newRow("active body 7 of 3")
        << lines(three) << false << "The active body '7' on line 30 lies outside 0 to 3";
    QTest::newRow("active body -1")
        << with(14, "-1") << false << "The active body '-1' on line 14 lies outside 0 to 1";

    QTest::newRow("years below 0")
        << bare(1, "-5") << false << "The time elapsed '-5' on line 1 lies outside 0 to "
                                     "999999999999.999 years";
    // 1E12 is the first whole number of years past the limit.
    QTest::newRow("years from 10^12 up")
        << bare(1, "1E12") << false << "The time elapsed '1E12' on line 1 lies outside 0 to "
                                       "999999999999.999 years";
    QTest::newRow("sun radius below 0")
        << bare(3, "-700000") << false << "The sun's radius '-700000' on line 3 is below 0 km";
    // The mass has a lower limit well above 0, so a sun without mass is refused, while the radius
    // is refused only below 0.
    QTest::newRow("sun without mass")
        << bare(4, "0") << false << "The sun's mass '0' on line 4 lies outside 1E20 to 1E40 kg";
    QTest::newRow("sun mass below 0")
        << bare(4, "-1.9E30") << false
        << "The sun's mass '-1.9E30' on line 4 lies outside 1E20 to 1E40 kg";
    QTest::newRow("sun mass too large to make a planet round")
        << bare(4, "1E70") << false << "The sun's mass '1E70' on line 4 lies outside 1E20 to 1E40 kg";
    QTest::newRow("orbit scale 0")
        << bare(7, "0") << false
        << "The orbit scale '0' on line 7 lies outside 3.15E-7 to 315 pixels per million km";
    QTest::newRow("orbit scale too large")
        << with(15, "1E300") << false
        << "The orbit scale '1E300' on line 15 lies outside 3.15E-7 to 315 pixels per million km";
    QTest::newRow("radius scale 20 without planets")
        << bare(8, "20") << false
        << "The radius scale '20' on line 8 lies outside 0 to 1.25 pixels per 1000 km";
    QTest::newRow("radius scale 1000 without planets")
        << bare(8, "1000") << false
        << "The radius scale '1000' on line 8 lies outside 0 to 1.25 pixels per 1000 km";
    QTest::newRow("radius scale too large")
        << with(16, "2E38") << false
        << "The radius scale '2E38' on line 16 lies outside 0 to 1.25 pixels per 1000 km";
    QTest::newRow("sprite too large at the file's radius scale")
        << with(16, "20") << false
        << "The radius scale '20' on line 16 lies outside 0 to 1.25 pixels per 1000 km";
    QTest::newRow("negative radius scale")
        << with(16, "-0.25") << false
        << "The radius scale '-0.25' on line 16 lies outside 0 to 1.25 pixels per 1000 km";
    QTest::newRow("time step 0")
        << bare(9, "0") << false << "The time step '0' on line 9 lies outside 1 to 317153879 seconds";
    QTest::newRow("time step below 0")
        << bare(9, "-8000000") << false
        << "The time step '-8000000' on line 9 lies outside 1 to 317153879 seconds";
    // The largest 32-bit signed integer converts without error, so it is the range check that has
    // to stop it.
    QTest::newRow("time step beyond the buttons' reach")
        << bare(9, "2147483647") << false
        << "The time step '2147483647' on line 9 lies outside 1 to 317153879 seconds";

    // A speed of 0 would make the planet's round trip endless; the limit starts at 1 because
    // speeds are whole numbers.
    QTest::newRow("speed 0") << with(8, "0") << false
                             << "Planet 1's speed '0' on line 8 lies outside 1 to 299792 km/s";
    QTest::newRow("speed below 1") << with(8, "-30") << false
                                   << "Planet 1's speed '-30' on line 8 lies outside 1 to 299792 km/s";
    QTest::newRow("orbit 0") << with(11, "0") << false
                             << "Planet 1's orbit '0' on line 11 lies outside 1E-11 to 1E21 km";
    QTest::newRow("orbit below 0")
        << with(11, "-140811111.111111") << false
        << "Planet 1's orbit '-140811111.111111' on line 11 lies outside 1E-11 to 1E21 km";
    // Above 0 and still refused: the lower limit is 1E-11, not 0.
    QTest::newRow("orbit too small to move on")
        << with(11, "1E-40") << false << "Planet 1's orbit '1E-40' on line 11 lies outside 1E-11 to 1E21 km";
    QTest::newRow("orbit too large to draw")
        << with(11, "1E50") << false << "Planet 1's orbit '1E50' on line 11 lies outside 1E-11 to 1E21 km";
    QTest::newRow("radius beyond any planet")
        << with(7, "300000") << false << "Planet 1's radius '300000' on line 7 lies outside 0 to 200000 km";
    QTest::newRow("negative radius")
        << with(7, "-5") << false << "Planet 1's radius '-5' on line 7 lies outside 0 to 200000 km";
    QTest::newRow("negative mass")
        << with(9, "-5.12E24") << false << "Planet 1's mass '-5.12E24' on line 9 is below 0 kg";
    QTest::newRow("negative year")
        << with(12, "-0.9") << false
        << "Planet 1's year '-0.9' on line 12 lies outside 0 to 1.70141183460314E38 years";
    // The spaces round the value are left out of the message, and they do not stop it from being
    // read as a number.
    QTest::newRow("year too large")
        << with(12, " 4E38 ") << false
        << "Planet 1's year '4E38' on line 12 lies outside 0 to 1.70141183460314E38 years";
    QTest::newRow("angle too large")
        << with(13, " 1E39 ") << false
        << "Planet 1's angle '1E39' on line 13 lies outside -1000000 to 1000000 radians";
    // The negative side of the same limit. Added to a number as large as 1E30, a small change in
    // angle is lost in rounding.
    QTest::newRow("angle a tick no longer changes")
        << with(13, "-1E30") << false
        << "Planet 1's angle '-1E30' on line 13 lies outside -1000000 to 1000000 radians";

    // The text decodes as UTF-8, but the name could not be written back, so it is refused on
    // loading rather than at a later save.
    QStringList foreign = onePlanetLines();
    foreign[5] = QStringLiteral("АБ日");
    QTest::newRow("UTF-8 name code page 1251 cannot hold")
        << utf8Lines(foreign) << false
        << QStringLiteral("Planet 1's name 'АБ日' on line 6 holds the character '日', which a "
                          "system file in code page 1251 cannot hold");
    // Starts again from the good file, so that the sun's name is the single fault. The three bytes
    // in front are the UTF-8 mark and do not alter the line count.
    foreign = onePlanetLines();
    foreign[1] = QStringLiteral("Sol ☉");
    QTest::newRow("UTF-8 with a mark, sun's name")
        << "\xEF\xBB\xBF" + utf8Lines(foreign) << false
        << QStringLiteral("The sun's name 'Sol ☉' on line 2 holds the character '☉', which a "
                          "system file in code page 1251 cannot hold");
}

void TestSystemFile::refusedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, conversion);
    QFETCH(QString, message);
    // The two handlers tell the kinds of refusal apart, so the right message in the wrong
    // exception type still fails. Any other exception is not caught here and fails the row too.
    try {
        ParseSystemFile(bytes);
        // Reached when nothing was thrown; it ends the function, so a file that loads cannot pass
        // unnoticed.
        QFAIL("the file was accepted");
    } catch (const ConvertError &error) {
        QVERIFY(conversion);
        QCOMPARE(error.message(), message);
    } catch (const SystemFileError &error) {
        QVERIFY(!conversion);
        QCOMPARE(error.message(), message);
    }
}

// A file a modern editor saved as UTF-8, with or without the mark, reads with its names.
void TestSystemFile::utf8FilesRead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QStringList file = onePlanetLines();
    // Differs from the name in onePlanetLines(), so the check cannot pass on a value taken from
    // elsewhere.
    file[5] = QStringLiteral("КАСТОР");
    QTest::newRow("without a mark") << utf8Lines(file);
    QTest::newRow("with a mark") << "\xEF\xBB\xBF" + utf8Lines(file);
}

void TestSystemFile::utf8FilesRead()
{
    QFETCH(QByteArray, bytes);
    const LoadedSystem loaded = ParseSystemFile(bytes);
    QCOMPARE(loaded.Sun.Name, QStringLiteral("Солнце"));
    QCOMPARE(loaded.SimYears, 0.0L);
    QCOMPARE(loaded.Planets.at(0).Name, QStringLiteral("КАСТОР"));
    QCOMPARE(loaded.Planets.at(0).PlanetType, PlanetTypes::Earth);
    // Saved again, it is a code page 1251 file.
    SystemState state;
    state.Planets[1] = std::make_unique<TPlanet>();
    *state.Planets[1] = loaded.Planets[0];
    state.PlanetCount = 1;
    state.ActivePlanet = 1;
    QStringList cp1251 = onePlanetLines();
    cp1251[5] = QStringLiteral("КАСТОР");
    // The expected bytes are plain code page 1251, so the mark must not be carried over into the
    // saved file.
    QCOMPARE(save(state), lines(cp1251));
}

void TestSystemFile::messagesNameTheFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("broken system.orv");
    QStringList file = onePlanetLines();
    file[7] = "12abc";
    {
        // The inner block closes the file, which writes its buffered bytes out before
        // ReadSystemFile opens the same path.
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(lines(file.mid(0, 8)));
    }
    try {
        ReadSystemFile(path);
        QFAIL("the file was accepted");
    } catch (const ConvertError &error) {
        // The message uses the file's name without its folder.
        QCOMPARE(error.message(), QStringLiteral("'12abc' is not a valid integer value on line 8 "
                                                 "of broken system.orv"));
    }
    {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(lines(onePlanetLines().mid(0, 8)));
    }
    try {
        ReadSystemFile(path);
        QFAIL("the file was accepted");
    } catch (const ConvertError &error) {
        QCOMPARE(error.message(), QStringLiteral("'' is not a valid floating point value on line 9 "
                                                 "of broken system.orv: the file ends at line 8"));
    }
}

void TestSystemFile::readRefusesWhatIsNoSystemFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message"); // %1: the path
    QTest::newRow("named pipe") << "pipe.orv"
                                << "%1 is not a file";
    QTest::newRow("folder") << "folder.orv"
                            << "%1 is not a file";
    // An absolute path, used as it is. The device never reports an end, so reading it to the end
    // would not finish.
    QTest::newRow("device") << "/dev/zero"
                            << "%1 is not a file";
    // The size is 100 * 1024 * 1024 = 104857600 bytes, against a limit of 1024 * 1024.
    QTest::newRow("100 MB of CR bytes")
        << "large.orv" << "%1 is too large to read (104857600 bytes; at most 1048576)";
    QTest::newRow("link loop") << "loop.orv"
                               << "Too many levels of symbolic links";
}

void TestSystemFile::readRefusesWhatIsNoSystemFile()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    QTemporaryDir dir;
    // Opening a pipe for reading normally waits for a writer, and there is none here, so the file
    // type has to be found out without such an open.
    QVERIFY(::mkfifo(QFile::encodeName(dir.filePath("pipe.orv")).constData(), 0644) == 0);
    QVERIFY(QDir(dir.path()).mkdir("folder.orv"));
    // The link points to itself, so following it ends in the system's error for too many levels.
    QVERIFY(QFile::link(dir.filePath("loop.orv"), dir.filePath("loop.orv")));
    {
        // Sparse: it takes no room on the disk, but reading it would take its whole size.
        QFile large(dir.filePath("large.orv"));
        QVERIFY(large.open(QIODevice::WriteOnly));
        // Only the first 4096 bytes are written; resizing adds the rest as a hole. They are CR
        // without LF, so no line would ever end.
        QVERIFY(large.write(QByteArray(4096, '\r')) == 4096 && large.resize(100 * 1024 * 1024));
    }
    const QString path = name.startsWith('/') ? name : dir.filePath(name);
    QElapsedTimer timer;
    timer.start();
    try {
        ReadSystemFile(path);
        QFAIL("it was read");
    } catch (const InOutError &error) {
        // The system's own error text has no place for the path, and arg() is called only where
        // there is one.
        QCOMPARE(error.message(), message.contains("%1") ? message.arg(path) : message);
    }
    // The refusals should come at once; a slow one suggests that the content was read.
    QVERIFY(timer.elapsed() < 2000);
}

// Where the display's separator (U+066B in Persian and Arabic locales) has no place in code
// page 1251, the file is written with "." and reads back whole; nothing becomes '?'.
void TestSystemFile::separatorWithoutCp1251Byte()
{
    setDecimalSeparator(QChar(0x066B));
    // Confirms that the separator is in force for displayed text, so the "." found in the file
    // below is a choice made by saving.
    QCOMPARE(generalText(1.9e30L), QStringLiteral("1\u066B9E30"));
    SystemState state;
    addPlanets(state, 4);
    state.ActivePlanet = 2;
    state.SimYears = 12.25L;
    const QByteArray saved = save(state);
    QVERIFY(!saved.contains('?'));
    QVERIFY(saved.contains("\r\n1.9E30\r\n"));
    QVERIFY(saved.contains("\r\n12.25\r\n") || saved.startsWith("12.25\r\n"));
    setDecimalSeparator(QLatin1Char('.'));
    // Saving with "." in force gives the same bytes, so the fallback differs in nothing else.
    QCOMPARE(save(state), saved);

    // Set again before parsing: the file has to be read while the separator in use differs from
    // the one it contains.
    setDecimalSeparator(QChar(0x066B));
    const LoadedSystem loaded = ParseSystemFile(saved);
    SystemState again;
    again.SimYears = loaded.SimYears;
    again.Sun = loaded.Sun;
    for (std::size_t i = 0; i < loaded.Planets.size(); ++i) {
        again.Planets[i + 1] = std::make_unique<TPlanet>();
        *again.Planets[i + 1] = loaded.Planets[i];
    }
    again.PlanetCount = int(loaded.Planets.size());
    again.ActivePlanet = loaded.ActivePlanet;
    again.OrbitScale = loaded.OrbitScale;
    again.RadiusScale = loaded.RadiusScale;
    again.TimeStep = loaded.TimeStep;
    // Also saved under U+066B, so the whole round trip holds with that separator in force.
    QCOMPARE(save(again), saved);
}

void TestSystemFile::unsavableNameChangesNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("system.orv");
    SystemState state;
    addPlanets(state, 3);
    SaveSystemFile(state, path);
    // save() writes to a folder of its own, so this captures the expected bytes without touching
    // the file under test.
    const QByteArray earlier = save(state);
    // Changed after the good save, so the file on disk and the state now differ and an overwrite
    // would show.
    state.Planets[2]->Name = QStringLiteral("ОРБ日");
    try {
        SaveSystemFile(state, path);
        QFAIL("a name with a character outside code page 1251 was saved");
    } catch (const ConvertError &error) {
        // There is no line number, as no file is being read; the planet's number is what helps the
        // user find the name.
        QCOMPARE(error.message(), QStringLiteral("Planet 2's name 'ОРБ日' holds the character '日', "
                                                 "which a system file in code page 1251 cannot hold"));
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), earlier);
    // Hidden entries are listed too, so a temporary file left by the refused save would be found.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"system.orv"});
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
    // The other side of the case: a path that does not exist yet is no obstacle to saving, and the
    // result can be read.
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
    // The file on disk holds the new system, 68 bytes long, written before any limit applies.
    const QByteArray earlier = lines(newSystemLines());

    // A file-size limit makes the writing itself fail, even for a user who may write anywhere.
    addPlanets(state, 5);
    rlimit old{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &old) == 0);
    // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
    // write return an error that the save can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Lowers the soft limit alone, because a process may raise that again up to the hard limit
    // without special rights. Five planets make 49 lines, far more than 100 bytes.
    small.rlim_cur = 100;
    QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
    // The message is kept and compared later. If nothing is thrown it stays empty, and the
    // comparison then fails.
    QString message;
    try {
        SaveSystemFile(state, path);
    } catch (const InOutError &error) {
        message = error.message();
    }
    // The limit and the handler are restored before the first check, since a failing check leaves
    // the function at once and the limit would go on applying to later tests.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    QCOMPARE(message, QStringLiteral("File too large"));

    try {
        // The folder "nowhere" does not exist, so this save fails on creating the file rather than
        // on writing to it.
        SaveSystemFile(state, dir.filePath("nowhere/system.orv"));
        QFAIL("a save into a missing folder succeeded");
    } catch (const InOutError &error) {
        QCOMPARE(error.message(), QStringLiteral("File not found"));
    }

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Checked after both failures: the earlier bytes are whole, and below, no partly written file
    // is left beside them.
    QCOMPARE(file.readAll(), earlier);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"system.orv"});
}

// A loaded planet is made as a random planet and then given the file's values, so a load
// draws from the generator what creating its planets would: after it, the next planet (and
// the next backdrop) is the one that sequence gives.
void TestSystemFile::loadDrawsAsCreatingDoes_data()
{
    // With no planets a load has to leave the generator exactly where it was.
    QTest::addColumn<int>("count");
    QTest::newRow("no planets") << 0;
    QTest::newRow("one planet") << 1;
    QTest::newRow("seven planets") << 7;
}

void TestSystemFile::loadDrawsAsCreatingDoes()
{
    QFETCH(int, count);
    SystemState saved;
    addPlanets(saved, count);
    // Differs from the default of 1.9e30, so a load that created its planets round the default sun
    // could not pass for one that used the file's.
    saved.Sun.Mass = 1.5e30L;
    const LoadedSystem loaded = ParseSystemFile(save(saved));

    // The described sequence: a random planet per loaded one, round the file's sun.
    Random::setSeed(90210);
    // The planets are thrown away; they are constructed for the draws they take from the
    // generator.
    for (int i = 0; i < count; ++i)
        TPlanet discarded(loaded.Sun.Mass);
    // Noted before the next planet is made, because making it moves the generator on.
    const std::uint32_t after = Random::seed();
    const TPlanet next(loaded.Sun.Mass);

    // Back to the same seed, so both sequences start from the same point.
    Random::setSeed(90210);
    SystemState state;
    ApplyLoadedSystem(state, loaded);
    // Has to come before AppendNewPlanet below, which draws again.
    QCOMPARE(Random::seed(), after);
    QCOMPARE(state.PlanetCount, count);
    for (int i = 1; i <= count; ++i) // the file's values, not the drawn ones
        QCOMPARE(state.planet(i)->Name, saved.planet(i)->Name);
    // Goes through the ordinary way of adding a planet, so equal fields show that the user's next
    // planet is unaffected by how the earlier ones arrived.
    const TPlanet *created = AppendNewPlanet(state);
    QVERIFY(created);
    QCOMPARE(created->Name, next.Name);
    QCOMPARE(created->Radius, next.Radius);
    QCOMPARE(created->Mass, next.Mass);
    QCOMPARE(created->Speed, next.Speed);
    QCOMPARE(created->PlanetType, next.PlanetType);
}

// Creates a core application without a user interface, which is enough as nothing here is drawn.
QTEST_GUILESS_MAIN(TestSystemFile)
#include "tst_systemfile.moc"
