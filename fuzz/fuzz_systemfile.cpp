// Any bytes handed to the system-file reader either give a checked system or raise one of the
// program's own errors; a system that passed the checks can always be made the live one.
#include "model/planettypes.h"
#include "model/systemstate.h"
#include "persist/systemfile.h"
#include "platform/exceptions.h"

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
const TypeImages &typeImages()
{
    static const TypeImages images = [] {
        TypeImages made;
        for (Bitmap *b : {&made.Earth, &made.Mars, &made.Mercury, &made.Pluto, &made.Saturn}) {
            b->setSize(50, 50);
            b->canvas().brush.color = Green;
            b->canvas().ellipse(Rect{0, 0, 50, 50});
        }
        return made;
    }();
    return images;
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
        ApplyLoadedSystem(state, loaded, typeImages());
    } catch (const std::exception &e) {
        std::fprintf(stderr, "fuzz_systemfile: placing a checked system threw: %s\n", e.what());
        std::abort();
    }
    if (state.PlanetCount != int(loaded.Planets.size()))
        broken("the live system lost planets");
    if (state.ActivePlanet < 0 || state.ActivePlanet > state.PlanetCount)
        broken("the active body does not exist");
    for (int i = 1; i <= state.PlanetCount; ++i) {
        const TPlanet *planet = state.planet(i);
        if (!planet)
            broken("a planet slot is empty");
        const int side = 2 * planet->ScreenRadius;
        if (side < 0 || planet->Sprite.width() != side || planet->Sprite.height() != side)
            broken("a sprite does not match its screen radius");
    }
    return 0;
}
