/*
 * Turns presses of the six arrow buttons into held flags in System and, on timer ticks, into new
 * values on the panel and in the scene. The mouse handlers differ only in button, picture, flag
 * and condition, and go through setPressed. Timer2Timer lets AdjustProperties do the work and then
 * refreshes just the parts its result names.
 */
#include "ui/main/tform1.h"

#include "model/planetplace.h"
#include "model/propertyadjust.h"
#include "platform/numbers.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/imagebutton.h"
#include "render/scene.h"

// The six hold-to-change buttons only record that they are held; Timer2 applies the
// steps. They react while the model is paused, the speed buttons only with a planet active.

void TForm1::setPressed(ImageButton *button, int picture, bool *flag, bool held, bool reacts)
{
    // Picture and flag change together or not at all, so a button that does not react never looks
    // pressed.
    if (!reacts)
        return;
    button->setPicture(ButtonBitmaps[picture]);
    *flag = held;
}

void TForm1::Image5MouseDown()
{
    setPressed(Image5, LeftArrowPressed, &System.MassDownHeld, true, System.Paused);
}

void TForm1::Image5MouseUp()
{
    setPressed(Image5, LeftArrow, &System.MassDownHeld, false, System.Paused);
}

void TForm1::Image6MouseDown()
{
    setPressed(Image6, RightArrowPressed, &System.MassUpHeld, true, System.Paused);
}

void TForm1::Image6MouseUp()
{
    setPressed(Image6, RightArrow, &System.MassUpHeld, false, System.Paused);
}

void TForm1::Image7MouseDown()
{
    // Speed belongs to planets alone: with the sun active, ActivePlanet is 0 and the button stays
    // as it is.
    setPressed(Image7, LeftArrowPressed, &System.SpeedDownHeld, true,
               System.Paused && System.ActivePlanet > 0);
}

void TForm1::Image7MouseUp()
{
    setPressed(Image7, LeftArrow, &System.SpeedDownHeld, false,
               System.Paused && System.ActivePlanet > 0);
}

void TForm1::Image8MouseDown()
{
    setPressed(Image8, RightArrowPressed, &System.SpeedUpHeld, true,
               System.Paused && System.ActivePlanet > 0);
}

void TForm1::Image8MouseUp()
{
    setPressed(Image8, RightArrow, &System.SpeedUpHeld, false,
               System.Paused && System.ActivePlanet > 0);
}

void TForm1::Image9MouseDown()
{
    setPressed(Image9, LeftArrowPressed, &System.RadiusDownHeld, true, System.Paused);
}

void TForm1::Image9MouseUp()
{
    setPressed(Image9, LeftArrow, &System.RadiusDownHeld, false, System.Paused);
}

void TForm1::Image9Click() {}

void TForm1::Image10MouseDown()
{
    setPressed(Image10, RightArrowPressed, &System.RadiusUpHeld, true, System.Paused);
}

void TForm1::Image10MouseUp()
{
    setPressed(Image10, RightArrow, &System.RadiusUpHeld, false, System.Paused);
}

void TForm1::Timer2Timer()
{
    // Once the model is released there is nothing left to adjust.
    if (m_released)
        return;
    const PropertyAdjustResult changed = AdjustProperties(System);
    // Null while the sun is active; the mass and radius texts then come from System.Sun.
    const TPlanet *planet = System.activePlanet();
    if (changed.massText)
        showText(Edit4, generalText(planet ? planet->Mass : System.Sun.Mass));
    if (changed.fillPanel)
        FillPanel();
    if (changed.radiusText)
        showText(Edit6, generalText(planet ? planet->Radius : System.Sun.Radius));
    if (changed.redraw) {
        // Positions are updated first because the scene is composed from them, and the marking
        // follows the redrawn screen.
        UpdatePositions(System);
        composeScene(Scene, System);
        RedrawScreen();
        Marking(System.ActivePlanet);
    }
}
