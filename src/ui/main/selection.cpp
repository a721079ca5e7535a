#include "ui/main/tform1.h"

#include "model/planettypes.h"
#include "model/systemops.h"
#include "platform/widgets/clipplayer.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/imagebutton.h"
#include "platform/widgets/userdialogs.h"
#include "render/scene.h"

void TForm1::Image2MouseDown()
{
    if (System.Paused && System.ActivePlanet > 0)
        Image2->setPicture(ButtonBitmaps[TypeButtonPressed]);
}

void TForm1::Image2MouseUp()
{
    if (System.Paused && System.ActivePlanet > 0)
        Image2->setPicture(ButtonBitmaps[TypeButton]);
}

void TForm1::Image3MouseDown()
{
    if (System.Paused)
        Image3->setPicture(ButtonBitmaps[LeftArrowPressed]);
}

void TForm1::Image3MouseUp()
{
    if (System.Paused)
        Image3->setPicture(ButtonBitmaps[LeftArrow]);
}

void TForm1::Image4MouseDown()
{
    if (System.Paused)
        Image4->setPicture(ButtonBitmaps[RightArrowPressed]);
}

void TForm1::Image4MouseUp()
{
    if (System.Paused)
        Image4->setPicture(ButtonBitmaps[RightArrow]);
}

void TForm1::Image3Click()
{
    if (!System.Paused || System.ActivePlanet == 0)
        return;
    const int previous = System.ActivePlanet;
    System.ActivePlanet -= 1;
    Marking(previous);
    Marking(System.ActivePlanet);
    if (System.ActivePlanet == 0)
        Image2->setPicture(ButtonBitmaps[PanelPlain]);
    RedrawScreen();
    FillPanel();
}

void TForm1::Image4Click()
{
    if (!System.Paused)
        return;
    const int previous = System.ActivePlanet;
    if (previous >= MaxPlanets) {
        UserDialogs::instance().info(
            QStringLiteral("A planet system holds at most %1 planets.").arg(MaxPlanets));
        return;
    }
    const int next = previous + 1;
    if (System.planet(next)) {
        System.ActivePlanet = next;
        Marking(previous);
        Marking(next);
        RedrawScreen();
        FillPanel();
        return;
    }
    // While the question is open the active body stays a real one: the timers go on
    // ticking behind the box and may read it.
    if (!UserDialogs::instance().confirm(QStringLiteral("Do you want to create new planet?")))
        return;
    Marking(previous);
    System.ActivePlanet = next;
    try {
        PlanetCreate();
    } catch (...) {
        // No planet was added: the body before stays the active one, marked as it was.
        System.ActivePlanet = previous;
        Marking(previous);
        throw;
    }
    Marking(System.ActivePlanet);
    RedrawScreen();
    FillPanel();
}

void TForm1::PlanetCreate()
{
    const TPlanet *planet = AppendNewPlanet(System);
    if (!planet)
        return;
    FillPanel();
    addSprite(Scene, System.PlanetCount, *planet);
    RedrawScreen();
}

void TForm1::Image2Click()
{
    TPlanet *planet = System.activePlanet();
    if (!planet || !System.Paused)
        return;
    const QString type = PlanetTypes::next(planet->PlanetType);
    if (!type.isEmpty()) {
        planet->PlanetType = type;
        playClip(PlanetTypes::Table[std::size_t(PlanetTypes::indexOf(type))].clip);
    }
    // The sprite takes the new picture; the scene is not composed afresh, so the old picture
    // shows where the new one is transparent.
    addSprite(Scene, System.ActivePlanet, *planet);
    Animate1->setActive(true);
    RedrawScreen();
    reportClipFailure();
}

void TForm1::Edit1Change()
{
    const QString name = Edit1->text();
    if (TPlanet *planet = System.activePlanet())
        planet->Name = name;
    else if (System.ActivePlanet == 0)
        System.Sun.Name = name;
}
