#include "ui/main/tform1.h"

#include "model/systemops.h"
#include "persist/systemfile.h"
#include "platform/assetpath.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/imagebutton.h"
#include "render/backdrop.h"
#include "render/scene.h"
#include "ui/proportions/tform2.h"

#include <utility>

void TForm1::Restart()
{
    const bool wasRunning = !System.Paused;
    ResetSystem(System);
    Scene.Sprites.release();
    RenewBackdrop(Scene);
    // The panel's buttons act again; they show it as pausing would.
    if (wasRunning)
        showArrowPictures(false);
    FillPanel();
    drawFirstScene(Scene);
    RedrawScreen();
    Marking(0);
    for (Edit *e : {Edit7, Edit8, Edit9, Edit10, Edit11})
        showText(e, QStringLiteral("000"));
    Image16->setPicture(ButtonBitmaps[PausePaused]);
    if (Form2)
        Form2->Recreate();
}

// A file dialog has moved the working directory to the chosen file's folder; the pictures
// and clips are opened relative to StartDir, so every file operation ends there, also a
// failed one (whose own error is the one reported).
void TForm1::returnToStartDir()
{
    setCurrentDir(StartDir);
}

void TForm1::SaveSystem(const QString &path)
{
    try {
        SaveSystemFile(System, path);
    } catch (...) {
        try {
            returnToStartDir();
        } catch (...) {
        }
        throw;
    }
    returnToStartDir();
}

void TForm1::LoadSystem(const QString &path)
{
    // The file is read and checked completely before anything of the live system changes.
    LoadedSystem loaded;
    try {
        loaded = ReadSystemFile(path);
    } catch (...) {
        try {
            returnToStartDir();
        } catch (...) {
        }
        throw;
    }
    returnToStartDir();

    // The new planets are placed aside first, so a failure leaves the old system whole.
    ApplyLoadedSystem(System, loaded);
    Scene.Sprites.release();

    ShowClock();
    if (!System.Paused)
        Image16Click();
    FillPanel();
    composeScene(Scene, System);
    RedrawScreen();
    Marking(System.ActivePlanet);
    if (Form2)
        Form2->RedrawForm();
}
