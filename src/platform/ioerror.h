#pragma once

#include <QString>

// The one table of messages for failed file and folder operations, by errno value. The causes
// a user meets every day keep their short names ("File not found", "Invalid filename",
// "Too many open files", "File access denied", "Disk full"); every other cause is said in the
// system's own English words ("Too many levels of symbolic links"), never as a bare number.
QString ioErrorMessage(int errorNumber);

// Throws InOutError with ioErrorMessage(errorNumber).
[[noreturn]] void throwIoError(int errorNumber);
