/*
 * Steps from logo to tutorial picture to closing by counting clicks on one picture control.
 * FormCreate resets the count and loads the logo; the mouse and the shortcut keys both end in
 * pictureClicked, so they share that count.
 */
#include "ui/splash/splashwindow.h"
#include "platform/bitmap.h"
#include "platform/widgets/imagebutton.h"
#include "platform/widgets/panel.h"
#include <QShortcut>

SplashWindow::SplashWindow()
{
    setCaption(QStringLiteral("Form4"));
    setClientSize(335, 257);
    setFrameStyle(FrameStyle::None);
    setStayOnTop(true);
    centreOnScreen();

    m_panel = place(new Panel, 3, 4, 330, 249);
    m_panel->setObjectName(QStringLiteral("panel"));
    m_picture = new ImageButton(m_panel);
    m_picture->setObjectName(QStringLiteral("picture"));
    m_picture->setGeometry(5, 5, 320, 240);
    m_picture->setAccessibleName(tr("Splash picture: click to go on"));
    m_picture->onClick = [this] { pictureClicked(); };
    m_picture->setToolTip(tr("Click, or press Space, Return or Escape, to go on"));
    // Each of these keys is a click on the picture.
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        auto *shortcut = new QShortcut(QKeySequence(key), this);
        // Without this, a key held down would repeat, run past the tutorial picture and close the
        // window at once.
        shortcut->setAutoRepeat(false);
        connect(shortcut, &QShortcut::activated, m_picture, &ImageButton::click);
    }
}

SplashWindow::~SplashWindow() = default;

void SplashWindow::FormCreate()
{
    m_clicks = 0;
    Bitmap logo;
    logo.loadFromFile(QStringLiteral("Images\\LOgo.bmp"));
    m_picture->setPicture(logo);
}

void SplashWindow::pictureClicked()
{
    // Counted before the load, so if the tutorial picture fails, the next click closes the window.
    ++m_clicks;
    if (m_clicks == 1) {
        // Loaded aside first: a tutorial picture that fails to load leaves the logo shown.
        Bitmap tutorial;
        tutorial.loadFromFile(QStringLiteral("Images\\Tutorial.bmp"));
        m_picture->setPicture(tutorial);
    } else {
        close();
    }
}
