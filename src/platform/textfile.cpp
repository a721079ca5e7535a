#include "platform/textfile.h"

#include "platform/cp1251.h"
#include "platform/exceptions.h"
#include "platform/numbers.h"
#include "platform/regularfile.h"
#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace
{

constexpr char EndOfFile = 26;
constexpr int MaxLinkHops = 40; // as the system itself follows them

QByteArray encodedPath(const QString &path)
{
    if (path.isEmpty() || path.contains(QChar(0)))
        throwIoError(EINVAL);
    return QFile::encodeName(path);
}

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

// The file a path names: symbolic links are followed, also a last one that names a file not
// there yet, which a save then creates. A loop of links raises ELOOP's message.
QByteArray followLinks(QByteArray path)
{
    for (int hops = 0;; ++hops) {
        struct stat info {
        };
        if (::lstat(path.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        if (hops == MaxLinkHops)
            throwIoError(ELOOP);
        QByteArray target(qsizetype(info.st_size > 0 ? info.st_size : 255) + 1, '\0');
        const ssize_t length = ::readlink(path.constData(), target.data(), size_t(target.size()));
        if (length < 0)
            throwIoError(errno);
        if (length >= target.size())
            continue; // the link changed while it was read; look again
        target.truncate(length);
        path = target.startsWith('/') ? target : folderOf(path) + '/' + target;
    }
}

// Valid UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF) that holds at least
// one character of more than one byte.
bool isMultiByteUtf8(const QByteArray &bytes)
{
    bool multiByte = false;
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    const auto *end = p + bytes.size();
    while (p < end) {
        const unsigned char lead = *p;
        if (lead < 0x80) {
            ++p;
            continue;
        }
        int count = 0;
        unsigned char low = 0x80, high = 0xBF; // the range of the second byte
        if (lead >= 0xC2 && lead <= 0xDF) {
            count = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            count = 2;
            if (lead == 0xE0)
                low = 0xA0;
            else if (lead == 0xED)
                high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            count = 3;
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F;
        } else {
            return false;
        }
        if (end - p <= count)
            return false;
        if (p[1] < low || p[1] > high)
            return false;
        for (int i = 2; i <= count; ++i) {
            if (p[i] < 0x80 || p[i] > 0xBF)
                return false;
        }
        p += count + 1;
        multiByte = true;
    }
    return multiByte;
}

void writeAllAt(int fd, const char *data, qsizetype size, off_t offset)
{
    while (size > 0) {
        const ssize_t written = ::pwrite(fd, data, size_t(size), offset);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            throwIoError(errno);
        }
        if (written == 0)
            throwIoError(ENOSPC);
        data += written;
        size -= written;
        offset += written;
    }
}

bool isAccessError(int error)
{
    return error == EACCES || error == EPERM;
}

} // namespace

TextFileReader::TextFileReader(const QString &path, qint64 maxBytes)
{
    split(readRegularFile(path, maxBytes));
}

TextFileReader TextFileReader::fromBytes(const QByteArray &bytes)
{
    TextFileReader reader;
    reader.split(bytes);
    return reader;
}

void TextFileReader::split(const QByteArray &whole)
{
    QByteArray bytes = whole;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        m_encoding = Encoding::Utf8;
        bytes.remove(0, 3);
    } else {
        const qsizetype eof = bytes.indexOf(EndOfFile);
        if (isMultiByteUtf8(eof < 0 ? bytes : bytes.left(eof)))
            m_encoding = Encoding::Utf8;
    }

    qsizetype end = bytes.indexOf(EndOfFile);
    if (end < 0)
        end = bytes.size();
    const qsizetype firstCr = bytes.indexOf('\r');
    const qsizetype firstLf = bytes.indexOf('\n');
    m_lfAlone = (firstCr < 0 || firstCr >= end) && firstLf >= 0 && firstLf < end;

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
    const QByteArray &line = m_lines[m_next++];
    return m_encoding == Encoding::Utf8 ? QString::fromUtf8(line) : fromCp1251(line);
}

bool TextFileReader::atEnd() const
{
    return m_next >= m_lines.size();
}

TextFileWriter::TextFileWriter(const QString &path) : m_path(path)
{
    m_target = followLinks(encodedPath(path));
    if (::lstat(m_target.constData(), &m_info) == 0) {
        m_exists = true;
        if (!S_ISREG(m_info.st_mode))
            throw InOutError(notAFileMessage(path));
        if (::faccessat(AT_FDCWD, m_target.constData(), W_OK, AT_EACCESS) != 0)
            throwIoError(errno);
    } else if (errno != ENOENT) {
        throwIoError(errno);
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
    if (const qsizetype at = firstNonCp1251(line); at >= 0)
        throw ConvertError(
            QCoreApplication::translate("Files", "The text %1 holds the character '%2', which "
                                                 "code page 1251 has no place for")
                .arg(quotedText(line), characterAt(line, at)));
    m_contents += toCp1251(line);
    m_contents += "\r\n";
}

void TextFileWriter::commit()
{
    if (!replaceThroughTemporary())
        rewriteInPlace();
}

bool TextFileWriter::replaceThroughTemporary()
{
    // A rename would leave the other names of a hard-linked file with the old contents.
    if (m_exists && m_info.st_nlink > 1)
        return false;

    // Created with the mode it is to keep, so it is never readable by more users than the
    // file it replaces (the creation mask can only narrow it; fchmod below restores it).
    const mode_t mode = m_exists ? (m_info.st_mode & 07777) : 0666;
    const QByteArray folder = folderOf(m_target);
    for (int attempt = 0; m_fd < 0; ++attempt) {
        m_tempPath = folder + "/.save-" +
                     QByteArray::number(QRandomGenerator::global()->generate(), 16) + ".tmp";
        m_fd = ::open(m_tempPath.constData(),
                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (m_fd >= 0 || errno == EINTR || (errno == EEXIST && attempt < 100))
            continue;
        const int error = errno;
        m_tempPath.clear();
        // A file this user may write, in a folder where no new file may be made.
        if (m_exists && isAccessError(error))
            return false;
        throwIoError(error);
    }

    const auto giveUp = [this] {
        ::close(m_fd);
        m_fd = -1;
        ::unlink(m_tempPath.constData());
        m_tempPath.clear();
    };
    if (m_exists) {
        struct stat made {
        };
        if (::fstat(m_fd, &made) != 0) {
            const int error = errno;
            giveUp();
            throwIoError(error);
        }
        if (made.st_uid != m_info.st_uid || made.st_gid != m_info.st_gid) {
            if (::fchown(m_fd, m_info.st_uid, m_info.st_gid) != 0) {
                giveUp();
                return false; // the file's owner or group would change: rewrite it instead
            }
        }
        // After a change of owner, and where the creation mask narrowed the mode.
        if (::fchmod(m_fd, mode) != 0) {
            const int error = errno;
            giveUp();
            throwIoError(error);
        }
    }

    writeAllAt(m_fd, m_contents.constData(), m_contents.size(), 0);
    if (::fsync(m_fd) != 0 && errno != EINVAL)
        throwIoError(errno);
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0 && errno != EINTR)
        throwIoError(errno);
    if (::rename(m_tempPath.constData(), m_target.constData()) != 0)
        throwIoError(errno);
    m_tempPath.clear();

    // Make the new directory entry durable too; a folder that cannot be synced is no failure.
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

void TextFileWriter::rewriteInPlace()
{
    do
        m_fd = ::open(m_target.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    while (m_fd < 0 && errno == EINTR);
    if (m_fd < 0)
        throwIoError(errno);
    struct stat now {
    };
    if (::fstat(m_fd, &now) != 0)
        throwIoError(errno);
    if (!S_ISREG(now.st_mode) || now.st_dev != m_info.st_dev || now.st_ino != m_info.st_ino)
        throw InOutError(notAFileMessage(m_path));

    // The part beyond the present end goes first: should the disk be full, the file is cut
    // back to what it was and nothing of it has changed.
    const qsizetype oldSize = qsizetype(now.st_size);
    const qsizetype newSize = m_contents.size();
    if (newSize > oldSize) {
        try {
            writeAllAt(m_fd, m_contents.constData() + oldSize, newSize - oldSize, oldSize);
        } catch (...) {
            [[maybe_unused]] const int restored = ::ftruncate(m_fd, oldSize);
            throw;
        }
    }
    writeAllAt(m_fd, m_contents.constData(), qMin(oldSize, newSize), 0);
    if (newSize < oldSize && ::ftruncate(m_fd, newSize) != 0)
        throwIoError(errno);
    if (::fsync(m_fd) != 0 && errno != EINVAL)
        throwIoError(errno);
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0 && errno != EINTR)
        throwIoError(errno);
}
