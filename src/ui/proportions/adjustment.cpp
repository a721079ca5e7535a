#include "ui/proportions/proportionswindow.h"

#include "model/proportions.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/imagebutton.h"
#include "ui/planetsystem.h"

// The arrows only record that they are held (their rows in the button table); this tick
// applies the steps and shows what they changed.
void ProportionsWindow::heldTick()
{
    const SystemState &state = m_system.state();
    try {
        const ProportionsTickResult result =
            ProportionsTick(m_system.state(), m_flags, [this] { stillRedraw(); });

        if (result.timeText)
            m_timeStep->setText(Proportions::timeStepText(state.TimeStep));
        if (result.radiusText) {
            m_planetSize->setText(Proportions::radiusScaleText(state.RadiusScale));
            drawPreview();
        }
        if (result.rangeText)
            showRangeMoved(result.markerFrom, result.markerTo);
        if (result.angleText)
            showAngle();
        // Last, as loading the clip may fail: the time group has already re-derived the
        // planets and lowered its changed flag, so a missing clip is reported once and nothing
        // is left half done.
        if (result.clockClip)
            applyClockClip();
    } catch (...) {
        // The error box that follows takes the mouse's release: no arrow stays held behind
        // it, and none shows pressed.
        m_buttons.releaseHeld();
        throw;
    }
}
