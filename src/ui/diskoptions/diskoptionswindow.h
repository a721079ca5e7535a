#pragma once

#include "platform/bitmap.h"
#include "platform/widgets/buttontable.h"
#include "platform/widgets/form.h"
#include "platform/widgets/userdialogs.h"
#include <QPointer>
#include <array>
#include <functional>

class ImageButton;
class PlanetSystem;

// The Disk options window's buttons by role: their object names, and the rows of its table.
namespace DiskButton
{
inline constexpr const char *New = "new";
inline constexpr const char *Save = "save";
inline constexpr const char *Load = "load";
inline constexpr const char *Help = "help";
inline constexpr const char *Back = "back";
} // namespace DiskButton

// The Disk options window (TForm3): a small modal dialog with five picture buttons, New, Save,
// Load, Help and Back. Each button acts when the mouse button is released, even off the
// button, with its released picture shown again first.
class DiskOptionsWindow : public Form
{
    Q_OBJECT
public:
    // A button's released and pressed pictures.
    struct ButtonPictures {
        Bitmap rest, pressed;
    };

    explicit DiskOptionsWindow(PlanetSystem &system);
    ~DiskOptionsWindow() override;

    // The help window the Help button opens (modal); without one the button does nothing.
    void setHelpWindow(Form *window)
    {
        m_help = window;
        m_buildHelp = nullptr;
    }
    // Or how to build it: called when the help is first opened (and again only should it
    // have given no window); the window it gives is kept for every later opening. Most runs never open the help, so its texts, fonts and
    // pictures are not made at start.
    void setHelpWindowBuilder(std::function<Form *()> build)
    {
        m_help = nullptr;
        m_buildHelp = std::move(build);
    }

    // What the file dialogs are asked for; they open in SavedFolder(the start folder).
    FileDialogOptions saveDialogOptions() const;
    FileDialogOptions openDialogOptions() const;

    const ButtonPictures &pictures(const char *role) const;

protected:
    void FormCreate() override;

private:
    // The buttons' actions.
    void newSystem(); // after the question, a new system; the window closes
    void save();      // the save dialog, then the system saved
    void load();      // the open dialog, then the system loaded
    void help();
    void back();

    PlanetSystem &m_system;
    ButtonTable m_buttons;
    std::array<ButtonPictures, 5> m_pictures; // in the buttons' order
    QPointer<Form> m_help;
    std::function<Form *()> m_buildHelp;
    ImageButton *m_background = nullptr; // Image1
};
