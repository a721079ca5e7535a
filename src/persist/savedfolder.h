#pragma once

#include <QString>

// The folder the file dialogs of the Disk options window open in: the "Saved" folder in the
// start directory, beside the program, when it exists and can be written to; otherwise the
// "Saved" folder in the user's data directory (an installed program's folder is usually not
// writable). That folder is made on first use and receives copies of the example systems
// (*.orv) of the start directory's Saved folder.
QString SavedFolder(const QString &startDir);
