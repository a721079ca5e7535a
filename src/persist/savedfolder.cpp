/*
 * Picks the folder for saved systems, preferring the one beside the program and falling back to
 * the user's own, which is filled with the examples when first made.
 */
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
    return UserSavedFolder(beside.absoluteFilePath());
}

QString UserSavedFolder(const QString &examples)
{
    const QString own = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                        QStringLiteral("/Saved");
    // An existing folder is left alone, so examples the user deleted do not return. If it cannot
    // be made, its path is returned all the same.
    if (QFileInfo(own).isDir() || !QDir().mkpath(own))
        return own;
    const QDir from(examples);
    // A missing examples folder lists no files, so nothing is copied.
    for (const QString &name : from.entryList({QStringLiteral("*.orv")}, QDir::Files))
        QFile::copy(from.filePath(name), QDir(own).filePath(name));
    return own;
}
