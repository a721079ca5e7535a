#include "ui/main/mainwindow.h"

#include "platform/widgets/edit.h"
#include "platform/widgets/imagebutton.h"
#include "platform/widgets/readout.h"
#include "render/scene.h"

using namespace MainButton;
using Picture = ButtonTable::Picture;

// A new system (from the Disk options window): the panel for the sun, the first scene with
// the sun marked, the clock at zero, and the panel's buttons acting again.
void MainWindow::showRestarted(bool wasRunning)
{
    if (wasRunning)
        m_buttons.showGroup(PanelArrows, Picture::Rest);
    fillPanel();
    present();
    m_system.mark(0);
    for (Readout *r : m_clock)
        r->setText(QLatin1String("000"));
    m_buttons.control(Pause)->setPicture(m_pictures.pausePaused);
}

// A loaded system (paused before, when it was running): its clock, its active body and its
// scene with the marker. No button stays held across a load.
void MainWindow::showLoaded()
{
    m_buttons.releaseHeld();
    showClock();
    fillPanel();
    m_system.compose();
    present();
    m_system.mark(m_system.state().ActivePlanet);
}
