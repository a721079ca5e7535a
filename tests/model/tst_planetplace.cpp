// Placing a planet: angle step, screen orbit, screen radius, position and its sprite.

#include "../support/modelfixtures.h"
#include "model/planetplace.h"
#include "model/systemstate.h"

#include <QtTest>
#include <set>

namespace
{

std::set<QRgb> colours(const Bitmap &bitmap)
{
    std::set<QRgb> result;
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            result.insert(bitmap.image().pixel(x, y));
    return result;
}

} // namespace

class TestPlanetPlace : public QObject
{
    Q_OBJECT

private slots:
    void workedExample()
    {
        const SystemState state;
        const TypeImages images = fixtures::typeImages();
        TPlanet planet;
        planet.Speed = 30;
        planet.Orbit = 140811111.1L;
        planet.Radius = 6400;
        planet.PlanetType = PlanetTypes::Earth;
        PlanetPlace(planet, state, images);

        QCOMPARE(Round(planet.AngleStep * 10000.0L), 17044LL);
        QCOMPARE(Round(planet.ScreenOrbit * 1000.0L), 5355LL);
        QCOMPARE(planet.ScreenRadius, 2);
        QCOMPARE(planet.X, 405);
        QCOMPARE(planet.Y, 174);
        QCOMPARE(planet.Sprite.width(), 4);
        QCOMPARE(planet.Sprite.height(), 4);
        const std::set<QRgb> source = colours(images.Earth);
        for (QRgb c : colours(planet.Sprite))
            QVERIFY(source.count(c));
        QCOMPARE(planet.Angle.value(), 0.0L);
    }

    void largestPlanetGetsAOneToOneCopy_data()
    {
        QTest::addColumn<QString>("type");
        for (const QString &type : PlanetTypes::DrawOrder)
            QTest::newRow(qPrintable(type)) << type;
    }
    void largestPlanetGetsAOneToOneCopy()
    {
        QFETCH(QString, type);
        const SystemState state;
        const TypeImages images = fixtures::typeImages();
        auto planet = fixtures::planet(20, 99900, type);
        PlanetPlace(*planet, state, images);
        QCOMPARE(planet->ScreenRadius, 25);
        QCOMPARE(planet->Sprite.image(), images.forType(type)->image());
    }

    void smallPlanetKeepsExactMagenta()
    {
        const SystemState state;
        TypeImages images = fixtures::typeImages();
        images.Saturn.canvas().brush.color = Magenta;
        images.Saturn.canvas().fillRect(Rect{0, 0, 25, 50}); // the left half is outside
        auto planet = fixtures::planet(20, 500, PlanetTypes::Saturn);
        PlanetPlace(*planet, state, images);
        QCOMPARE(planet->ScreenRadius, 2);
        QCOMPARE(planet->Sprite.width(), 4);
        const std::set<QRgb> source = colours(images.Saturn);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) {
                const QRgb c = planet->Sprite.image().pixel(x, y);
                QVERIFY(x < 2 ? c == Magenta : c != Magenta && source.count(c));
            }
    }

    void unknownTypeGetsAnInvisibleSprite()
    {
        const SystemState state;
        const TypeImages images = fixtures::typeImages();
        auto planet = fixtures::planet(20, 40000, QStringLiteral("земля"));
        PlanetPlace(*planet, state, images);
        QCOMPARE(planet->ScreenRadius, 10);
        QCOMPARE(planet->Sprite.width(), 20);
        QCOMPARE(planet->Sprite.height(), 20);
        QCOMPARE(colours(planet->Sprite), (std::set<QRgb>{Magenta}));
    }

    void angleIsKeptAndUsed()
    {
        SystemState state;
        state.OrbitScale = 1.0L;
        const TypeImages images = fixtures::typeImages();
        TPlanet planet;
        planet.Speed = 10;
        planet.Orbit = 60e6L; // 60 pixels on screen, 100 from the centre
        planet.Radius = 8000;
        planet.PlanetType = PlanetTypes::Mars;
        planet.Angle = Pi;
        const Extended angle = planet.Angle;
        PlanetPlace(planet, state, images);
        QCOMPARE(planet.Angle.value(), angle);
        QCOMPARE(planet.X, 260);
        QCOMPARE(planet.Y, 174);
    }

    void rebuildFollowsTheScreenRadius()
    {
        const TypeImages images = fixtures::typeImages();
        auto planet = fixtures::planet(20, 99900, PlanetTypes::Pluto);
        planet->ScreenRadius = 25;
        RebuildSprite(*planet, images);
        planet->ScreenRadius = 7;
        RebuildSprite(*planet, images);
        QCOMPARE(planet->Sprite.width(), 14);
        QCOMPARE(planet->Sprite.height(), 14);
        const std::set<QRgb> source = colours(images.Pluto);
        for (QRgb c : colours(planet->Sprite))
            QVERIFY(source.count(c));
    }

    void rederiveOrbitFollowsTheSun()
    {
        SystemState state;
        const TypeImages images = fixtures::typeImages();
        auto planet = fixtures::planet(30, 5000, PlanetTypes::Earth);
        PlanetPlace(*planet, state, images);
        const TPlanet before = *planet;
        state.Sun.Mass = state.Sun.Mass / 2;
        RederiveOrbit(*planet, state);
        const auto ratio = [](Extended a, Extended b) { return Round(a / b * 1000.0L); };
        QCOMPARE(ratio(planet->Orbit, before.Orbit), 500LL);
        QCOMPARE(ratio(planet->Year, before.Year), 500LL);
        QCOMPARE(ratio(planet->AngleStep, before.AngleStep), 2000LL);
        QCOMPARE(ratio(planet->ScreenOrbit, before.ScreenOrbit), 500LL);
    }
};

QTEST_MAIN(TestPlanetPlace)
#include "tst_planetplace.moc"
