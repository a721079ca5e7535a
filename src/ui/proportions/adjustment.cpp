#include "ui/proportions/tform2.h"

#include "model/planetplace.h"
#include "model/proportions.h"
#include "platform/widgets/clipplayer.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/imagebutton.h"
#include "render/scene.h"
#include "ui/main/tform1.h"

namespace
{

// Shows one of the main window's arrow pictures and sets or clears the group's held flag.
void hold(ImageButton *button, TForm1::ButtonPicture picture, bool &held, bool value)
{
    button->setPicture(Form1->ButtonBitmaps[std::size_t(picture)]);
    held = value;
}

} // namespace

void TForm2::connectButtons()
{
    // Any mouse button presses and releases an arrow; the button keeps the mouse until the
    // release, so a release off the arrow still ends the hold.
    const auto wire = [this](ImageButton *button, void (TForm2::*down)(), void (TForm2::*up)()) {
        button->onMouseDown = [this, down](Qt::MouseButton) { (this->*down)(); };
        button->onMouseUp = [this, up](Qt::MouseButton) { (this->*up)(); };
    };
    wire(Image3, &TForm2::Image3MouseDown, &TForm2::Image3MouseUp);
    wire(Image4, &TForm2::Image4MouseDown, &TForm2::Image4MouseUp);
    wire(Image5, &TForm2::Image5MouseDown, &TForm2::Image5MouseUp);
    wire(Image2, &TForm2::Image2MouseDown, &TForm2::Image2MouseUp);
    wire(Image7, &TForm2::Image7MouseDown, &TForm2::Image7MouseUp);
    wire(Image6, &TForm2::Image6MouseDown, &TForm2::Image6MouseUp);
    wire(Image8, &TForm2::Image8MouseDown, &TForm2::Image8MouseUp);
    wire(Image9, &TForm2::Image9MouseDown, &TForm2::Image9MouseUp);
}

void TForm2::Image3MouseDown()
{
    hold(Image3, TForm1::LeftArrowPressed, Flags.TimeDownHeld, true);
}

void TForm2::Image3MouseUp()
{
    hold(Image3, TForm1::LeftArrow, Flags.TimeDownHeld, false);
}

void TForm2::Image4MouseDown()
{
    hold(Image4, TForm1::RightArrowPressed, Flags.TimeUpHeld, true);
}

void TForm2::Image4MouseUp()
{
    hold(Image4, TForm1::RightArrow, Flags.TimeUpHeld, false);
}

void TForm2::Image5MouseDown()
{
    hold(Image5, TForm1::LeftArrowPressed, Flags.RadiusScaleDownHeld, true);
}

void TForm2::Image5MouseUp()
{
    hold(Image5, TForm1::LeftArrow, Flags.RadiusScaleDownHeld, false);
}

void TForm2::Image2MouseDown()
{
    hold(Image2, TForm1::RightArrowPressed, Flags.RadiusScaleUpHeld, true);
}

void TForm2::Image2MouseUp()
{
    hold(Image2, TForm1::RightArrow, Flags.RadiusScaleUpHeld, false);
}

void TForm2::Image7MouseDown()
{
    hold(Image7, TForm1::LeftArrowPressed, Flags.OrbitScaleDownHeld, true);
}

void TForm2::Image7MouseUp()
{
    hold(Image7, TForm1::LeftArrow, Flags.OrbitScaleDownHeld, false);
}

void TForm2::Image6MouseDown()
{
    hold(Image6, TForm1::RightArrowPressed, Flags.OrbitScaleUpHeld, true);
}

void TForm2::Image6MouseUp()
{
    hold(Image6, TForm1::RightArrow, Flags.OrbitScaleUpHeld, false);
}

// The angle pair turns the active planet, so it works only while the model is paused and a
// planet (not the sun, which has no angle) is active; otherwise it keeps the picture the
// pause button or the panel gave it. A release still ends a hold that began while it worked.
bool TForm2::angleButtonsWork() const
{
    return Form1->System.Paused && Form1->System.activePlanet() != nullptr;
}

void TForm2::Image8MouseDown()
{
    if (angleButtonsWork())
        hold(Image8, TForm1::LeftArrowPressed, Flags.AngleDownHeld, true);
}

void TForm2::Image8MouseUp()
{
    if (angleButtonsWork())
        hold(Image8, TForm1::LeftArrow, Flags.AngleDownHeld, false);
    else
        Flags.AngleDownHeld = false;
}

void TForm2::Image9MouseDown()
{
    if (angleButtonsWork())
        hold(Image9, TForm1::RightArrowPressed, Flags.AngleUpHeld, true);
}

void TForm2::Image9MouseUp()
{
    if (angleButtonsWork())
        hold(Image9, TForm1::RightArrow, Flags.AngleUpHeld, false);
    else
        Flags.AngleUpHeld = false;
}

void TForm2::Timer1Timer()
{
    SystemState &system = Form1->System;
    const ProportionsTickResult result =
        ProportionsTick(system, Flags, [this] { stillRedraw(); });

    if (result.timeText)
        Edit1->setText(Proportions::timeStepText(system.TimeStep));
    if (result.radiusText) {
        Edit2->setText(Proportions::radiusScaleText(system.RadiusScale));
        drawPreview();
    }
    if (result.rangeText) {
        setRangePen();
        drawRangeMarker(result.markerFrom);
        drawRangeMarker(result.markerTo);
        Image11->setPicture(RangeScale);
        Edit3->setText(Proportions::visibleRangeText(system.OrbitScale));
    }
    if (result.angleText)
        showAngle();
    // Last, as loading the clip may fail: the time group has already re-derived the planets
    // and lowered its changed flag, so a missing clip is reported once and nothing is left
    // half done.
    if (result.clockClip)
        applyClockClip();
}

// The scene rebuilt where it stands, with the selection marker, once a group is finished.
void TForm2::stillRedraw()
{
    UpdatePositions(Form1->System);
    composeScene(Form1->Scene, Form1->System);
    if (Form1->System.ActivePlanet > 0 && isVisible())
        showAngle();
    Form1->RedrawScreen();
    Form1->Marking(Form1->System.ActivePlanet);
}
