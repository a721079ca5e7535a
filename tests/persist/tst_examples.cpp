/*
 * Loads four example systems from disk and holds their stored values, their first view and their
 * saved bytes against rules computed here. The stored-value tests work on the LoadedSystem that
 * example() returns; the view and round-trip tests pass it on to ApplyLoadedSystem, which fills a
 * SystemState that can be drawn or saved. initTestCase has to run first, because later tests share
 * its pictures and decimal separator. The helpers return plain values, so a failed check is
 * reported by the slot that called them.
 */
#include "model/planettypes.h"
#include "model/proportions.h"
#include "model/rules.h"
#include "model/solarsystem.h"
#include "persist/systemfile.h"
#include "platform/numbers.h"
#include "render/scene.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The example systems the build lays out in the start directory's Saved folder.
class TestExamples : public QObject
{
    Q_OBJECT

private:
    // ORBIVEX_START_DIR is joined to "/Saved" by the preprocessor, so the build has to define it
    // as a string literal.
    static QString examplePath(const QString &name)
    {
        return QDir(QStringLiteral(ORBIVEX_START_DIR "/Saved")).filePath(name);
    }

    // Reads the file again on each call, so no test depends on what an earlier one did with its
    // copy.
    static LoadedSystem example(const QString &name) { return ReadSystemFile(examplePath(name)); }

    // A value as the file keeps it: 15 significant digits.
    static Extended asWritten(Extended value) { return textToFloat(generalText(value)); }

    static bool reachableTimeStep(int timeStep)
    {
        // The step must be a whole number of 1577880 s increments above 110600 s. For example,
        // 8000000 - 110600 = 7889400 = 5 * 1577880, so 8000000 passes, while 8000001 leaves a
        // remainder of 1.
        return timeStep >= 110600 && (timeStep - 110600) % 1577880 == 0;
    }

    // Whether holding one arrow of a pair from a new system's value reaches `value` exactly.
    static bool reachedByOneArrow(Real48 start, Real48 value,
                                  bool (*canStep)(Extended, Proportions::Step),
                                  Real48 (*stepped)(Real48, Proportions::Step))
    {
        // Each direction starts again from the initial value, so a value that needs a mix of Down
        // and Up steps is not found. Steps are applied one at a time because each rounds to
        // Real48, and the rounded results have to match exactly.
        for (const auto step : {Proportions::Step::Down, Proportions::Step::Up}) {
            Real48 v = start;
            while (true) {
                // Compared before stepping, so the start value itself counts as reached, and so
                // does the last value before the arrow stops.
                if (v.value() == value.value())
                    return true;
                // The only way out of the loop without a match: canStep has to turn false at the
                // end of the range, or the walk would not finish.
                if (!canStep(v, step))
                    break;
                v = stepped(v, step);
            }
        }
        return false;
    }

    static bool reachableScales(const LoadedSystem &system)
    {
        // A default-constructed state supplies the scales a new system begins with, so a changed
        // default also changes what counts as reachable here.
        const SystemState fresh;
        return reachedByOneArrow(fresh.OrbitScale, system.OrbitScale, Proportions::rangeCanStep,
                                 Proportions::rangeStepped) &&
               reachedByOneArrow(fresh.RadiusScale, system.RadiusScale,
                                 Proportions::radiusScaleCanStep,
                                 Proportions::radiusScaleStepped);
    }

    // A pixel of a sprite that shows on a dark sky: not the magenta outside, and not one of
    // the body's edge pixels that fade to black.
    static bool lit(QRgb pixel)
    {
        // The mask drops the alpha byte, so the comparison with Magenta depends on colour alone.
        // The brightest channel decides the rest: (0, 0, 48) is lit, (47, 47, 47) is not.
        return (pixel & 0xffffff) != (Magenta & 0xffffff) &&
               std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) >= 48;
    }

    // The widest run of lit pixels in any row of a sprite.
    static int widthAcross(const Bitmap &sprite)
    {
        int widest = 0;
        for (int y = 0; y < sprite.height(); ++y) {
            int run = 0;
            for (int x = 0; x < sprite.width(); ++x) {
                // An unlit pixel sets the run back to 0, so gaps are not bridged: lit, lit, dark,
                // lit gives 2, not 3. A sprite without lit pixels gives 0.
                run = lit(sprite.canvas().pixel(x, y)) ? run + 1 : 0;
                widest = std::max(widest, run);
            }
        }
        return widest;
    }

    // The planet's X and Y are the centre of its picture. With X 100, Y 50 and ScreenRadius 5 the
    // square runs from (95, 45) to (105, 55).
    static Rect pictureSquare(const TPlanet &planet)
    {
        const int r = planet.ScreenRadius;
        return {planet.X - r, planet.Y - r, planet.X + r, planet.Y + r};
    }

    static bool insideScene(const Rect &r)
    {
        // The scene is 720 by 348 pixels. The right and bottom edges may equal those sizes, so a
        // square that just touches the border is still inside.
        return r.left >= 0 && r.top >= 0 && r.right <= 720 && r.bottom <= 348;
    }

    static bool clearOfSun(const Rect &r)
    {
        // Two rectangles are apart as soon as one side separates them, hence the "or". Shared
        // edges count as clear. The square is tested rather than the disc, which is stricter at
        // the corners.
        return r.right <= SunRect.left || r.left >= SunRect.right || r.bottom <= SunRect.top ||
               r.top >= SunRect.bottom;
    }

    // Filled once in initTestCase and then passed to the sprite cache by
    // firstViewShowsEveryPlanet.
    TypePictures m_pictures;

private slots:
    void initTestCase()
    {
        // The separator is global state used by generalText and by saving. The byte comparison in
        // examplesRoundTrip needs the "." fixed here, whatever the locale.
        setDecimalSeparator(QLatin1Char('.'));
        // Pictures are stored at the same index as their type in PlanetTypes::Table, so the two
        // orders have to stay in step.
        for (int i = 0; i < PlanetTypes::Count; ++i)
            m_pictures.pictures[std::size_t(i)].loadFromFile(
                QStringLiteral(ORBIVEX_START_DIR "/") + PlanetTypes::Table[std::size_t(i)].picture);
    }

    void solarSystemFollowsTheReferenceData()
    {
        const LoadedSystem system = example(QStringLiteral("Solar system.orv"));
        QCOMPARE(system.Sun.Name, QStringLiteral("Солнце"));
        QCOMPARE(system.Sun.Radius, 700000.0L);
        QCOMPARE(system.Sun.Mass, 1.989e30L);
        QCOMPARE(system.SimYears, 2020.0L);
        // The exact step is left open; it only has to be one the buttons can arrive at.
        QVERIFY(reachableTimeStep(system.TimeStep));
        // Planets are numbered from 1, so 0 means that none of them is the active body.
        QCOMPARE(system.ActivePlanet, 0);
        // The eight planets: no view holds Pluto together with Neptune's orbit.
        const auto &reference = SolarReference::planets();
        // The size is fixed before the loop, which pairs planets with reference entries by
        // position.
        QCOMPARE(system.Planets.size(), std::size_t(8));
        for (std::size_t i = 0; i < system.Planets.size(); ++i) {
            const LoadedPlanet &planet = system.Planets[i];
            const ReferenceBody &body = reference[i];
            QCOMPARE(planet.Name, body.name);
            QCOMPARE(planet.Radius, textToFloat(body.radius));
            // The reference table holds mass in units of 1e24 kg and, two lines below, orbits in
            // million km. The same long double multiplication is needed to get an exactly equal
            // value.
            QCOMPARE(planet.Mass, textToFloat(body.mass) * 1e24L);
            // Speeds are whole km/s in a planet, so the reference figure is rounded before the
            // comparison.
            QCOMPARE(planet.Speed, int(Round(textToFloat(body.speed))));
            QCOMPARE(planet.Orbit, textToFloat(body.orbit) * 1e6L);
            // The year is a Real48, so the reference goes through the same narrowing first;
            // compared at full precision the two could differ in the last digits.
            QCOMPARE(planet.Year.value(), Real48(textToFloat(body.year)).value());
            // One turn, with 0 included and 2 pi excluded, so that each position has a single
            // stored form.
            QVERIFY(planet.Angle >= 0.0L && planet.Angle < TwoPi);
            // The parser also accepts types it does not know, so a misspelt type in the example
            // would load without complaint and has to be caught here.
            QVERIFY(PlanetTypes::indexOf(planet.PlanetType) >= 0);
        }
    }

    // The looks nearest each planet: only Saturn has rings, the pale ones look like Pluto,
    // the blue ones like Earth.
    void solarPlanetsLookTheirPart_data()
    {
        // The index counts from 0 in LoadedSystem::Planets, unlike the numbering from 1 in
        // SystemState.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("type");
        QTest::newRow("Mercury") << 0 << PlanetTypes::Mercury;
        QTest::newRow("Venus") << 1 << PlanetTypes::Pluto;
        QTest::newRow("Earth") << 2 << PlanetTypes::Earth;
        QTest::newRow("Mars") << 3 << PlanetTypes::Mars;
        QTest::newRow("Jupiter, no rings") << 4 << PlanetTypes::Pluto;
        QTest::newRow("Saturn") << 5 << PlanetTypes::Saturn;
        QTest::newRow("Uranus") << 6 << PlanetTypes::Earth;
        QTest::newRow("Neptune") << 7 << PlanetTypes::Earth;
    }
    void solarPlanetsLookTheirPart()
    {
        QFETCH(int, index);
        QFETCH(QString, type);
        for (const QString &name : {QStringLiteral("Solar system.orv"), QStringLiteral("Inner planets.orv")}) {
            const LoadedSystem system = example(name);
            // The inner system has four planets, so rows 4 to 7 check the solar system alone.
            if (std::size_t(index) < system.Planets.size())
                QCOMPARE(system.Planets[index].PlanetType, type);
        }
    }

    // On 1 January 2020 the Earth stood at about 100.4 degrees of heliocentric longitude
    // (the sun at 280.4 degrees seen from it), Neptune at about 347 degrees and Jupiter at
    // about 278 degrees; mean longitudes lie within a few degrees of those.
    void solarPlanetsStandWhereTheyStoodOnTheDate_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("degrees");
        // The tolerance covers the gap between a true longitude and the mean one stored in the
        // file.
        QTest::addColumn<double>("within");
        QTest::newRow("Earth") << 2 << 100.4 << 2.0;
        QTest::newRow("Jupiter") << 4 << 278.0 << 6.0;
        QTest::newRow("Neptune") << 7 << 347.0 << 3.0;
    }
    void solarPlanetsStandWhereTheyStoodOnTheDate()
    {
        QFETCH(int, index);
        QFETCH(double, degrees);
        QFETCH(double, within);
        for (const QString &name : {QStringLiteral("Solar system.orv"), QStringLiteral("Inner planets.orv")}) {
            const LoadedSystem system = example(name);
            if (std::size_t(index) >= system.Planets.size())
                continue;
            const double angle = double(Proportions::angleDegrees(system.Planets[index].Angle));
            // A plain difference is enough because no accepted span crosses 0 degrees: Neptune's
            // runs from 344 to 350. A row near 0 would need the difference taken round the circle.
            QVERIFY2(std::abs(angle - degrees) <= within, qPrintable(QString::number(angle)));
        }
    }

    void solarSystemShowsTheRangeThatHoldsNeptune()
    {
        const LoadedSystem system = example(QStringLiteral("Solar system.orv"));
        QVERIFY(reachableScales(system));
        // Orbits are stored in km, while visibleRange works in million km.
        const Extended neptune = system.Planets[7].Orbit * 1e-6L;
        QVERIFY(Proportions::visibleRange(system.OrbitScale) >= neptune);
        // Together with the line above this bounds the range from both sides. For an orbit of 4500
        // million km, ranges from 4500 up to but not including 4600 pass, so the view is not wider
        // than it needs to be.
        QVERIFY(Proportions::visibleRange(system.OrbitScale) - 100.0L < neptune);
    }

    void innerPlanetsAreMercuryToMarsOnTheSameDay()
    {
        const LoadedSystem inner = example(QStringLiteral("Inner planets.orv"));
        const LoadedSystem solar = example(QStringLiteral("Solar system.orv"));
        QCOMPARE(inner.Planets.size(), std::size_t(4));
        QCOMPARE(inner.SimYears, solar.SimYears);
        // The inner planets have to be the first four of the solar system in the same order, as
        // they are matched by index.
        for (std::size_t i = 0; i < inner.Planets.size(); ++i) {
            QCOMPARE(inner.Planets[i].Name, solar.Planets[i].Name);
            QCOMPARE(inner.Planets[i].Orbit, solar.Planets[i].Orbit);
            QCOMPARE(inner.Planets[i].Angle.value(), solar.Planets[i].Angle.value());
        }
        // The two views must differ in the right direction: a shorter visible range and, below,
        // larger discs for the same radius.
        QVERIFY(Proportions::visibleRange(inner.OrbitScale) <
                Proportions::visibleRange(solar.OrbitScale));
        QVERIFY(inner.RadiusScale > solar.RadiusScale);
    }

    void crowdedSystemHoldsTheMostPlanets()
    {
        const LoadedSystem system = example(QStringLiteral("Crowded system.orv"));
        QCOMPARE(system.Planets.size(), std::size_t(50));
        for (const LoadedPlanet &planet : system.Planets) {
            // With these bounds the orbit rule, which divides by the speed, has no zero to meet.
            QVERIFY(planet.Speed >= 4 && planet.Speed <= 53);
            // The computed orbit carries more digits than the file does. Passing it through
            // asWritten rounds it as saving would, which allows an exact comparison.
            QCOMPARE(planet.Orbit, asWritten(orbitRule(system.Sun.Mass, planet.Speed)));
            QVERIFY(planet.Angle >= 0.0L && planet.Angle < TwoPi);
        }
    }

    // Spread round their orbits: every quarter of the circle holds some of them.
    void crowdedPlanetsAreSpreadRoundTheirOrbits()
    {
        const LoadedSystem system = example(QStringLiteral("Crowded system.orv"));
        // The braces set the four counts to 0. An angle of 2.0 gives 2.0 / 1.5708 = 1.27, cut to
        // quarter 1; the remainder by 4 keeps a quotient of 4 inside the array.
        std::array<int, 4> quarters{};
        for (const LoadedPlanet &planet : system.Planets)
            ++quarters[std::size_t(planet.Angle / (Pi / 2.0L)) % 4];
        // An even spread of 50 planets would put 12 or 13 in each quarter; 5 leaves room for an
        // irregular one.
        for (int count : quarters)
            QVERIFY2(count >= 5, qPrintable(QString::number(count)));
    }

    void twinPlanetsShareAnOrbitOnOppositeSides()
    {
        const LoadedSystem system = example(QStringLiteral("Twin planets.orv"));
        QCOMPARE(system.Planets.size(), std::size_t(2));
        const LoadedPlanet &first = system.Planets[0];
        const LoadedPlanet &second = system.Planets[1];
        QCOMPARE(first.Orbit, second.Orbit);
        QCOMPARE(first.Speed, second.Speed);
        QCOMPARE(first.Orbit, asWritten(orbitRule(system.Sun.Mass, first.Speed)));
        // The second planet has to be the one half a turn ahead, since the difference is signed.
        // The tolerance is needed because both angles have been rounded to Real48 and to decimal
        // text.
        QVERIFY(qAbs(second.Angle - first.Angle - Pi) < 1e-9L);
    }

    // What the user sees on opening an example: each planet inside the scene, off the sun's
    // picture and at least 3 pixels across. The solar system is drawn to scale, where the
    // inner planets are specks next to the sun; there every planet is inside the scene.
    void firstViewShowsEveryPlanet_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("toScale");
        QTest::newRow("Solar system") << QStringLiteral("Solar system.orv") << true;
        QTest::newRow("Inner planets") << QStringLiteral("Inner planets.orv") << false;
        QTest::newRow("Crowded system") << QStringLiteral("Crowded system.orv") << false;
        QTest::newRow("Twin planets") << QStringLiteral("Twin planets.orv") << false;
    }
    void firstViewShowsEveryPlanet()
    {
        QFETCH(QString, name);
        QFETCH(bool, toScale);
        const LoadedSystem loaded = example(name);
        QVERIFY(reachableScales(loaded));
        QVERIFY(reachableTimeStep(loaded.TimeStep));
        // Applying the file to a fresh state is what gives the planets the screen positions and
        // radii tested below.
        SystemState state;
        ApplyLoadedSystem(state, loaded);
        SpriteCache sprites;
        QCOMPARE(state.PlanetCount, int(loaded.Planets.size()));
        // SystemState numbers its planets from 1, and the sprite cache takes the same number.
        for (int i = 1; i <= state.PlanetCount; ++i) {
            const TPlanet &planet = *state.planet(i);
            const Rect square = pictureSquare(planet);
            // Built before the checks so that a failure tells which planet is out of place and
            // where.
            const QString where = QStringLiteral("%1 at (%2, %3), radius %4")
                                      .arg(planet.Name)
                                      .arg(planet.X)
                                      .arg(planet.Y)
                                      .arg(planet.ScreenRadius);
            QVERIFY2(insideScene(square), qPrintable(where));
            // Skips the sun and size checks for the system drawn to scale; the scene check above
            // has already been made.
            if (toScale)
                continue;
            QVERIFY2(clearOfSun(square), qPrintable(where));
            // Measures the drawn sprite rather than ScreenRadius, because dark or faded pixels can
            // leave less to see than the radius suggests.
            QVERIFY2(widthAcross(sprites.sprite(i, planet, m_pictures)) >= 3, qPrintable(where));
        }
    }

    // Every example loads, and saves back to the same bytes.
    void examplesRoundTrip_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name :
             {"Solar system.orv", "Inner planets.orv", "Crowded system.orv", "Twin planets.orv"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void examplesRoundTrip()
    {
        QFETCH(QString, name);
        SystemState state;
        ApplyLoadedSystem(state, example(name));
        QTemporaryDir dir;
        // The copy goes to a temporary folder, so the example itself is not overwritten.
        const QString copy = dir.filePath(QStringLiteral("copy.orv"));
        SaveSystemFile(state, copy);
        QFile original(examplePath(name));
        QFile saved(copy);
        QVERIFY(original.open(QIODevice::ReadOnly) && saved.open(QIODevice::ReadOnly));
        // Compares raw bytes, so line ends, digits and encoding all have to survive the trip.
        QCOMPARE(saved.readAll(), original.readAll());
    }
};

// Supplies main() with an application object and runs the private slots in the order they are
// declared.
QTEST_MAIN(TestExamples)
#include "tst_examples.moc"
