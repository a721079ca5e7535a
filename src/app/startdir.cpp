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

void EnterStartDir()
{
    if (!HasImagesFolder(QDir::currentPath()))
        QDir::setCurrent(QCoreApplication::applicationDirPath());
}
