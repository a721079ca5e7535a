#pragma once

#include "platform/bitmap.h"
#include "platform/widgets/form.h"
#include "platform/widgets/userdialogs.h"
#include <array>

class ImageButton;

// The Disk options window: a small modal dialog with five picture buttons, New, Save, Load,
// Help and Back. Each button acts when the mouse button is released, even off the button.
class TForm3 : public Form
{
    Q_OBJECT
public:
    TForm3();
    ~TForm3() override;

    ImageButton *Image1 = nullptr; // background
    ImageButton *Image2 = nullptr; // New
    ImageButton *Image3 = nullptr; // Save
    ImageButton *Image4 = nullptr; // Load
    ImageButton *Image5 = nullptr; // Help
    ImageButton *Image6 = nullptr; // Back

    // Released (0) and pressed (1) pictures of each button.
    std::array<Bitmap, 2> NewButtonBitmaps, SaveButtonBitmaps, LoadButtonBitmaps, HelpButtonBitmaps,
        BackButtonBitmaps;

    // The buttons' actions, run on mouse-up after the released picture is shown.
    void Image2MouseUp(); // New: a new system after confirmation, then the window closes
    void Image3MouseUp(); // Save: the save dialog, then SaveSystem
    void Image4MouseUp(); // Load: the open dialog, then LoadSystem
    void Image5MouseUp(); // Help: the help and about window, modal
    void Image6MouseUp(); // Back: the window closes

    // What the file dialogs are asked for; their folder is SavedFolder(Form1->StartDir).
    static FileDialogOptions saveDialogOptions();
    static FileDialogOptions openDialogOptions();

protected:
    void FormCreate() override;
    void FormClose() override;

private:
    void connectButton(ImageButton *button, std::array<Bitmap, 2> &pictures,
                       void (TForm3::*action)());

    bool m_mouseAction = false; // a mouse press is under way: its release runs the action
};

extern TForm3 *Form3;
