/*
 * Drives the disk dialog from one constant table of five buttons. The constructor turns each table
 * row into a PictureButton for m_buttons, and FormCreate loads that row's two bitmaps into
 * m_pictures at the same index. The button rows hold pointers to those bitmaps rather than copies,
 * so they can be set up while the bitmaps are still empty. New, Save and Load ask through
 * UserDialogs first and call the PlanetSystem only when the user has agreed or named a file.
 */
#include "ui/diskoptions/diskoptionswindow.h"

#include "persist/savedfolder.h"
#include "platform/widgets/imagebutton.h"
#include "ui/planetsystem.h"
#include <cstring>

using namespace DiskButton;

namespace
{

// The buttons in their order, with the names of their pictures.
struct Button {
    const char *role;
    QRect place;
    const char *accessibleName; // translated where it is shown
    const char *layout;  // the picture stored with the window
    const char *picture; // Images/B-<picture>-1.bmp released, -2 pressed
    const char *toolTip;
    // The keys: the initial letter, the desktop's standard key, and one more (or none).
    Qt::Key letter;
    // QKeySequence::UnknownKey stands for no standard key, Qt::Key_unknown below for no further
    // key; the constructor leaves both out.
    QKeySequence::StandardKey standard;
    Qt::Key other;
};
// The position of a row is its identity: m_pictures and the constructor's list of actions use the
// same index, so adding or moving a row means changing those as well. QT_TRANSLATE_NOOP only marks
// a text for translation; the lookup is the constructor's tr() call.
constexpr std::array<Button, 5> Buttons = {{
    {New, {44, 63, 135, 25}, QT_TRANSLATE_NOOP("DiskOptionsWindow", "New system"),
     "diskoptions-new.png", "New",
     QT_TRANSLATE_NOOP("DiskOptionsWindow", "A new, empty system (asks first)"), Qt::Key_N,
     QKeySequence::New, Qt::Key_unknown},
    {Save, {44, 97, 135, 25}, QT_TRANSLATE_NOOP("DiskOptionsWindow", "Save system"),
     "diskoptions-save.png", "Save",
     QT_TRANSLATE_NOOP("DiskOptionsWindow", "Save the system to a file"), Qt::Key_S,
     QKeySequence::Save, Qt::Key_unknown},
    {Load, {44, 132, 135, 25}, QT_TRANSLATE_NOOP("DiskOptionsWindow", "Load system"),
     "diskoptions-load.png", "Load",
     QT_TRANSLATE_NOOP("DiskOptionsWindow", "Load a system from a file"), Qt::Key_L,
     QKeySequence::Open, Qt::Key_unknown},
    {Help, {44, 168, 135, 25}, QT_TRANSLATE_NOOP("DiskOptionsWindow", "Help"),
     "diskoptions-help.png", "Help",
     QT_TRANSLATE_NOOP("DiskOptionsWindow",
                       "Help, notes on the program and the solar system's planets"),
     Qt::Key_H, QKeySequence::HelpContents, Qt::Key_unknown},
    {Back, {91, 244, 45, 45}, QT_TRANSLATE_NOOP("DiskOptionsWindow", "Back"),
     "diskoptions-back.png", "Back",
     QT_TRANSLATE_NOOP("DiskOptionsWindow", "Back to the main window"), Qt::Key_B,
     QKeySequence::UnknownKey, Qt::Key_Escape},
}};

} // namespace

DiskOptionsWindow::DiskOptionsWindow(PlanetSystem &system)
    : m_system(system), m_buttons(*this, ButtonTable::ActsOn::Release)
{
    setCaption(tr("Disk options"));
    setClientSize(219, 291);
    setFrameStyle(FrameStyle::Dialog);
    centreOnScreen();
    setColor(Green);

    // Placed before the buttons, because Qt stacks later siblings above earlier ones and this
    // picture covers the whole client area.
    m_background = place(new ImageButton, 0, 0, 219, 291);
    m_background->setObjectName(QStringLiteral("background"));
    m_background->setPicture(readPicture(QStringLiteral(":/pictures/diskoptions-background.png"), "PNG"));
    m_background->setAccessibleName(tr("Disk options"));
    m_background->setFill(true);

    // In the order of Buttons: actions[i] belongs to Buttons[i].
    const std::array<std::function<void()>, 5> actions = {
        [this] { newSystem(); }, [this] { save(); }, [this] { load(); }, [this] { help(); },
        [this] { back(); }};
    for (std::size_t i = 0; i < Buttons.size(); ++i) {
        PictureButton row;
        row.role = Buttons[i].role;
        row.geometry = Buttons[i].place;
        row.accessibleName = tr(Buttons[i].accessibleName);
        row.layoutPicture = QStringLiteral(":/pictures/") + QString::fromLatin1(Buttons[i].layout);
        // The elements of m_pictures are members and never move, so these addresses hold for the
        // window's whole life.
        row.rest = &m_pictures[i].rest;
        row.pressed = &m_pictures[i].pressed;
        row.action = actions[i];
        row.toolTip = tr(Buttons[i].toolTip);
        row.shortcuts += QKeySequence(Buttons[i].letter);
        // New ends up with N and the standard New sequence, while Back, which has no standard key,
        // gets B and Escape.
        if (Buttons[i].standard != QKeySequence::UnknownKey)
            row.shortcuts += QKeySequence(Buttons[i].standard);
        if (Buttons[i].other != Qt::Key_unknown)
            row.shortcuts += QKeySequence(Buttons[i].other);
        m_buttons.add(row);
    }
}

DiskOptionsWindow::~DiskOptionsWindow() = default;

void DiskOptionsWindow::FormCreate()
{
    for (std::size_t i = 0; i < Buttons.size(); ++i) {
        const QString name = QString::fromLatin1(Buttons[i].picture);
        // "New" gives Images/B-New-1.bmp for the released picture and Images/B-New-2.bmp for the
        // pressed one.
        m_pictures[i].rest.loadFromFile(QStringLiteral("Images/B-%1-1.bmp").arg(name));
        m_pictures[i].pressed.loadFromFile(QStringLiteral("Images/B-%1-2.bmp").arg(name));
    }
}

const DiskOptionsWindow::ButtonPictures &DiskOptionsWindow::pictures(const char *role) const
{
    // The roles are compared as text, so a caller may pass an equal string that is not the
    // DiskButton constant itself.
    for (std::size_t i = 0; i < Buttons.size(); ++i)
        if (std::strcmp(Buttons[i].role, role) == 0)
            return m_pictures[i];
    // qFatal ends the program, so an unknown role never reaches the end of the function without a
    // value.
    qFatal("DiskOptionsWindow: no button %s", role);
}

FileDialogOptions DiskOptionsWindow::saveDialogOptions() const
{
    FileDialogOptions options;
    options.defaultExtension = QStringLiteral("orv");
    // Spelled differently from the filter in openDialogOptions, so tr() treats the two as separate
    // texts and each needs its own translation.
    options.filter = tr("Планетарные системы (Orbivex - 2)|*.orv");
    options.initialDir = SavedFolder(m_system.startDir());
    options.hideReadOnly = true;
    options.pathMustExist = true;
    return options;
}

FileDialogOptions DiskOptionsWindow::openDialogOptions() const
{
    FileDialogOptions options;
    options.defaultExtension = QStringLiteral("orv");
    options.filter = tr("Планетарные системы (Orbivex-2)|*.orv");
    options.initialDir = SavedFolder(m_system.startDir());
    options.hideReadOnly = true;
    options.pathMustExist = false;
    return options;
}

void DiskOptionsWindow::newSystem()
{
    // A refusal leaves both the system and the window as they were.
    if (UserDialogs::instance().confirm(tr("Do you really want to create new planet system?"))) {
        m_system.restart();
        close();
    }
}

void DiskOptionsWindow::save()
{
    // Without a chosen path nothing is saved. The window stays open either way, unlike after
    // newSystem.
    if (const auto path = UserDialogs::instance().saveFileName(saveDialogOptions()))
        m_system.save(*path);
}

void DiskOptionsWindow::load()
{
    if (const auto path = UserDialogs::instance().openFileName(openDialogOptions()))
        m_system.load(*path);
}

void DiskOptionsWindow::help()
{
    // m_help is a QPointer and turns null when its window is destroyed, so a builder that is set
    // is then called again.
    if (!m_help && m_buildHelp)
        m_help = m_buildHelp();
    if (m_help)
        m_help->showModal();
}

void DiskOptionsWindow::back()
{
    close();
}
