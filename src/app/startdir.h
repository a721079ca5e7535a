#pragma once

#include <QString>

// The start directory holds the program's Images and Movie folders. A program started from
// elsewhere (a desktop menu, another folder of a shell) moves to the folder of its executable,
// where the build lays these folders out, or, for an installed program, to its data folder
// ../share/orbivex2 beside the executable's bin folder.

// Whether the folder holds an "Images" folder, the name compared without regard to case.
bool HasImagesFolder(const QString &folder);

// The folder the program runs in: the working directory when it holds an Images folder,
// else the program's folder when that does, else the installed data folder when that does,
// else the program's folder (where a missing picture is then reported by name).
QString StartDirFor(const QString &workingDir, const QString &programDir);

// Makes StartDirFor the working directory. Needs the QCoreApplication (for the program's
// folder).
void EnterStartDir();
