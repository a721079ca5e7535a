#pragma once

#include <QString>

// The info panel's tables: the clip it plays for each body and the order in which the
// planet-type button steps through the five types.
namespace PanelTables
{

inline const QString SunClip = QStringLiteral("Movie\\Sun.avi");

// The clip of a planet type, or an empty text for a name that is none of the five.
QString clipForType(const QString &planetType);

// The type the type button turns a planet of this type into (Земля, Марс, Меркурий, Плутон,
// Сатурн, then Земля again), or an empty text for a name that is none of the five.
QString nextType(const QString &planetType);

} // namespace PanelTables
