/*
 * Turns rows of data into working picture buttons. add() gives each row an entry of its own and
 * points the control's handlers at press(), release() and click(). Press and release ask the row's
 * reacts function at that moment, so the table stores no locked state that could go stale. The
 * held flags belong to the caller and are written through the row's pointer. The handlers capture
 * the table and the entry, so the table has to exist for as long as its buttons can be pressed.
 */
#include "platform/widgets/buttontable.h"

#include "platform/bitmap.h"
#include "platform/widgets/form.h"
#include "platform/widgets/imagebutton.h"
#include <QShortcut>
#include <cstring>

ButtonTable::ButtonTable(Form &window, ActsOn actsOn) : m_window(window), m_actsOn(actsOn) {}

ImageButton *ButtonTable::add(PictureButton row)
{
    // The handlers below keep this entry's address. Each entry is allocated on its own so that the
    // address stays valid when m_entries grows.
    auto entry = std::make_unique<Entry>();
    entry->row = std::move(row);
    Entry *e = entry.get();
    const QRect &place = e->row.geometry;
    ImageButton *button =
        m_window.place(new ImageButton, place.x(), place.y(), place.width(), place.height());
    button->setObjectName(QString::fromLatin1(e->row.role));
    button->setAccessibleName(e->row.accessibleName);
    button->setToolTip(toolTipOf(e->row));
    // A shortcut clicks the button as the mouse would (an act-on-release button runs its
    // action, as a click without a mouse press does); a held key clicks once.
    for (const QKeySequence &keys : e->row.shortcuts) {
        auto *shortcut = new QShortcut(keys, &m_window);
        shortcut->setAutoRepeat(false);
        QObject::connect(shortcut, &QShortcut::activated, button, [button] {
            // The shortcut belongs to the window, so it can fire while the button itself is hidden
            // or disabled.
            if (button->isVisible() && button->isEnabled())
                button->click();
        });
    }
    if (!e->row.layoutPicture.isEmpty()) {
        const QImage picture = readPicture(e->row.layoutPicture, "PNG");
        // A picture that came out null is not set, so the control stays blank and showWhereBlank()
        // can fill it later.
        if (!picture.isNull())
            button->setPicture(picture);
    }
    // Any mouse button presses and releases a picture button.
    button->onMouseDown = [this, e](Qt::MouseButton) { press(*e); };
    button->onMouseUp = [this, e](Qt::MouseButton) { release(*e); };
    button->onClick = [this, e] { click(*e); };
    e->control = button;
    m_entries.push_back(std::move(entry));
    return button;
}

// A row named "Run" with no tooltip text and the keys Ctrl+R and F5 gives "Run (Ctrl+R, F5)"; a
// row without keys gets no brackets.
QString ButtonTable::toolTipOf(const PictureButton &row)
{
    QString text = row.toolTip.isEmpty() ? row.accessibleName : row.toolTip;
    QStringList keys;
    for (const QKeySequence &k : row.shortcuts)
        keys += k.toString(QKeySequence::NativeText);
    if (!keys.isEmpty())
        text += QStringLiteral(" (%1)").arg(keys.join(QStringLiteral(", ")));
    return text;
}

void ButtonTable::refreshNames()
{
    for (auto &e : m_entries) {
        const QString &locked = e->row.lockedName;
        if (locked.isEmpty())
            continue;
        // The name is compared before it is changed: the row's own name comes back only where the
        // locked name is showing, so a different name set on the control meanwhile survives for a
        // button that reacts.
        const QString current = e->control->accessibleName();
        if (!reacts(*e) && current != locked)
            e->control->setAccessibleName(locked);
        else if (reacts(*e) && current == locked)
            e->control->setAccessibleName(e->row.accessibleName);
    }
}

bool ButtonTable::reacts(const Entry &entry) const
{
    return !entry.row.reacts || entry.row.reacts();
}

void ButtonTable::press(Entry &entry)
{
    if (!reacts(entry))
        return;
    showPicture(entry, entry.row.pressed);
    if (entry.row.held)
        *entry.row.held = true;
    // Tells click() that a release will follow and run the action; without it one mouse click
    // would run the action twice.
    if (m_actsOn == ActsOn::Release)
        m_mouseAction = true;
}

// A release ends a hold even when the button no longer reacts (the hold began while it did);
// the released picture shows only where it reacts, so a locked picture stays.
void ButtonTable::release(Entry &entry)
{
    const bool reacting = reacts(entry);
    // A row without a pressed picture did not change at the press, so whatever picture it shows
    // now is left alone.
    if (reacting && entry.row.pressed)
        showPicture(entry, entry.row.rest);
    // Cleared before the action runs, so the action already sees the hold as ended.
    if (entry.row.held)
        *entry.row.held = false;
    if (m_actsOn == ActsOn::Release && reacting) {
        // Reset before the action, so that an action that throws cannot leave it set and make
        // click() ignore later keyboard clicks.
        m_mouseAction = false;
        if (entry.row.action)
            entry.row.action();
    }
}

void ButtonTable::click(Entry &entry)
{
    if (!entry.row.action)
        return;
    // A mouse click of an act-on-release button is left to its release, which follows it.
    if (m_actsOn == ActsOn::Release && m_mouseAction)
        return;
    entry.row.action();
}

void ButtonTable::showPicture(Entry &entry, const Bitmap *picture)
{
    if (picture)
        entry.control->setPicture(*picture);
}

// Roles are compared by their text, not their address, and the first match wins. An unknown role
// ends the program through qFatal(), so callers get a valid reference and need no null check.
ButtonTable::Entry &ButtonTable::entry(const char *role)
{
    for (auto &e : m_entries)
        if (std::strcmp(e->row.role, role) == 0)
            return *e;
    qFatal("ButtonTable: no button %s", role);
}

const ButtonTable::Entry &ButtonTable::entry(const char *role) const
{
    return const_cast<ButtonTable *>(this)->entry(role);
}

ImageButton *ButtonTable::control(const char *role) const
{
    return entry(role).control;
}

const PictureButton &ButtonTable::row(const char *role) const
{
    return entry(role).row;
}

namespace
{
const Bitmap *pictureOf(const PictureButton &row, ButtonTable::Picture picture)
{
    switch (picture) {
    case ButtonTable::Picture::Rest:
        return row.rest;
    case ButtonTable::Picture::Pressed:
        return row.pressed;
    case ButtonTable::Picture::Locked:
        return row.locked;
    }
    // A value outside the enumeration yields null, which showPicture() takes as "leave the picture
    // as it is".
    return nullptr;
}
} // namespace

void ButtonTable::show(const char *role, Picture picture)
{
    Entry &e = entry(role);
    showPicture(e, pictureOf(e.row, picture));
}

void ButtonTable::showGroup(int group, Picture picture)
{
    // Group 0 is the default, so asking for it reaches every row that names no group.
    for (auto &e : m_entries)
        if (e->row.group == group)
            showPicture(*e, pictureOf(e->row, picture));
}

void ButtonTable::showWhereBlank(Picture picture)
{
    for (auto &e : m_entries)
        if (e->control->picture().isNull())
            showPicture(*e, pictureOf(e->row, picture));
}

void ButtonTable::releaseHeld()
{
    for (auto &e : m_entries) {
        if (e->row.held && *e->row.held) {
            *e->row.held = false;
            // As a release does: a button locked meanwhile keeps its locked picture.
            if (reacts(*e))
                showPicture(*e, e->row.rest);
        }
    }
    // The release that would reset this may not arrive, and click() would then go on ignoring
    // clicks made without the mouse.
    m_mouseAction = false;
}

bool ButtonTable::anyHeld() const
{
    for (const auto &e : m_entries)
        if (e->row.held && *e->row.held)
            return true;
    return false;
}
