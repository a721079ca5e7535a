#pragma once

#include "platform/widgets/form.h"

class ImageButton;
class Panel;

// The splash window shown before the main window: a frameless picture of the logo. The first
// click on the picture turns it into the tutorial picture, the next one closes the window.
class TForm4 : public Form
{
    Q_OBJECT
public:
    TForm4();
    ~TForm4() override;

    Panel *Panel1 = nullptr;
    ImageButton *Image1 = nullptr;

    int ClickCount = 0; // clicks on the picture so far

    void Image1Click();

protected:
    void FormCreate() override;
};

extern TForm4 *Form4;
