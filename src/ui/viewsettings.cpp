/*
 * Stores the four view choices as separate keys and reads them back, with read and write sharing
 * the key constants so that they cannot drift apart.
 */
#include "ui/viewsettings.h"

#include <QSettings>

namespace
{

const QString OrbitPathsKey = QStringLiteral("view/orbitPaths");
const QString NameLabelsKey = QStringLiteral("view/nameLabels");
const QString BrightMarkerKey = QStringLiteral("view/brightMarker");
const QString FitWindowKey = QStringLiteral("view/fitWindow");

bool readChoice(const QSettings &settings, const QString &key, bool fallback)
{
    const QVariant value = settings.value(key);
    if (!value.isValid())
        return fallback;
    // Compared as text, because a settings file may hand back a string instead of a bool. " TRUE "
    // and "1" give true, while "yes" gives the fallback.
    const QString text = value.toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("false") || text == QLatin1String("0"))
        return false;
    return fallback;
}

} // namespace

ViewSettings ViewSettings::read(const QSettings &settings)
{
    // A default-built object supplies each fallback, so the defaults live only in the type.
    ViewSettings s;
    s.view.orbitPaths = readChoice(settings, OrbitPathsKey, s.view.orbitPaths);
    s.view.nameLabels = readChoice(settings, NameLabelsKey, s.view.nameLabels);
    s.view.brightMarker = readChoice(settings, BrightMarkerKey, s.view.brightMarker);
    s.fitWindow = readChoice(settings, FitWindowKey, s.fitWindow);
    return s;
}

void ViewSettings::write(QSettings &settings) const
{
    settings.setValue(OrbitPathsKey, view.orbitPaths);
    settings.setValue(NameLabelsKey, view.nameLabels);
    settings.setValue(BrightMarkerKey, view.brightMarker);
    settings.setValue(FitWindowKey, fitWindow);
}
