// Any bytes handed to the system-file reader either give a checked system or raise one of the
// program's own errors; a system that passed the checks can always be made the live one and
// its sprites drawn.
#include "model/systemstate.h"
#include "persist/systemfile.h"
#include "platform/exceptions.h"
#include "render/sprites.h"

#include <cstdio>
#include <cstdlib>

namespace
{

[[noreturn]] void broken(const char *what)
{
    std::fprintf(stderr, "fuzz_systemfile: %s\n", what);
    std::abort();
}

// Stand-ins for the type pictures: 50 x 50 like the real ones, so sprites are stretched.
const TypePictures &typePictures()
{
    static const TypePictures pictures = [] {
        TypePictures made;
        for (Bitmap &picture : made.pictures) {
            picture.setSize(50, 50);
            picture.canvas().brush.color = Green;
            picture.canvas().ellipse(Rect{0, 0, 50, 50});
        }
        return made;
    }();
    return pictures;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, std::size_t size)
{
    LoadedSystem loaded;
    try {
        loaded = ParseSystemFile(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    } catch (const Exception &) {
        return 0;
    }
    if (loaded.Planets.size() > std::size_t(MaxPlanets))
        broken("more planets than a system holds");

    SystemState state;
    try {
        ApplyLoadedSystem(state, loaded);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "fuzz_systemfile: placing a checked system threw: %s\n", e.what());
        std::abort();
    }
    if (state.PlanetCount != int(loaded.Planets.size()))
        broken("the live system lost planets");
    if (state.ActivePlanet < 0 || state.ActivePlanet > state.PlanetCount)
        broken("the active body does not exist");
    static SpriteCache sprites;
    for (int i = 1; i <= state.PlanetCount; ++i) {
        const TPlanet *planet = state.planet(i);
        if (!planet)
            broken("a planet slot is empty");
        const int side = 2 * planet->ScreenRadius;
        const Bitmap &sprite = sprites.sprite(i, *planet, typePictures());
        if (side < 0 || sprite.width() != side || sprite.height() != side)
            broken("a sprite does not match its screen radius");
    }
    return 0;
}
