/*
 * Routes dialog requests to the installed implementation or, when there is none, to Qt dialogs
 * created on first use. It adds the question about replacing a file around the single showing that
 * an implementation provides. The remaining helpers only convert text: filters into Qt's notation
 * and names into names with an extension.
 */
#include "platform/widgets/userdialogs.h"
#include "platform/widgets/qtdialogs.h"
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

namespace
{
UserDialogs *s_installed = nullptr;
}

UserDialogs &UserDialogs::instance()
{
    if (s_installed)
        return *s_installed;
    static QtDialogs qtDialogs;
    return qtDialogs;
}

void UserDialogs::setInstance(UserDialogs *dialogs)
{
    s_installed = dialogs;
}

std::optional<QString> UserDialogs::saveFileName(const FileDialogOptions &options)
{
    FileDialogOptions shown = options;
    // Each round shows the dialog once. A cancel, a path that is no existing file or a Yes ends
    // the loop; a No carries the refused folder and name into the next showing.
    for (;;) {
        const std::optional<QString> path = chooseSaveFileName(shown);
        // Only a file can be replaced; a save onto anything else (a pipe, a device) is
        // refused by the writer, which says why.
        if (!path || !shown.askBeforeReplacing || !QFileInfo(*path).isFile() ||
            confirmReplace(replaceQuestion(*path)))
            return path;
        const QFileInfo refused(*path);
        shown.initialDir = refused.absolutePath();
        shown.initialName = refused.fileName();
    }
}

QString UserDialogs::replaceQuestion(const QString &path)
{
    return QCoreApplication::translate("Dialogs",
                                       "\"%1\" already exists.\nDo you want to replace it?")
        .arg(QFileInfo(path).fileName());
}

QString UserDialogs::qtFilter(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    // Parts are taken in pairs: "Texts|*.txt;*.text|All|*.*" gives "Texts (*.txt *.text);;All
    // (*.*)". A last description without masks is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString masks = parts.at(i + 1);
        masks.replace(QLatin1Char(';'), QLatin1Char(' '));
        entries << parts.at(i) + QStringLiteral(" (") + masks.simplified() + QLatin1Char(')');
    }
    return entries.join(QStringLiteral(";;"));
}

QString UserDialogs::withDefaultExtension(const QString &path, const QString &extension)
{
    // Only the file name is searched for a dot, so with "orv" the path "/x.y/a" becomes
    // "/x.y/a.orv", while "a.b" stays as it is.
    if (path.isEmpty() || extension.isEmpty() ||
        QFileInfo(path).fileName().contains(QLatin1Char('.')))
        return path;
    return path + QLatin1Char('.') + extension;
}
