#include "platform/assetpath.h"

#include "platform/ioerror.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <cerrno>

namespace
{

// The entry of folder that a name component stands for: the exact name when it exists,
// otherwise the first entry (in name order) equal to it without regard to case.
QString matchEntry(const QString &folder, const QString &component)
{
    if (component == QLatin1String(".") || component == QLatin1String(".."))
        return component;
    const QDir dir(folder);
    if (QFileInfo::exists(dir.filePath(component)))
        return component;
    const QStringList entries = dir.entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &entry : entries) {
        if (entry.compare(component, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return {};
}

} // namespace

QString resolveAssetPath(const QString &name)
{
    QString path = name;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const bool absolute = path.startsWith(QLatin1Char('/'));
    const QStringList components = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (components.isEmpty())
        return path;

    // The folder to look in is kept apart from the path handed back, so a relative name
    // resolves to a relative path.
    QString folder = absolute ? QStringLiteral("/") : QStringLiteral(".");
    QString found = absolute ? QStringLiteral("/") : QString();
    for (const QString &component : components) {
        const QString entry = matchEntry(folder, component);
        if (entry.isEmpty())
            return path;
        folder = QDir(folder).filePath(entry);
        found = found.isEmpty() || found.endsWith(QLatin1Char('/')) ? found + entry
                                                                    : found + '/' + entry;
    }
    return found;
}

QString currentDir()
{
    return QDir::currentPath();
}

void setCurrentDir(const QString &dir)
{
    errno = 0;
    if (!QDir::setCurrent(dir))
        throwIoError(errno != 0 ? errno : ENOENT);
}
