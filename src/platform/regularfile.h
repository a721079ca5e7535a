#pragma once

#include <QByteArray>
#include <QString>

// Reading a whole file that may come from anywhere without letting it hang or flood the
// program. A named pipe would block a plain open() until a writer comes, a device such as
// /dev/zero never ends, a folder is no file: the path is looked at first, opened without
// waiting, and only a regular file no larger than maxBytes is read. Throws InOutError:
//   "<path> is not a file"                        a folder, pipe, device or socket
//   "<path> is too large to read (N bytes; at most M)"
//   the errno message of ioErrorMessage()         it cannot be opened or read
// A path beginning with ':' names a Qt resource, which lives in memory.
QByteArray readRegularFile(const QString &path, qint64 maxBytes);

// The two refusals above, for callers that check a path themselves.
QString notAFileMessage(const QString &path);
QString tooLargeMessage(const QString &path, qint64 size, qint64 maxBytes);
