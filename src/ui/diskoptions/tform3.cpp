/*
 * Builds the disk dialog from six ImageButtons and routes the five active ones through
 * connectButton, which swaps their pictures and calls the matching member function. The buttons
 * start with pictures from the program's resources; the bitmaps that FormCreate loads appear from
 * the first press on. New, Save and Load work on the global Form1 and Help opens the global Form5,
 * so these pointers must be set before the buttons are used.
 */
#include "ui/diskoptions/tform3.h"
#include "ui/help/tform5.h"
#include "persist/savedfolder.h"
#include "platform/bitmap.h"
#include "platform/widgets/imagebutton.h"
#include "ui/main/tform1.h"

// The constructor leaves this alone, so whoever creates the window has to set it; the destructor
// clears it.
TForm3 *Form3 = nullptr;

namespace
{

ImageButton *pictureButton(const QString &resource, const QString &accessibleName)
{
    auto *button = new ImageButton;
    button->setPicture(readPicture(resource, "PNG"));
    button->setAccessibleName(accessibleName);
    return button;
}

} // namespace

TForm3::TForm3()
{
    setCaption(QStringLiteral("Disk options"));
    setClientSize(219, 291);
    setFrameStyle(FrameStyle::Dialog);
    centreOnScreen();
    setColor(Green);

    // Comes first because Qt stacks later siblings on top, and a full-size picture placed last
    // would cover the buttons.
    Image1 = place(pictureButton(QStringLiteral(":/pictures/diskoptions-background.png"),
                                 QStringLiteral("Disk options")),
                   0, 0, 219, 291);
    Image1->setFill(true);
    Image2 = place(pictureButton(QStringLiteral(":/pictures/diskoptions-new.png"),
                                 QStringLiteral("New system")),
                   44, 63, 135, 25);
    Image3 = place(pictureButton(QStringLiteral(":/pictures/diskoptions-save.png"),
                                 QStringLiteral("Save system")),
                   44, 97, 135, 25);
    Image4 = place(pictureButton(QStringLiteral(":/pictures/diskoptions-load.png"),
                                 QStringLiteral("Load system")),
                   44, 132, 135, 25);
    Image5 = place(
        pictureButton(QStringLiteral(":/pictures/diskoptions-help.png"), QStringLiteral("Help")),
        44, 168, 135, 25);
    Image6 = place(
        pictureButton(QStringLiteral(":/pictures/diskoptions-back.png"), QStringLiteral("Back")),
        91, 244, 45, 45);

    // The bitmap arrays are passed by reference, so it does not matter that FormCreate has yet to
    // fill them.
    connectButton(Image2, NewButtonBitmaps, &TForm3::Image2MouseUp);
    connectButton(Image3, SaveButtonBitmaps, &TForm3::Image3MouseUp);
    connectButton(Image4, LoadButtonBitmaps, &TForm3::Image4MouseUp);
    connectButton(Image5, HelpButtonBitmaps, &TForm3::Image5MouseUp);
    connectButton(Image6, BackButtonBitmaps, &TForm3::Image6MouseUp);
}

TForm3::~TForm3()
{
    // Destroying another instance must not clear a pointer that refers to a window still alive.
    if (Form3 == this)
        Form3 = nullptr;
}

void TForm3::connectButton(ImageButton *button, std::array<Bitmap, 2> &pictures,
                           void (TForm3::*action)())
{
    // Capturing the parameter by reference binds to the member array it refers to, so the handlers
    // can use it after this method has returned. The array and the button have to live as long as
    // the handlers do.
    button->onMouseDown = [this, button, &pictures](Qt::MouseButton) {
        m_mouseAction = true;
        button->setPicture(pictures[1]);
    };
    button->onMouseUp = [this, button, &pictures, action](Qt::MouseButton) {
        // Cleared before the action runs: all five buttons share this flag, and while it is set
        // onClick ignores keyboard presses.
        m_mouseAction = false;
        // The released picture goes back first, since an action may open a dialog or close the
        // window and the button would otherwise look pressed meanwhile.
        button->setPicture(pictures[0]);
        (this->*action)();
    };
    // A press through the keyboard or a screen reader has no mouse-up: it acts on the click.
    // A mouse click is left to its mouse-up, which follows it.
    button->onClick = [this, action] {
        if (!m_mouseAction)
            (this->*action)();
    };
}

void TForm3::FormCreate()
{
    // The pairs hold pointers, so the loop fills the window's own arrays and not copies. File
    // number 1 goes to index 0 (released), number 2 to index 1 (pressed).
    const std::array<std::pair<std::array<Bitmap, 2> *, QString>, 5> files = {{
        {&NewButtonBitmaps, QStringLiteral("New")},
        {&SaveButtonBitmaps, QStringLiteral("Save")},
        {&LoadButtonBitmaps, QStringLiteral("Load")},
        {&HelpButtonBitmaps, QStringLiteral("Help")},
        {&BackButtonBitmaps, QStringLiteral("Back")},
    }};
    for (const auto &[pictures, name] : files) {
        (*pictures)[0].loadFromFile(QStringLiteral("Images/B-%1-1.bmp").arg(name));
        (*pictures)[1].loadFromFile(QStringLiteral("Images/B-%1-2.bmp").arg(name));
    }
}

void TForm3::FormClose()
{
    // With either pointer null, closing changes no picture.
    if (Form1 && Form1->Image17)
        Form1->Image17->setPicture(Form1->ButtonBitmaps[9]);
}

FileDialogOptions TForm3::saveDialogOptions()
{
    FileDialogOptions options;
    options.defaultExtension = QStringLiteral("orv");
    options.filter = QStringLiteral("Планетарные системы (Orbivex - 2)|*.orv");
    // Form1 is read without a test, so the main form must exist before this is called, static
    // though it is.
    options.initialDir = SavedFolder(Form1->StartDir);
    options.hideReadOnly = true;
    options.pathMustExist = true;
    return options;
}

FileDialogOptions TForm3::openDialogOptions()
{
    FileDialogOptions options;
    options.defaultExtension = QStringLiteral("orv");
    options.filter = QStringLiteral("Планетарные системы (Orbivex-2)|*.orv");
    options.initialDir = SavedFolder(Form1->StartDir);
    options.hideReadOnly = true;
    options.pathMustExist = false;
    return options;
}

void TForm3::Image2MouseUp()
{
    // Only a confirmed question replaces the system and closes the window.
    if (UserDialogs::instance().confirm(
            QStringLiteral("Do you really want to create new planet system?"))) {
        Form1->Restart();
        close();
    }
}

void TForm3::Image3MouseUp()
{
    // No path means nothing is saved, and the window stays open in both cases.
    if (const auto path = UserDialogs::instance().saveFileName(saveDialogOptions()))
        Form1->SaveSystem(*path);
}

void TForm3::Image4MouseUp()
{
    if (const auto path = UserDialogs::instance().openFileName(openDialogOptions()))
        Form1->LoadSystem(*path);
}

void TForm3::Image5MouseUp()
{
    Form5->showModal();
}

void TForm3::Image6MouseUp()
{
    close();
}
