#pragma once

#include <QKeySequence>
#include <QList>
#include <QRect>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class Bitmap;
class Form;
class ImageButton;

// A window's picture buttons, each one row of a table: the control, its pictures, whether it
// reacts now, and what it does. The table makes the controls and answers their press,
// release and click; the button keeps the mouse from press to release (ImageButton), so the
// release always comes back to its row. A window has one table and no handler per button.
struct PictureButton {
    // The control: its object name (its role: "massUp"), its place, what a screen reader
    // calls it, and the picture it shows before the window has loaded its own.
    const char *role = "";
    QRect geometry;
    QString accessibleName;
    QString layoutPicture; // a picture stored with the window (":/pictures/..."), or none

    // The pictures: released, held down, and locked (shown while the button cannot react).
    const Bitmap *rest = nullptr;
    const Bitmap *pressed = nullptr;
    const Bitmap *locked = nullptr;

    // Whether the button reacts now; always, when empty. A press that does not react shows
    // nothing and changes nothing.
    std::function<bool()> reacts;
    // What a screen reader calls it while it does not react ("Mass up (locked)"); without
    // one, its name stays.
    QString lockedName;
    // A hold-to-change button: set from the press to the release; a timer steps the value.
    bool *held = nullptr;
    // What the button does: on the click of a button that acts on click, on the release of
    // one that acts on release (ButtonTable::ActsOn).
    std::function<void()> action;
    // Buttons of one group change their pictures together (showGroup).
    int group = 0;

    // For keyboard use: the keys that click the button while its window is active (none, one
    // or several), and what its tooltip says it does; the tooltip adds the keys
    // ("Run or pause the model (Ctrl+R)"). Without a text the tooltip is the accessible name.
    QList<QKeySequence> shortcuts;
    QString toolTip;
};

class ButtonTable
{
public:
    enum class ActsOn {
        Click,  // the action runs on the click (the left button released over the control)
        Release // the action runs on the release of any mouse button, even off the control;
                // a click without a mouse press (keyboard, screen reader) runs it as well
    };
    enum class Picture { Rest, Pressed, Locked };

    ButtonTable(Form &window, ActsOn actsOn);
    ButtonTable(const ButtonTable &) = delete;
    ButtonTable &operator=(const ButtonTable &) = delete;

    // Makes the row's control on the window, at its place, with its name and layout picture.
    ImageButton *add(PictureButton row);

    ImageButton *control(const char *role) const;
    const PictureButton &row(const char *role) const;

    // Shows one of a button's pictures (nothing when the row has none of that kind).
    void show(const char *role, Picture picture);
    // Shows that picture on every button of the group.
    void showGroup(int group, Picture picture);
    // Buttons whose layout picture is missing show the row's picture of that kind instead.
    void showWhereBlank(Picture picture);

    // Gives every button that does not react now its locked name ("Mass up (locked)"), so a
    // screen reader hears what the locked pictures show, and the others their own names. Call
    // it when what the buttons react to changes.
    void refreshNames();

    // The tooltip of a row: its text (or accessible name) with its keys in brackets.
    static QString toolTipOf(const PictureButton &row);

    // Ends every hold: each held flag that is set is cleared and its button shows its
    // released picture. After a failure while a button was held (the release of the mouse
    // may then go to the error box) nothing is left held.
    void releaseHeld();
    bool anyHeld() const;

private:
    struct Entry {
        PictureButton row;
        ImageButton *control = nullptr;
    };
    bool reacts(const Entry &entry) const;
    void press(Entry &entry);
    void release(Entry &entry);
    void click(Entry &entry);
    void showPicture(Entry &entry, const Bitmap *picture);
    Entry &entry(const char *role);
    const Entry &entry(const char *role) const;

    Form &m_window;
    ActsOn m_actsOn;
    std::vector<std::unique_ptr<Entry>> m_entries;
    bool m_mouseAction = false; // a mouse press of an act-on-release button is under way
};
