#include "ui/main/mainwindow.h"

#include "platform/widgets/clipplayer.h"
#include "platform/widgets/imagebutton.h"
#include "platform/widgets/userdialogs.h"
#include "render/scene.h"

using namespace MainButton;
using Picture = ButtonTable::Picture;

void MainWindow::toggleProportions()
{
    if (!m_proportions)
        return;
    ImageButton *button = m_buttons.control(Proportions);
    if (!m_proportions->isVisible()) {
        button->setPicture(m_pictures.clockShown);
        m_proportions->show();
    } else {
        button->setPicture(m_pictures.clockHidden);
        m_proportions->hide();
    }
}

void MainWindow::togglePause()
{
    m_system.setPaused(!m_system.state().Paused);
}

// The panel's buttons act only while the model is paused: running locks them and stops the
// clip; pausing opens them again and marks the active body in the scene as the last running
// tick left it (so the marker is drawn onto a scene without one even when no tick ran since
// the model was started).
void MainWindow::showPaused(bool paused)
{
    const SystemState &state = m_system.state();
    namePauseButton(paused);
    m_buttons.refreshNames();
    if (!paused) {
        m_buttons.control(Pause)->setPicture(m_pictures.pauseRunning);
        m_clip->setActive(false);
        m_buttons.show(Type, Picture::Locked);
        m_buttons.showGroup(PanelArrows, Picture::Locked);
        return;
    }
    m_buttons.control(Pause)->setPicture(m_pictures.pausePaused);
    m_clip->setActive(true);
    if (state.ActivePlanet > 0)
        m_buttons.show(Type, Picture::Rest);
    m_buttons.showGroup(PanelArrows, Picture::Rest);
    m_system.compose();
    m_system.mark(state.ActivePlanet);
}

void MainWindow::openDiskOptions()
{
    ImageButton *button = m_buttons.control(Disk);
    button->setPicture(m_pictures.diskOpen);
    if (m_diskOptions)
        m_diskOptions->showModal();
    else
        button->setPicture(m_pictures.diskRest);
}

void MainWindow::askToQuit()
{
    ImageButton *button = m_buttons.control(Quit);
    button->setPicture(m_pictures.quitAsking);
    if (UserDialogs::instance().confirm(tr("Do you really want to quit?"))) {
        m_quitting = true;
        close();
    } else {
        button->setPicture(m_pictures.quitRest);
    }
}

void MainWindow::namePauseButton(bool paused)
{
    m_buttons.control(Pause)->setAccessibleName(
        paused ? tr("Run (the model is paused)") : tr("Pause (the model is running)"));
}
