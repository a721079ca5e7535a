#include "platform/ioerror.h"

#include "platform/exceptions.h"
#include <QCoreApplication>
#include <cerrno>
#include <cstring>
#include <locale.h>

namespace
{

// The system's words for an error that has no text of the program's own, in English
// whatever the locale: those words are not among the program's translated texts.
QString systemWords(int errorNumber)
{
    static const locale_t english = newlocale(LC_ALL_MASK, "C", nullptr);
    const char *words = english ? strerror_l(errorNumber, english) : nullptr;
    if (!words || !*words || std::strncmp(words, "Unknown error", 13) == 0)
        return QCoreApplication::translate("Files", "I/O error %1").arg(errorNumber);
    return QString::fromLocal8Bit(words);
}

} // namespace

QString ioErrorMessage(int errorNumber)
{
    switch (errorNumber) {
    case ENOENT:
    case ENOTDIR:
        return QCoreApplication::translate("Files", "File not found");
    case EINVAL:
    case ENAMETOOLONG:
        return QCoreApplication::translate("Files", "Invalid filename");
    case EMFILE:
    case ENFILE:
        return QCoreApplication::translate("Files", "Too many open files");
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
        return QCoreApplication::translate("Files", "File access denied");
    case ENOSPC:
    case EDQUOT:
        return QCoreApplication::translate("Files", "Disk full");
    default:
        return systemWords(errorNumber);
    }
}

void throwIoError(int errorNumber)
{
    throw InOutError(ioErrorMessage(errorNumber));
}
