#include "persist/savedfolder.h"
#include "platform/assetpath.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

QString SavedFolder(const QString &startDir)
{
    const QFileInfo beside(resolveAssetPath(QDir(startDir).filePath(QStringLiteral("Saved"))));
    if (beside.isDir() && beside.isWritable())
        return beside.absoluteFilePath();
    const QString own = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                        QStringLiteral("/Saved");
    if (!QFileInfo(own).isDir() && QDir().mkpath(own) && beside.isDir()) {
        const QDir examples(beside.absoluteFilePath());
        for (const QString &name : examples.entryList({QStringLiteral("*.orv")}, QDir::Files))
            QFile::copy(examples.filePath(name), QDir(own).filePath(name));
    }
    return own;
}
