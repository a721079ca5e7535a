// Timings of the frame path and of the system files, each also shown as a ratio to a plain
// copy of one scene's bytes. Runs offscreen from the build's start directory (its Images/
// and Saved/ folders), with a real main window for the whole frame tick.
// Usage: orbivex_bench [--quick]
#include "benchtimer.h"

#include "model/planetplace.h"
#include "persist/systemfile.h"
#include "platform/assetpath.h"
#include "platform/widgets/application.h"
#include "platform/widgets/paintbox.h"
#include "platform/widgets/scripteddialogs.h"
#include "platform/widgets/timer.h"
#include "render/backdrop.h"
#include "render/scene.h"
#include "render/sprites.h"
#include "sim/frametick.h"
#include "ui/main/mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace
{

constexpr std::size_t SceneBytes = 720 * 348 * 4;
constexpr double CopyTarget = 3.0; // composing 50 planets
constexpr double TickTarget = 5.0; // the whole tick with 50 planets
constexpr double LoadTargetNs = 1e6;

void keep(const void *p)
{
    asm volatile("" : : "g"(p) : "memory");
}

// A system of the first `count` planets of a loaded file, placed for the loaded scales.
std::unique_ptr<SystemState> systemOf(const LoadedSystem &loaded, int count)
{
    auto state = std::make_unique<SystemState>();
    state->OrbitScale = loaded.OrbitScale;
    state->RadiusScale = loaded.RadiusScale;
    state->TimeStep = loaded.TimeStep;
    state->Sun = loaded.Sun;
    for (int i = 1; i <= count; ++i) {
        auto planet = std::make_unique<TPlanet>();
        *planet = loaded.Planets[std::size_t(i - 1)];
        PlanetPlace(*planet, *state);
        state->Planets[std::size_t(i)] = std::move(planet);
        state->PlanetCount = i;
    }
    state->Paused = false;
    return state;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Application::prepare();
    QApplication app(argc, argv);
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
    const double batchMs = quick ? 5.0 : 20.0;
    const int batches = quick ? 5 : 9;
    auto time = [&](const std::function<void()> &op) {
        return BenchTimer::measure(op, batchMs, batches);
    };

    const QString startDir = QStringLiteral(ORBIVEX_START_DIR);
    const QString crowded = startDir + QStringLiteral("/Saved/Crowded system.orv");
    setCurrentDir(startDir);
    ScriptedDialogs dialogs;
    UserDialogs::setInstance(&dialogs);
    auto form = std::make_unique<MainWindow>();
    Timer *frameTimer = form->findChild<Timer *>(QStringLiteral("frameTimer"));
    frameTimer->setEnabled(false);
    form->findChild<Timer *>(QStringLiteral("heldTimer"))->setEnabled(false);
    form->create();
    PlanetSystem &system = form->system();
    form->show();
    QCoreApplication::processEvents();

    const LoadedSystem loaded = ReadSystemFile(crowded);
    if (loaded.Planets.size() != std::size_t(MaxPlanets)) {
        std::fprintf(stderr, "%s holds %zu planets, not %d\n", qPrintable(crowded),
                     loaded.Planets.size(), MaxPlanets);
        return 2;
    }
    BenchTimer table;

    std::vector<unsigned char> from(SceneBytes, 7), to(SceneBytes);
    const double copyNs = time([&] {
        std::memcpy(to.data(), from.data(), SceneBytes);
        keep(to.data());
    });
    table.setBaseline(copyNs);
    table.add("plain copy (1,002,240 B)", copyNs);

    SceneBitmaps &scene = system.scene();
    for (int count : {0, 10, 50}) {
        const auto state = systemOf(loaded, count);
        const double ns = time([&] { composeScene(scene, *state); });
        table.add("composeScene " + std::to_string(count) + " planets", ns,
                  count == MaxPlanets ? CopyTarget : 0.0);
    }

    PaintBox box;
    box.resize(720, 348);
    table.add("PaintBox::present", time([&] { box.present(scene.SceneBuffer); }));

    {
        const auto state = systemOf(loaded, MaxPlanets);
        table.add("AdvanceFrame + composeScene 50", time([&] {
                      AdvanceFrame(*state);
                      composeScene(scene, *state);
                  }));
    }

    system.load(crowded);
    system.state().Paused = false;
    table.add("frame tick 50 planets", time([&] { frameTimer->tick(); }), TickTarget);
    table.add("frame tick 50 + paint", time([&] {
                  frameTimer->tick();
                  QCoreApplication::processEvents();
              }));
    system.state().Paused = true;

    Bitmap backdrop;
    table.add("GenerateBackdrop", time([&] {
                  backdrop.assign(scene.SpaceImage);
                  GenerateBackdrop(backdrop);
              }));

    TPlanet &planet = *system.state().planet(MaxPlanets);
    // Placing a planet and drawing its sprite, as a new planet is placed and then drawn.
    Bitmap sprite;
    table.add("PlanetPlace + DrawSprite", time([&] {
                  PlanetPlace(planet, system.state());
                  DrawSprite(sprite, 2 * planet.ScreenRadius,
                             system.scene().Types.forType(planet.PlanetType));
              }));

    QTemporaryDir temp;
    const QString file = temp.filePath(QStringLiteral("bench.orv"));
    table.add("SaveSystemFile 50 planets", time([&] { SaveSystemFile(system.state(), file); }));
    table.add("ReadSystemFile 50 planets", time([&] { keep(ReadSystemFile(file).Planets.data()); }),
              0.0, LoadTargetNs);
    table.add("PlanetSystem::load 50 planets", time([&] { system.load(file); }));

    const int missed = table.print();
    form.reset();
    UserDialogs::setInstance(nullptr);
    return missed == 0 ? 0 : 1;
}
