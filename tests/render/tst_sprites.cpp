// The planets' sprites: each type's picture stretched over 2 x ScreenRadius, drawn again when
// a planet's size or type has changed, kept otherwise.

#include "../support/modelfixtures.h"
#include "model/planetplace.h"
#include "model/propertyadjust.h"
#include "model/proportionadjust.h"
#include "model/systemlimits.h"
#include "model/systemops.h"
#include "model/systemstate.h"
#include "platform/random.h"
#include "renderfixtures.h"
#include "render/scene.h"
#include "render/sprites.h"

#include <QtTest>
#include <set>

namespace
{

// Gathers the distinct pixel values of a bitmap, so that a sprite can be checked for colours its
// source picture lacks. A stretch that blended neighbouring pixels could add such colours.
std::set<QRgb> colours(const Bitmap &bitmap)
{
    std::set<QRgb> result;
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            result.insert(bitmap.image().pixel(x, y));
    return result;
}

// A black scene with the tagged type pictures.
SceneBitmaps blankScene()
{
    // The sun's frames are left unset, so composeScene has to run without them in the tests that
    // use this scene.
    SceneBitmaps scene;
    scene.Backdrop = Bitmap(720, 348);
    scene.SceneBuffer = Bitmap(720, 348);
    scene.Types = fixtures::typePictures();
    return scene;
}

} // namespace

// Each test builds its own state and cache, so the tests can run in any order. The early ones call
// SpriteCache directly; the last three go through composeScene, which has to keep slot i for
// planet i.
class TestSprites : public QObject
{
    Q_OBJECT

private slots:
    void workedExample()
    {
        const SystemState state;
        const TypePictures pictures = fixtures::typePictures();
        TPlanet planet;
        planet.Speed = 30;
        planet.Orbit = 140811111.1L;
        planet.Radius = 6400;
        planet.PlanetType = PlanetTypes::Earth;
        // PlanetPlace has to come before sprite(), because it works out ScreenRadius from Radius
        // and the sprite's size follows from that. Here 6400 gives a ScreenRadius of 2 and so a 4
        // x 4 sprite.
        PlanetPlace(planet, state);
        SpriteCache sprites;
        const Bitmap &sprite = sprites.sprite(1, planet, pictures);
        QCOMPARE(sprite.width(), 4);
        QCOMPARE(sprite.height(), 4);
        const std::set<QRgb> source = colours(*pictures.forType(PlanetTypes::Earth));
        for (QRgb c : colours(sprite))
            QVERIFY(source.count(c));
    }

    void largestPlanetGetsAOneToOneCopy_data()
    {
        QTest::addColumn<QString>("type");
        for (const PlanetType &type : PlanetTypes::Table)
            QTest::newRow(qPrintable(type.name)) << type.name;
    }
    void largestPlanetGetsAOneToOneCopy()
    {
        QFETCH(QString, type);
        const SystemState state;
        const TypePictures pictures = fixtures::typePictures();
        auto planet = fixtures::planet(20, 99900, type);
        PlanetPlace(*planet, state);
        QCOMPARE(planet->ScreenRadius, 25);
        SpriteCache sprites;
        // At ScreenRadius 25 the sprite is 50 x 50, the type picture's own size, so the stretch
        // must leave every pixel unchanged.
        QCOMPARE(sprites.sprite(1, *planet, pictures).image(), pictures.forType(type)->image());
    }

    void smallPlanetKeepsExactMagenta()
    {
        const SystemState state;
        TypePictures pictures = fixtures::typePictures();
        Bitmap &saturn = pictures.pictures[std::size_t(PlanetTypes::indexOf(PlanetTypes::Saturn))];
        saturn.canvas().brush.color = Magenta;
        // Paints columns 0 to 24 of the 50. Shrunk to 4 columns, each sprite column covers 12.5
        // source columns, so sprite columns 0 and 1 fall in the painted half and 2 and 3 in the
        // other.
        saturn.canvas().fillRect(Rect{0, 0, 25, 50}); // the left half is outside
        auto planet = fixtures::planet(20, 500, PlanetTypes::Saturn);
        PlanetPlace(*planet, state);
        QCOMPARE(planet->ScreenRadius, 2);
        SpriteCache sprites;
        const Bitmap &sprite = sprites.sprite(1, *planet, pictures);
        QCOMPARE(sprite.width(), 4);
        const std::set<QRgb> source = colours(saturn);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) {
                const QRgb c = sprite.image().pixel(x, y);
                // The conditional binds last: the left half must equal Magenta exactly, the right
                // half must be a source colour other than Magenta. A blended pixel at the boundary
                // would match neither and show as a coloured fringe.
                QVERIFY(x < 2 ? c == Magenta : c != Magenta && source.count(c));
            }
    }

    void unknownTypeGetsAnInvisibleSprite()
    {
        const SystemState state;
        auto planet = fixtures::planet(20, 40000, QStringLiteral("земля"));
        PlanetPlace(*planet, state);
        QCOMPARE(planet->ScreenRadius, 10);
        SpriteCache sprites;
        // The pictures are a temporary that is gone after this statement, while the sprite is read
        // below, so the sprite must not depend on them once drawn.
        const Bitmap &sprite = sprites.sprite(1, *planet, fixtures::typePictures());
        QCOMPARE(sprite.width(), 20);
        QCOMPARE(sprite.height(), 20);
        QCOMPARE(colours(sprite), (std::set<QRgb>{Magenta}));
    }

    void rebuildFollowsTheScreenRadius()
    {
        const TypePictures pictures = fixtures::typePictures();
        auto planet = fixtures::planet(20, 99900, PlanetTypes::Pluto);
        SpriteCache sprites;
        // ScreenRadius is set by hand and Radius stays at 99900, so the rebuild can only be caused
        // by the screen radius.
        planet->ScreenRadius = 25;
        // The result is dropped on purpose: this call fills slot 3 with a 50 x 50 sprite, which
        // the next call must replace with a 14 x 14 one.
        sprites.sprite(3, *planet, pictures);
        planet->ScreenRadius = 7;
        const Bitmap &sprite = sprites.sprite(3, *planet, pictures);
        QCOMPARE(sprite.width(), 14);
        QCOMPARE(sprite.height(), 14);
        const std::set<QRgb> source = colours(*pictures.forType(PlanetTypes::Pluto));
        for (QRgb c : colours(sprite))
            QVERIFY(source.count(c));
    }

    void rebuildFollowsTheType()
    {
        const TypePictures pictures = fixtures::typePictures();
        auto planet = fixtures::planet(20, 99900, PlanetTypes::Pluto);
        planet->ScreenRadius = 25;
        SpriteCache sprites;
        QCOMPARE(sprites.sprite(1, *planet, pictures).image(),
                 pictures.forType(PlanetTypes::Pluto)->image());
        // Only the type changes here. The size stays 50 x 50, so a cache that compared sizes alone
        // would still return Pluto's picture.
        planet->PlanetType = PlanetTypes::Mars;
        QCOMPARE(sprites.sprite(1, *planet, pictures).image(),
                 pictures.forType(PlanetTypes::Mars)->image());
        QCOMPARE(sprites.cached(2).isEmpty(), true); // each slot its own
    }

    // A sprite is drawn once for its size and type and then kept: the same pixels, no new picture.
    void anUnchangedSpriteIsKept()
    {
        TypePictures pictures = fixtures::typePictures();
        auto planet = fixtures::planet(20, 99900, PlanetTypes::Earth);
        planet->ScreenRadius = 12;
        SpriteCache sprites;
        // constBits() does not detach the image, so the address stays the same as long as the
        // cache keeps the same pixel data.
        const uchar *bits = sprites.sprite(1, *planet, pictures).image().constBits();
        pictures.pictures[0] = fixtures::typePicture(99); // not drawn again from it
        QCOMPARE(sprites.sprite(1, *planet, pictures).image().constBits(), bits);
        // Pixel (12, 12) lies at the middle of the 24 x 24 sprite. Red 20 comes from the first
        // Earth picture; the replacement has 99 there.
        QCOMPARE(qRed(sprites.cached(1).image().pixel(12, 12)), 20);
        // Releasing empties the slot, so the next sprite() call has to draw from the current
        // pictures and red turns from 20 to 99.
        sprites.release();
        QVERIFY(sprites.cached(1).isEmpty());
        QCOMPARE(qRed(sprites.sprite(1, *planet, pictures).image().pixel(12, 12)), 99);
    }

    // Whatever scale a system holds, a sprite is drawn at 500 x 500 at most: for a new
    // planet, after a radius change and after a scale change.
    void spritesKeepToTheLimit()
    {
        // A fixed seed makes the random values behind the new planet the same on every run.
        Random::setSeed(4711);
        SceneBitmaps scene = blankScene();
        SystemState state;
        state.RadiusScale = 1e30L;
        TPlanet *made = AppendNewPlanet(state);
        QVERIFY(made);
        const int largest = 2 * SystemLimits::MaxScreenRadius;
        QCOMPARE(scene.Sprites.sprite(1, *made, scene.Types).width(), largest);
        QCOMPARE(scene.Sprites.cached(1).height(), largest);
        state.ActivePlanet = 1;
        // One tick with the button held, then one with it up: the second tick notices the release
        // and asks for the redraw.
        state.RadiusUpHeld = true;
        AdjustProperties(state);
        state.RadiusUpHeld = false;
        QVERIFY(AdjustProperties(state).redraw);
        composeScene(scene, state);
        QCOMPARE(scene.Sprites.cached(1).width(), largest);
        ProportionFlags flags;
        // The flag is set directly, with no held tick before it, to stand for a scale change that
        // has just ended.
        flags.RadiusScaleChanged = true;
        ProportionsTick(state, flags, [&] { composeScene(scene, state); });
        QCOMPARE(scene.Sprites.cached(1).width(), largest);
    }

    // A held radius button changes the screen radius at once; the sprite keeps its old size
    // until the release's redraw draws the scene again, and then it is the planet whose radius
    // changed that gets the new size, whichever body is active by then.
    void heldRadiusChangesTheSpriteInTheReleaseRedraw()
    {
        SceneBitmaps scene = blankScene();
        SystemState state;
        // The reference is still used after the second planet is added, so add() must not move
        // planets already in the state.
        TPlanet &first = fixtures::add(state, fixtures::planet(30, 20000, PlanetTypes::Earth));
        TPlanet &second = fixtures::add(state, fixtures::planet(20, 20000, PlanetTypes::Mars));
        PlanetPlace(first, state);
        PlanetPlace(second, state);
        composeScene(scene, state);
        // Radius 20000 gives a ScreenRadius of 5, hence a width of 10.
        QCOMPARE(scene.Sprites.cached(1).width(), 10);

        state.ActivePlanet = 1;
        state.RadiusUpHeld = true;
        // Twenty held ticks take the first planet's ScreenRadius from 5 to 10. None may ask for a
        // redraw, so the cached sprite stays 10 wide.
        for (int i = 0; i < 20; ++i)
            QVERIFY(!AdjustProperties(state).redraw);
        QCOMPARE(first.ScreenRadius, 10);
        QCOMPARE(scene.Sprites.cached(1).width(), 10); // still the old picture
        state.RadiusUpHeld = false;
        // The selection moves before the release is seen, so the release tick must not take the
        // active planet for the one that was resized.
        state.ActivePlanet = 2;
        QVERIFY(AdjustProperties(state).redraw);
        UpdatePositions(state);
        composeScene(scene, state);
        QCOMPARE(scene.Sprites.cached(1).width(), 2 * first.ScreenRadius);
        QCOMPARE(scene.Sprites.cached(1).width(), 20);
        QCOMPARE(scene.Sprites.cached(2).width(), 10);
    }

    // The radius scale's buttons change the sprites once the scale's buttons are up: in the
    // still redraw while paused, in the next frame while running.
    void radiusScaleChangesEverySprite()
    {
        SceneBitmaps scene = blankScene();
        SystemState state;
        TPlanet &large = fixtures::add(state, fixtures::planet(30, 55000, PlanetTypes::Earth));
        TPlanet &small = fixtures::add(state, fixtures::planet(30, 5000, PlanetTypes::Mars));
        PlanetPlace(large, state);
        PlanetPlace(small, state);
        composeScene(scene, state);
        ProportionFlags flags;
        flags.RadiusScaleDownHeld = true;
        ProportionsTick(state, flags, {});
        // Still the size from the first composeScene: 55000 gives a ScreenRadius of 14, and the
        // held tick draws nothing.
        QCOMPARE(scene.Sprites.cached(1).width(), 2 * 14);
        flags.RadiusScaleDownHeld = false;
        int redraws = 0;
        // The callback counts its calls, because the release must cause exactly one redraw. In it
        // the large planet's sprite shrinks from 28 to 22 pixels.
        ProportionsTick(state, flags, [&] {
            ++redraws;
            UpdatePositions(state);
            composeScene(scene, state);
        });
        QCOMPARE(redraws, 1);
        QCOMPARE(scene.Sprites.cached(1).width(), 2 * large.ScreenRadius);
        QCOMPARE(scene.Sprites.cached(1).width(), 22);
        QCOMPARE(scene.Sprites.cached(2).width(), 2 * small.ScreenRadius);
    }
};

// Supplies main() and runs the private slots. The class has Q_OBJECT inside a .cpp file, so the
// moc output must be included after it.
QTEST_MAIN(TestSprites)
#include "tst_sprites.moc"
