#pragma once

#include <QString>

// The folder the file dialogs of the Disk options window open in: the "Saved" folder in the
// start directory, beside the program, when it exists and can be written to; otherwise the
// user's own Saved folder (an installed program's folder is usually not writable).
QString SavedFolder(const QString &startDir);

// The "Saved" folder in the user's data directory. It is made on first use and then receives
// copies of the example systems (*.orv) in `examples`, the start directory's Saved folder.
QString UserSavedFolder(const QString &examples);
