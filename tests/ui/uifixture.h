#pragma once

// Reaching a window's controls in tests: every control carries its role as its object name
// (the name a screen reader's tree and UI automation show as well).

#include <QObject>
#include <QString>
#include <QtGlobal>

namespace fixtures
{

template<class Control> Control *child(const QObject &window, const char *role)
{
    auto *control = window.findChild<Control *>(QString::fromLatin1(role));
    if (!control)
        qFatal("%s has no control %s", window.metaObject()->className(), role);
    return control;
}

} // namespace fixtures
