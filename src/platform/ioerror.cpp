#include "platform/ioerror.h"

#include "platform/exceptions.h"
#include <cerrno>
#include <cstring>
#include <locale.h>

namespace
{

// The system's words for an error, in English whatever the user's language: the messages
// around them are English too.
QString systemWords(int errorNumber)
{
    static const locale_t english = newlocale(LC_ALL_MASK, "C", nullptr);
    const char *words = english ? strerror_l(errorNumber, english) : nullptr;
    if (!words || !*words || std::strncmp(words, "Unknown error", 13) == 0)
        return QStringLiteral("I/O error %1").arg(errorNumber);
    return QString::fromLocal8Bit(words);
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
    case ETXTBSY:
        return QStringLiteral("File access denied");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("Disk full");
    default:
        return systemWords(errorNumber);
    }
}

void throwIoError(int errorNumber)
{
    throw InOutError(ioErrorMessage(errorNumber));
}
