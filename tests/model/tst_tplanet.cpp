// Random planets and their names: ranges, alphabets, the order of the draws and the spread
// over many seeded planets.

#include "model/planettypes.h"
#include "model/rules.h"
#include "model/tplanet.h"
#include "model/wordcreate.h"
#include "platform/random.h"

#include <QtTest>
#include <map>
#include <set>

namespace
{
// The types by the number the random draw gives them.
const QString DrawOrder[] = {PlanetTypes::Mercury, PlanetTypes::Earth, PlanetTypes::Mars,
                             PlanetTypes::Saturn, PlanetTypes::Pluto};
} // namespace

// The tests rely on the generator repeating its draws after the same seed. The spread tests are
// therefore repeatable too: their bounds cannot fail by chance on one run and pass on the next.
class TestTPlanet : public QObject
{
    Q_OBJECT

private slots:
    void namesAlternateVowelsAndConsonants()
    {
        Random::setSeed(12345);
        std::set<QChar> vowels, consonants;
        std::set<int> lengths;
        for (int i = 0; i < 5000; ++i) {
            const QString name = WordCreate();
            // A name is built from one to five pairs of letters, which gives the even lengths from
            // 2 to 10.
            QVERIFY(name.size() >= 2 && name.size() <= 10 && name.size() % 2 == 0);
            lengths.insert(name.size());
            for (int k = 0; k < name.size(); ++k) {
                // Counting from zero, even places hold vowels and odd places consonants.
                const QString &alphabet =
                    k % 2 == 0 ? NameAlphabet::Vowels : NameAlphabet::Consonants;
                QVERIFY2(alphabet.contains(name.at(k)), qPrintable(name));
                (k % 2 == 0 ? vowels : consonants).insert(name.at(k));
            }
        }
        // Checks the other direction: each permitted length really occurs, so the draw reaches
        // both of its ends.
        QCOMPARE(lengths, (std::set<int>{2, 4, 6, 8, 10}));
        // Ten different vowels and 21 consonants are the whole of both alphabets. A draw one too
        // short would leave the last letter out.
        QCOMPARE(vowels.size(), std::size_t(10));
        QCOMPARE(consonants.size(), std::size_t(21));
        QVERIFY(vowels.count(QChar(u'Я')) && vowels.count(QChar(u'Ё')));
        QVERIFY(consonants.count(QChar(u'Щ')) && consonants.count(QChar(u'Б')));
    }

    void constructorDrawsInTheStatedOrder()
    {
        Random::setSeed(777);
        const TPlanet planet(1.9e30L);

        // The same seed again: from here the test repeats the constructor's draws by hand. One
        // draw too many, too few or out of place would shift all the values after it.
        Random::setSeed(777);
        const int syllables = 1 + Random::below(5);
        QString name;
        for (int i = 0; i < syllables; ++i) {
            // The vowel and the consonant are added in separate statements, which fixes the order
            // of their two draws.
            name += NameAlphabet::Vowels.at(Random::below(10));
            name += NameAlphabet::Consonants.at(Random::below(21));
        }
        // below(995) gives 0 to 994, so the radius runs from 500 to 500 + 100 × 994 = 99900 km.
        const Extended radius = 500 + 100 * Random::below(995);
        const bool small = Random::below(2) == 0;
        // One branch is evaluated, so a mass takes one draw after the choice of size either way.
        // Small units are hundredths, 0.01 to 9.99, and large ones whole, 10 to 1999, both times
        // 1e24 kg.
        const int massUnits = small ? 1 + Random::below(999) : 10 + Random::below(1990);
        const int speed = 4 + Random::below(50);
        const QString type = DrawOrder[Random::below(5)];

        QCOMPARE(planet.Name, name);
        QCOMPARE(planet.Radius, radius);
        // The factors are multiplied in this order on purpose: 0.01 has no exact binary form, and
        // another order could differ in the last bit and fail an exact comparison.
        QCOMPARE(planet.Mass, small ? massUnits * 0.01L * 1e24L : massUnits * 1e24L);
        QCOMPARE(planet.Speed, speed);
        QCOMPARE(planet.PlanetType, type);
    }

    void newPlanetHasItsOrbitAndNothingElse()
    {
        Random::setSeed(99);
        const TPlanet planet(1.9e30L);
        // The constructor knows the sun's mass, which is enough for orbit and year. The remaining
        // values depend on scales and time step and stay zero until the planet is placed.
        QCOMPARE(planet.Orbit, orbitRule(1.9e30L, planet.Speed));
        QCOMPARE(planet.Year.value(), yearRule(planet.Orbit, planet.Speed).value());
        QCOMPARE(planet.Angle.value(), 0.0L);
        QCOMPARE(planet.AngleStep.value(), 0.0L);
        QCOMPARE(planet.ScreenOrbit.value(), 0.0L);
        QCOMPARE(planet.ScreenRadius, 0);
        QCOMPARE(planet.X, 0);
        QCOMPARE(planet.Y, 0);
    }

    void orbitFollowsTheSunGiven()
    {
        Random::setSeed(5);
        // Both planets are made from the same seed, so they differ only through the sun's mass.
        const TPlanet light(1e29L);
        Random::setSeed(5);
        const TPlanet heavy(2e30L);
        QCOMPARE(light.Speed, heavy.Speed);
        QCOMPARE(light.Orbit, orbitRule(1e29L, light.Speed));
        QVERIFY(light.Orbit < heavy.Orbit);
    }

    void propertiesSpreadOverTheirRanges()
    {
        Random::setSeed(2024);
        constexpr int count = 6000;
        int smallMasses = 0;
        std::set<int> speeds;
        std::map<QString, int> types;
        Extended minRadius = 1e9L, maxRadius = 0;
        for (int i = 0; i < count; ++i) {
            const TPlanet planet(1.9e30L);
            QVERIFY(planet.Radius >= 500 && planet.Radius <= 99900);
            // Radii are whole hundreds of km, which are exact in floating point, so the remainder
            // can be compared with zero directly.
            QCOMPARE(std::fmod(planet.Radius, 100.0L), 0.0L);
            minRadius = std::min(minRadius, planet.Radius);
            maxRadius = std::max(maxRadius, planet.Radius);
            QVERIFY(planet.Speed >= 4 && planet.Speed <= 53);
            speeds.insert(planet.Speed);
            // The border lies between the largest small mass, 9.99e24, and the smallest large one,
            // 10e24, so rounding cannot put a mass in the wrong group. The lower bound of
            // 0.00999e24 likewise leaves room below 0.01e24.
            if (planet.Mass < 9.995e24L) {
                ++smallMasses;
                QVERIFY(planet.Mass >= 0.00999e24L);
            } else {
                QVERIFY(planet.Mass >= 10e24L && planet.Mass <= 1999e24L);
            }
            ++types[planet.PlanetType];
        }
        // All 50 speeds from 4 to 53 have to occur, and below both ends of the radius range as
        // well.
        QCOMPARE(speeds.size(), std::size_t(50));
        QCOMPARE(minRadius, 500.0L);
        QCOMPARE(maxRadius, 99900.0L);
        // Half of the 6000 planets should have small masses; between 2700 and 3300 is accepted.
        QVERIFY2(smallMasses > count * 45 / 100 && smallMasses < count * 55 / 100,
                 qPrintable(QString::number(smallMasses)));
        QCOMPARE(types.size(), std::size_t(5));
        // Each of the five types should get about 1200 planets; between 1020 and 1380 is accepted.
        for (const QString &type : DrawOrder)
            QVERIFY2(types[type] > count / 5 * 85 / 100 && types[type] < count / 5 * 115 / 100,
                     qPrintable(type));
    }

    void smallAndLargeMassesUseTheirSteps()
    {
        Random::setSeed(31);
        for (int i = 0; i < 2000; ++i) {
            const TPlanet planet(1.9e30L);
            if (planet.Mass < 9.995e24L) {
                // Finds the drawn number again: 5.12e24 × 1e-22 gives 512 hundredths. Rounding
                // removes the floating point error, and the mass rebuilt from the number must
                // match exactly.
                const long long hundredths = Round(planet.Mass * 1e-22L);
                QVERIFY(hundredths >= 1 && hundredths <= 999);
                QCOMPARE(planet.Mass, hundredths * 0.01L * 1e24L);
            } else {
                const long long units = Round(planet.Mass * 1e-24L);
                // The same for large masses, whose step is a whole 1e24 kg.
                QCOMPARE(planet.Mass, units * 1e24L);
            }
        }
    }
};

QTEST_MAIN(TestTPlanet)
#include "tst_tplanet.moc"
