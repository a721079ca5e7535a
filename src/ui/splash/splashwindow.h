#pragma once

#include "platform/widgets/form.h"

class ImageButton;
class Panel;

// The splash window (TForm4), shown before the main window: a frameless picture of the logo.
// The first click on the picture turns it into the tutorial picture, the next one closes the
// window.
class SplashWindow : public Form
{
    Q_OBJECT
public:
    SplashWindow();
    ~SplashWindow() override;

    int clicks() const { return m_clicks; } // clicks on the picture so far

protected:
    void FormCreate() override;

private:
    void pictureClicked();

    Panel *m_panel = nullptr;          // Panel1
    ImageButton *m_picture = nullptr;  // Image1
    int m_clicks = 0;
};
