#pragma once

#include <QString>

// The folder the file dialogs of the Disk options window open in: the "Saved" folder in the
// start directory, beside the program, when it exists and can be written to; otherwise the
// "Saved" folder in the user's data directory, made when it does not exist yet (an installed
// program's folder is usually not writable).
QString SavedFolder(const QString &startDir);
