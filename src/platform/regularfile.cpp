/*
 * Turns a path into the file's bytes or throws. Resource paths branch off to Qt at once; others
 * pass a check by name, an open, the same check on the descriptor, then a read in chunks. The size
 * limit is tested both before and during that read, since the reported size can be outdated by
 * then.
 */
#include "platform/regularfile.h"

#include "platform/exceptions.h"
#include "platform/ioerror.h"
#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

QByteArray readResource(const QString &path, qint64 maxBytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throwIoError(ENOENT);
    if (file.size() > maxBytes)
        throw InOutError(tooLargeMessage(path, file.size(), maxBytes));
    return file.readAll();
}

// Closes the descriptor on every way out.
struct Descriptor {
    // -1 means nothing is open, so a failed open leaves nothing to close.
    int fd = -1;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

QString notAFileMessage(const QString &path)
{
    return QCoreApplication::translate("Files", "%1 is not a file").arg(path);
}

QString tooLargeMessage(const QString &path, qint64 size, qint64 maxBytes)
{
    return QCoreApplication::translate("Files", "%1 is too large to read (%2 bytes; at most %3)")
        .arg(path, QString::number(size), QString::number(maxBytes));
}

QByteArray readRegularFile(const QString &path, qint64 maxBytes)
{
    if (path.startsWith(QLatin1Char(':')))
        return readResource(path, maxBytes);
    // A NUL would end the C string early, and the system calls would see a shorter path than the
    // one given.
    if (path.isEmpty() || path.contains(QChar(0)))
        throwIoError(EINVAL);
    const QByteArray name = QFile::encodeName(path);

    // Looked at before it is opened: opening some devices already does something.
    struct stat info {
    };
    if (::stat(name.constData(), &info) != 0)
        throwIoError(errno);
    if (!S_ISREG(info.st_mode))
        throw InOutError(notAFileMessage(path));

    Descriptor file;
    // A signal can interrupt the open before it yields a descriptor; only that error is retried.
    do
        file.fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    while (file.fd < 0 && errno == EINTR);
    if (file.fd < 0)
        throwIoError(errno);
    // The name may have been given to something else since it was looked at.
    if (::fstat(file.fd, &info) != 0)
        throwIoError(errno);
    if (!S_ISREG(info.st_mode))
        throw InOutError(notAFileMessage(path));
    if (info.st_size > maxBytes)
        throw InOutError(tooLargeMessage(path, info.st_size, maxBytes));

    // Read to the end, but never more than the limit, should the file grow meanwhile.
    QByteArray bytes;
    bytes.reserve(qsizetype(info.st_size));
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t count = ::read(file.fd, chunk, sizeof chunk);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            throwIoError(errno);
        }
        if (count == 0)
            break;
        // Tested before the append, so the result never exceeds maxBytes: with a limit of 100 and
        // 90 bytes held, a chunk of 10 fits and one of 11 throws.
        if (bytes.size() + count > maxBytes)
            throw InOutError(tooLargeMessage(path, bytes.size() + count, maxBytes));
        bytes.append(chunk, count);
    }
    return bytes;
}
