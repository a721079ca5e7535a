/*
 * Picks the first of up to three candidate folders that holds an Images folder, and makes it the
 * process's working directory.
 */
#include "app/startdir.h"
#include <QCoreApplication>
#include <QDir>

bool HasImagesFolder(const QString &folder)
{
    const QStringList entries = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        if (entry.compare(QLatin1String("Images"), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString StartDirFor(const QString &workingDir, const QString &programDir)
{
    if (HasImagesFolder(workingDir))
        return workingDir;
    if (HasImagesFolder(programDir))
        return programDir;
    // cleanPath folds the ".." away: a program in /usr/bin gives /usr/share/orbivex2. The folder
    // need not exist, as the test below then finds no entries.
    const QString installed =
        QDir::cleanPath(QDir(programDir).absoluteFilePath(QStringLiteral("../share/orbivex2")));
    if (HasImagesFolder(installed))
        return installed;
    return programDir;
}

void EnterStartDir()
{
    QDir::setCurrent(StartDirFor(QDir::currentPath(), QCoreApplication::applicationDirPath()));
}
