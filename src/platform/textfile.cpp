#include "platform/textfile.h"

#include "platform/cp1251.h"
#include "platform/exceptions.h"
#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

constexpr char EndOfFile = 26;
constexpr qsizetype WriteBufferSize = 64 * 1024;

[[noreturn]] void throwIoError(int errorNumber)
{
    throw InOutError(ioErrorMessage(errorNumber));
}

QByteArray encodedPath(const QString &path)
{
    if (path.isEmpty() || path.contains(QChar(0)))
        throwIoError(EINVAL);
    return QFile::encodeName(path);
}

// A link is saved through, so the link itself stays in place.
QByteArray resolvedTarget(const QByteArray &path)
{
    struct stat info {
    };
    if (lstat(path.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
        return path;
    char *real = realpath(path.constData(), nullptr);
    if (!real)
        return path;
    QByteArray result(real);
    std::free(real);
    return result;
}

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

void writeAll(int fd, const char *data, qsizetype size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            throwIoError(errno);
        }
        if (written == 0)
            throwIoError(ENOSPC);
        data += written;
        size -= written;
    }
}

} // namespace

QString ioErrorMessage(int errorNumber)
{
    switch (errorNumber) {
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("File not found");
    case EINVAL:
    case ENAMETOOLONG:
        return QStringLiteral("Invalid filename");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Too many open files");
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return QStringLiteral("File access denied");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("Disk full");
    default:
        return QStringLiteral("I/O error %1").arg(errorNumber);
    }
}

TextFileReader::TextFileReader(const QString &path)
{
    const QByteArray name = encodedPath(path);
    int fd;
    do
        fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        throwIoError(errno);

    QByteArray bytes;
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t count = ::read(fd, chunk, sizeof chunk);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            ::close(fd);
            throwIoError(error);
        }
        if (count == 0)
            break;
        bytes.append(chunk, count);
    }
    ::close(fd);
    split(bytes);
}

TextFileReader TextFileReader::fromBytes(const QByteArray &bytes)
{
    TextFileReader reader;
    reader.split(bytes);
    return reader;
}

void TextFileReader::split(const QByteArray &bytes)
{
    qsizetype end = bytes.indexOf(EndOfFile);
    if (end < 0)
        end = bytes.size();
    qsizetype start = 0;
    while (start < end) {
        qsizetype cr = bytes.indexOf('\r', start);
        if (cr < 0 || cr > end)
            cr = end;
        m_lines.push_back(bytes.mid(start, cr - start));
        start = cr + 1;
        if (start < end && bytes[start] == '\n')
            ++start;
    }
}

QString TextFileReader::readLine()
{
    if (m_next >= m_lines.size())
        return QString();
    return fromCp1251(m_lines[m_next++]);
}

bool TextFileReader::atEnd() const
{
    return m_next >= m_lines.size();
}

TextFileWriter::TextFileWriter(const QString &path)
{
    const QByteArray target = resolvedTarget(encodedPath(path));
    m_target = QFile::decodeName(target);

    mode_t mode = 0666;
    struct stat info {
    };
    const bool keepMode = ::stat(target.constData(), &info) == 0 && S_ISREG(info.st_mode);

    const QByteArray folder = folderOf(target);
    for (int attempt = 0; m_fd < 0; ++attempt) {
        m_tempPath = folder + "/.save-" +
                     QByteArray::number(QRandomGenerator::global()->generate(), 16) + ".tmp";
        m_fd = ::open(m_tempPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (m_fd < 0 && !((errno == EEXIST && attempt < 100) || errno == EINTR)) {
            m_tempPath.clear();
            throwIoError(errno);
        }
    }
    if (keepMode && ::fchmod(m_fd, info.st_mode & 07777) != 0) {
        const int error = errno;
        ::close(m_fd);
        ::unlink(m_tempPath.constData());
        m_fd = -1;
        m_tempPath.clear();
        throwIoError(error);
    }
}

TextFileWriter::~TextFileWriter()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (!m_tempPath.isEmpty())
        ::unlink(m_tempPath.constData());
}

void TextFileWriter::writeLine(const QString &line)
{
    if (m_fd < 0)
        throwIoError(EBADF);
    m_buffer += toCp1251(line);
    m_buffer += "\r\n";
    if (m_buffer.size() >= WriteBufferSize) {
        writeAll(m_fd, m_buffer.constData(), m_buffer.size());
        m_buffer.clear();
    }
}

void TextFileWriter::commit()
{
    if (m_fd < 0)
        throwIoError(EBADF);
    writeAll(m_fd, m_buffer.constData(), m_buffer.size());
    m_buffer.clear();
    if (::fsync(m_fd) != 0 && errno != EINVAL)
        throwIoError(errno);
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0 && errno != EINTR)
        throwIoError(errno);
    const QByteArray target = QFile::encodeName(m_target);
    if (::rename(m_tempPath.constData(), target.constData()) != 0)
        throwIoError(errno);
    m_tempPath.clear();

    // Make the new directory entry durable too; a folder that cannot be synced is no failure.
    const int folder = ::open(folderOf(target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}
