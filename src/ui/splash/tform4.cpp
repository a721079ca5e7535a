/*
 * Shows the logo, then the tutorial picture, then closes, with ClickCount deciding which step a
 * click takes. FormCreate must run first, as it loads the logo and zeroes the count.
 */
#include "ui/splash/tform4.h"
#include "platform/bitmap.h"
#include "platform/widgets/imagebutton.h"
#include "platform/widgets/panel.h"

TForm4 *Form4 = nullptr;

TForm4::TForm4()
{
    setCaption(QStringLiteral("Form4"));
    setClientSize(335, 257);
    setFrameStyle(FrameStyle::None);
    setStayOnTop(true);
    centreOnScreen();

    Panel1 = place(new Panel, 3, 4, 330, 249);
    Image1 = new ImageButton(Panel1);
    Image1->setGeometry(5, 5, 320, 240);
    Image1->setAccessibleName(QStringLiteral("Splash picture: click to go on"));
    Image1->onClick = [this] { Image1Click(); };
}

TForm4::~TForm4()
{
    // Only the window that Form4 points to clears it.
    if (Form4 == this)
        Form4 = nullptr;
}

void TForm4::FormCreate()
{
    ClickCount = 0;
    Bitmap logo;
    logo.loadFromFile(QStringLiteral("Images\\LOgo.bmp"));
    Image1->setPicture(logo);
}

void TForm4::Image1Click()
{
    // Raised before loading, so a failed tutorial load still lets the next click close the window.
    ++ClickCount;
    if (ClickCount == 1) {
        // Loaded aside first: a tutorial picture that fails to load leaves the logo shown.
        Bitmap tutorial;
        tutorial.loadFromFile(QStringLiteral("Images\\Tutorial.bmp"));
        Image1->setPicture(tutorial);
    } else {
        close();
    }
}
