#include "persist/savedfolder.h"
#include "platform/assetpath.h"
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString SavedFolder(const QString &startDir)
{
    const QFileInfo beside(resolveAssetPath(QDir(startDir).filePath(QStringLiteral("Saved"))));
    if (beside.isDir() && beside.isWritable())
        return beside.absoluteFilePath();
    const QString own = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                        QStringLiteral("/Saved");
    QDir().mkpath(own);
    return own;
}
