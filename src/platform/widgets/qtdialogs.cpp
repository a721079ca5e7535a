/*
 * Answers the program's questions, messages and file choices with modal Qt dialogs, each living on
 * the stack for one call. The message boxes differ in icon, buttons and default answer. Opening
 * and saving share runFileDialog(), which asks again until it has an acceptable path or the user
 * cancels; an empty optional means no file was chosen.
 */
#include "platform/widgets/qtdialogs.h"
#include "platform/widgets/application.h"
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace
{
QWidget *dialogParent()
{
    // Null while no window of the program is active; the dialog then has no parent.
    return QApplication::activeWindow();
}

std::optional<QString> runFileDialog(const FileDialogOptions &options, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(dialogParent());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    // Open dialogs take names of files that do not exist; the reader reports them.
    dialog.setFileMode(QFileDialog::AnyFile);
    // The question before replacing a file is asked by UserDialogs::saveFileName, so that
    // it goes the way of every other question.
    if (mode == QFileDialog::AcceptSave)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!options.filter.isEmpty())
        dialog.setNameFilter(UserDialogs::qtFilter(options.filter));
    dialog.setDefaultSuffix(options.defaultExtension);
    // A starting folder that does not exist is passed over, and the dialog keeps its own.
    if (!options.initialDir.isEmpty() && QFileInfo(options.initialDir).isDir())
        dialog.setDirectory(options.initialDir);
    if (!options.initialName.isEmpty())
        dialog.selectFile(options.initialName);
    // One dialog object serves all rounds, so its settings still hold when it opens again after a
    // refused folder.
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        const QString path = UserDialogs::withDefaultExtension(dialog.selectedFiles().first(),
                                                               options.defaultExtension);
        const QString folder = QFileInfo(path).absolutePath();
        // Only the folder is checked, and only if the options ask for it; whether the file exists
        // plays no part here.
        if (!options.pathMustExist || QFileInfo(folder).isDir())
            return path;
        QMessageBox::warning(&dialog, Application::title(),
                             QDir::toNativeSeparators(folder) +
                                 QCoreApplication::translate(
                                     "Dialogs", "\nThe folder does not exist. Check the name."));
    }
}
} // namespace

bool QtDialogs::confirm(const QString &text)
{
    QMessageBox box(QMessageBox::Question, Application::title(), text,
                    QMessageBox::Yes | QMessageBox::No, dialogParent());
    // Enter answers Yes, while Escape or closing the box answers No.
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

bool QtDialogs::confirmReplace(const QString &text)
{
    QMessageBox box(QMessageBox::Warning, Application::title(), text,
                    QMessageBox::Yes | QMessageBox::No, dialogParent());
    // Unlike in confirm(), Enter also answers No, so a file is replaced only when Yes is picked on
    // purpose.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void QtDialogs::error(const QString &text)
{
    QMessageBox box(QMessageBox::Critical, Application::title(), text, QMessageBox::Ok,
                    dialogParent());
    box.exec();
}

void QtDialogs::info(const QString &text)
{
    QMessageBox box(QMessageBox::Information, Application::title(), text, QMessageBox::Ok,
                    dialogParent());
    box.exec();
}

std::optional<QString> QtDialogs::chooseSaveFileName(const FileDialogOptions &options)
{
    return runFileDialog(options, QFileDialog::AcceptSave);
}

std::optional<QString> QtDialogs::openFileName(const FileDialogOptions &options)
{
    return runFileDialog(options, QFileDialog::AcceptOpen);
}
