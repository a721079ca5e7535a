#pragma once

#include <QString>

// The start directory holds the program's Images and Movie folders. A program started from
// elsewhere (a desktop menu, another folder of a shell) moves to the folder of its executable,
// where the build and the installation lay these folders out.

// Whether the folder holds an "Images" folder, the name compared without regard to case.
bool HasImagesFolder(const QString &folder);

// Makes the program's folder the working directory unless the working directory already
// holds an Images folder. Needs the QCoreApplication (for the program's folder).
void EnterStartDir();
