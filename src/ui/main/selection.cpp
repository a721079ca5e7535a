#include "ui/main/mainwindow.h"

#include "model/planettypes.h"
#include "model/systemops.h"
#include "platform/widgets/clipplayer.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/userdialogs.h"
#include "render/scene.h"

using namespace MainButton;
using Picture = ButtonTable::Picture;

void MainWindow::selectPrevious()
{
    SystemState &state = m_system.state();
    if (!state.Paused || state.ActivePlanet == 0)
        return;
    const int previous = state.ActivePlanet;
    state.ActivePlanet -= 1;
    m_system.mark(previous);
    m_system.mark(state.ActivePlanet);
    if (state.ActivePlanet == 0)
        m_buttons.show(Type, Picture::Locked);
    present();
    fillPanel();
}

void MainWindow::selectNext()
{
    SystemState &state = m_system.state();
    if (!state.Paused)
        return;
    const int previous = state.ActivePlanet;
    if (previous >= MaxPlanets) {
        UserDialogs::instance().info(
            tr("A planet system holds at most %1 planets.").arg(MaxPlanets));
        return;
    }
    const int next = previous + 1;
    if (state.planet(next)) {
        state.ActivePlanet = next;
        m_system.mark(previous);
        m_system.mark(next);
        present();
        fillPanel();
        return;
    }
    // While the question is open the active body stays a real one: the timers go on
    // ticking behind the box and may read it.
    if (!UserDialogs::instance().confirm(tr("Do you want to create new planet?")))
        return;
    m_system.mark(previous);
    state.ActivePlanet = next;
    try {
        createPlanet();
    } catch (...) {
        // No planet was added: the body before stays the active one, marked as it was.
        state.ActivePlanet = previous;
        m_system.mark(previous);
        throw;
    }
    m_system.mark(state.ActivePlanet);
    present();
    fillPanel();
}

void MainWindow::createPlanet()
{
    SystemState &state = m_system.state();
    const TPlanet *planet = AppendNewPlanet(state);
    if (!planet)
        return;
    fillPanel();
    // With orbit paths or labels shown the new planet brings its own: the scene, which holds
    // no marker now, is composed afresh.
    const ViewOptions &view = m_system.view().options;
    if (view.orbitPaths || view.nameLabels)
        m_system.compose();
    else
        addSprite(m_system.scene(), state.PlanetCount, *planet);
    present();
}

void MainWindow::cyclePlanetType()
{
    SystemState &state = m_system.state();
    TPlanet *planet = state.activePlanet();
    if (!planet || !state.Paused)
        return;
    const QString type = PlanetTypes::next(planet->PlanetType);
    if (!type.isEmpty()) {
        planet->PlanetType = type;
        playClip(PlanetTypes::Table[std::size_t(PlanetTypes::indexOf(type))].clip);
    }
    // The sprite takes the new picture; the scene is not composed afresh, so the old picture
    // shows where the new one is transparent.
    addSprite(m_system.scene(), state.ActivePlanet, *planet);
    m_clip->setActive(true);
    present();
    reportClipFailure();
}

void MainWindow::rename()
{
    SystemState &state = m_system.state();
    const QString name = m_name->text();
    if (TPlanet *planet = state.activePlanet()) {
        planet->Name = name;
        // A shown label takes the new name at once.
        if (m_system.view().options.nameLabels && state.Paused)
            m_system.redrawStill();
    } else if (state.ActivePlanet == 0) {
        state.Sun.Name = name;
    }
}
