#include "ui/main/tform1.h"

#include "ui/diskoptions/tform3.h"
#include "platform/widgets/clipplayer.h"
#include "platform/widgets/imagebutton.h"
#include "platform/widgets/userdialogs.h"
#include "render/scene.h"
#include "ui/proportions/tform2.h"

void TForm1::Image15Click()
{
    if (!Form2)
        return;
    if (!Form2->isVisible()) {
        Image15->setPicture(ButtonBitmaps[ClockShown]);
        Form2->show();
    } else {
        Image15->setPicture(ButtonBitmaps[ClockHidden]);
        Form2->hide();
    }
}

void TForm1::Image16Click()
{
    if (System.Paused) {
        System.Paused = false;
        Image16->setPicture(ButtonBitmaps[PauseRunning]);
        Animate1->setActive(false);
        Image2->setPicture(ButtonBitmaps[PanelPlain]);
        showArrowPictures(true);
    } else {
        System.Paused = true;
        Image16->setPicture(ButtonBitmaps[PausePaused]);
        Animate1->setActive(true);
        if (System.ActivePlanet > 0)
            Image2->setPicture(ButtonBitmaps[TypeButton]);
        showArrowPictures(false);
        // The scene as the last running tick drew it, so the marker is drawn onto a scene
        // without one even when no tick ran since the model was started.
        composeScene(Scene, System);
        Marking(System.ActivePlanet);
    }
}

void TForm1::showArrowPictures(bool locked)
{
    const Bitmap &left = locked ? LeftArrowLocked : ButtonBitmaps[LeftArrow];
    const Bitmap &right = locked ? RightArrowLocked : ButtonBitmaps[RightArrow];
    for (ImageButton *b : {Image3, Image5, Image7, Image9})
        b->setPicture(left);
    for (ImageButton *b : {Image4, Image6, Image8, Image10})
        b->setPicture(right);
    if (Form2) {
        Form2->Image8->setPicture(left);
        Form2->Image9->setPicture(right);
    }
}

void TForm1::Image17Click()
{
    Image17->setPicture(ButtonBitmaps[DiskOpen]);
    if (Form3)
        Form3->showModal();
    else
        Image17->setPicture(ButtonBitmaps[DiskRest]);
}

void TForm1::Image18Click()
{
    Image18->setPicture(ButtonBitmaps[QuitAsking]);
    if (UserDialogs::instance().confirm(QStringLiteral("Do you really want to quit?")))
        close();
    else
        Image18->setPicture(ButtonBitmaps[QuitRest]);
}
