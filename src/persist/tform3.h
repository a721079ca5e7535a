#pragma once

#include "platform/bitmap.h"
#include "platform/widgets/form.h"
#include <array>

class ImageButton;

// The Disk options window: a small modal dialog with five picture buttons, New, Save, Load,
// Help and Back. Each button acts when the mouse button is released, even off the button.
class TForm3 : public Form {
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
    std::array<Bitmap, 2> NewButtonBitmaps, SaveButtonBitmaps, LoadButtonBitmaps,
        HelpButtonBitmaps, BackButtonBitmaps;

protected:
    void FormCreate() override;
    void FormClose() override;
};

extern TForm3 *Form3;
