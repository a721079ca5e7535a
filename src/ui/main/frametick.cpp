#include "ui/main/mainwindow.h"

#include "platform/widgets/application.h"
#include "platform/widgets/readout.h"
#include "render/scene.h"
#include "sim/clock.h"
#include "sim/frametick.h"

void MainWindow::frameTick()
{
    if (m_system.isReleased())
        return;
    try {
        SystemState &state = m_system.state();
        if (!AdvanceFrame(state))
            return;
        m_system.composeFrame();
        showClock();
        emit m_system.frameAdvanced();
        present();
    } catch (...) {
        pauseAfterFailure();
        throw;
    }
}

// A tick that fails leaves the model paused where the failure stopped it, as the pause button
// would, so what the window shows and what is stored (and saved) agree: the scene is composed
// anew and the clock and the angle show the stored values, and the next tick does not fail
// the same way behind the error box. Each step is tried alone, so one that fails again does
// not keep the others from showing.
void MainWindow::pauseAfterFailure()
{
    Application::attempt([this] {
        if (!m_system.state().Paused)
            m_system.setPaused(true);
    });
    Application::attempt([this] { showClock(); });
    Application::attempt([this] { emit m_system.frameAdvanced(); });
}

// Most ticks change the thousandths alone, and a readout repaints only a field whose text
// changed. The fields are cut from a fixed buffer, so a tick builds no text.
void MainWindow::showClock()
{
    const Extended years = m_system.state().SimYears;
    const ClockDigits digits(years);
    if (!digits.isPlain()) {
        const auto fields = ClockFieldsFor(years);
        for (std::size_t i = 0; i < fields.size(); ++i)
            m_clock[i]->setText(fields[i]);
        return;
    }
    for (std::size_t i = 0; i < m_clock.size(); ++i)
        m_clock[i]->setText(digits.field(i));
}
