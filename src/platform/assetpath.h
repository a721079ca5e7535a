#pragma once

#include <QString>

// The program names its pictures and clips the Windows way ("Images\Earth.Bmp",
// "Images/Vdispl.bmp"). These resolve such a name relative to the current directory,
// with either separator and matching each component without regard to case.

// The path of the existing file the name stands for, or the name with '/' separators
// when no such file exists (so opening it fails with a useful name).
QString resolveAssetPath(const QString &name);

QString currentDir();
// Changes the current directory; throws InOutError when it cannot.
void setCurrentDir(const QString &dir);
