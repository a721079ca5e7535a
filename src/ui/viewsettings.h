#pragma once

#include "render/viewlayers.h"

class QSettings;

// The view's choices the user makes from the scene's context menu, remembered between runs:
// the scene's optional layers, and whether the windows draw their content at the largest
// scale that fits them (on unless turned off; at the windows' own size the scale is 1).
struct ViewSettings {
    ViewOptions view;
    bool fitWindow = true;

    bool operator==(const ViewSettings &) const = default;

    // The window as laid out: 1:1, every option off.
    static ViewSettings laidOut()
    {
        ViewSettings s;
        s.fitWindow = false;
        return s;
    }

    // The choices stored in `settings`; a choice never stored, or stored as anything but a
    // truth value, keeps its default.
    static ViewSettings read(const QSettings &settings);
    void write(QSettings &settings) const;
};
