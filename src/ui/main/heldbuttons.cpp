#include "ui/main/mainwindow.h"

#include "model/propertyadjust.h"
#include "platform/numbers.h"
#include "platform/widgets/edit.h"

// The held mass, speed and radius buttons only record that they are held (their rows in the
// button table); this tick applies the steps and shows what they changed.
void MainWindow::heldTick()
{
    if (m_system.isReleased())
        return;
    SystemState &state = m_system.state();
    try {
        const PropertyAdjustResult changed = AdjustProperties(state);
        const TPlanet *planet = state.activePlanet();
        if (changed.massText)
            showText(m_mass, generalText(planet ? planet->Mass : state.Sun.Mass));
        if (changed.fillPanel)
            fillPanel();
        if (changed.radiusText)
            showText(m_radius, generalText(planet ? planet->Radius : state.Sun.Radius));
        if (changed.redraw)
            m_system.redrawStill();
    } catch (...) {
        // The error box that follows takes the mouse's release: no button stays held behind
        // it, and none shows pressed.
        m_buttons.releaseHeld();
        throw;
    }
}
