#include "ui/main/tform1.h"

#include "model/proportions.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/paintbox.h"
#include "render/scene.h"
#include "sim/clock.h"
#include "sim/frametick.h"
#include "ui/proportions/tform2.h"

void TForm1::Timer1Timer()
{
    if (m_released || !AdvanceFrame(System))
        return;
    composeScene(Scene, System);
    TimeUp();
    const TPlanet *planet = System.activePlanet();
    if (planet && Form2 && Form2->isVisible())
        showText(Form2->Edit4, Proportions::angleText(planet->Angle));
    RedrawScreen();
}

void TForm1::TimeUp()
{
    ShowClock();
}

void TForm1::ShowClock()
{
    const auto fields = ClockFieldsFor(System.SimYears);
    Edit *const edits[] = {Edit7, Edit8, Edit9, Edit10, Edit11};
    for (std::size_t i = 0; i < fields.size(); ++i)
        showText(edits[i], fields[i]);
}

void TForm1::RedrawScreen()
{
    if (!m_released)
        PaintBox1->present(Scene.SceneBuffer);
}

void TForm1::PaintBox1Paint()
{
    if (System.Paused)
        RedrawScreen();
}

void TForm1::Marking(int index)
{
    if (m_released)
        return;
    toggleMarker(Scene.SceneBuffer, System, index);
    RedrawScreen();
}
