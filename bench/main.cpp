// Timings of the frame path and of the system files, each also shown as a ratio to a plain
// copy of one scene's bytes. Runs offscreen from the build's start directory (its Images/
// and Saved/ folders), with a real main window for the whole frame tick.
// Usage: orbivex_bench [--quick] [--only <text>] [--calls <n>]
//   --only <text>  measures only the rows whose names hold <text> (the plain copy always)
//   --calls <n>    runs each operation exactly n times after n warm-up calls, for a profiler
//                  (bench/profile-tick.sh), whose figures then depend on no clock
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
#include "render/scenecomposer.h"
#include "render/sprites.h"
#include "sim/frametick.h"
#include "ui/main/mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr std::size_t SceneBytes = 720 * 348 * 4;
constexpr double CopyTarget = 3.0;      // composing 50 planets
constexpr double TickTarget = 1.5;      // the whole tick with 50 planets
constexpr double SmallTickTarget = 0.5; // the whole tick with 10 planets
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
    bool quick = false;
    std::string only;
    long calls = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quick") == 0) {
            quick = true;
        } else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc) {
            only = argv[++i];
        } else if (std::strcmp(argv[i], "--calls") == 0 && i + 1 < argc) {
            calls = std::atol(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: %s [--quick] [--only <text>] [--calls <n>]\n", argv[0]);
            return 2;
        }
    }
    const double batchMs = quick ? 5.0 : 20.0;
    const int batches = quick ? 5 : 9;
    auto time = [&](const std::function<void()> &op) {
        return calls > 0 ? BenchTimer::measureCalls(op, calls)
                         : BenchTimer::measure(op, batchMs, batches);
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
    // Measures `op` as the row `name` unless --only leaves the row out.
    auto row = [&](const std::string &name, const std::function<void()> &op,
                   double targetRatio = 0.0, double targetNs = 0.0) {
        if (only.empty() || name.find(only) != std::string::npos)
            table.add(name, time(op), targetRatio, targetNs);
    };

    std::vector<unsigned char> from(SceneBytes, 7), to(SceneBytes);
    // The reference is timed as usual even with --calls, which would otherwise fill a profile.
    const double copyNs = BenchTimer::measure(
        [&] {
            std::memcpy(to.data(), from.data(), SceneBytes);
            keep(to.data());
        },
        batchMs, batches);
    table.setBaseline(copyNs);
    table.add("plain copy (1,002,240 B)", copyNs);

    SceneBitmaps &scene = system.scene();
    for (int count : {0, 10, 50}) {
        const auto state = systemOf(loaded, count);
        row(
            "composeScene " + std::to_string(count) + " planets",
            [&] { composeScene(scene, *state); }, count == MaxPlanets ? CopyTarget : 0.0);
    }

    PaintBox box;
    box.resize(720, 348);
    row("PaintBox::present", [&] { box.present(scene.SceneBuffer); });

    {
        const auto state = systemOf(loaded, MaxPlanets);
        row("AdvanceFrame + composeScene 50", [&] {
            AdvanceFrame(*state);
            composeScene(scene, *state);
        });
        // The running window's composition: only the places that changed.
        SceneComposer composer;
        row("AdvanceFrame + composeChanges 50", [&] {
            AdvanceFrame(*state);
            composer.composeChanges(scene, *state);
        });
    }

    // The main window's whole frame tick, as its timer runs it, on a loaded system.
    QTemporaryDir temp;
    const QString tenPlanets = temp.filePath(QStringLiteral("ten.orv"));
    SaveSystemFile(*systemOf(loaded, 10), tenPlanets);
    auto tickRows = [&](const QString &file, int count, double target) {
        system.load(file);
        system.state().Paused = false;
        const std::string planets = std::to_string(count);
        row(
            "frame tick " + planets + " planets", [&] { frameTimer->tick(); }, target);
        row("frame tick " + planets + " + paint", [&] {
            frameTimer->tick();
            QCoreApplication::processEvents();
        });
        system.state().Paused = true;
    };
    tickRows(tenPlanets, 10, SmallTickTarget);
    tickRows(crowded, MaxPlanets, TickTarget);

    Bitmap backdrop;
    row("GenerateBackdrop", [&] {
        backdrop.assign(scene.SpaceImage);
        GenerateBackdrop(backdrop);
    });

    TPlanet &planet = *system.state().planet(MaxPlanets);
    // Placing a planet and drawing its sprite, as a new planet is placed and then drawn.
    Bitmap sprite;
    row("PlanetPlace + DrawSprite", [&] {
        PlanetPlace(planet, system.state());
        DrawSprite(sprite, 2 * planet.ScreenRadius,
                   system.scene().Types.forType(planet.PlanetType));
    });

    const QString file = temp.filePath(QStringLiteral("bench.orv"));
    SaveSystemFile(system.state(), file);
    row("SaveSystemFile 50 planets", [&] { SaveSystemFile(system.state(), file); });
    row(
        "ReadSystemFile 50 planets", [&] { keep(ReadSystemFile(file).Planets.data()); }, 0.0,
        LoadTargetNs);
    row("PlanetSystem::load 50 planets", [&] { system.load(file); });

    const int missed = table.print();
    form.reset();
    UserDialogs::setInstance(nullptr);
    return missed == 0 ? 0 : 1;
}
