#pragma once

#include "platform/widgets/userdialogs.h"
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

// Dialogs for tests: answers come from queues, and every box and dialog shown is recorded.
// Install with UserDialogs::setInstance(&dialogs) and remove with setInstance(nullptr).
class ScriptedDialogs : public UserDialogs
{
public:
    std::deque<bool> answers;                 // confirm() and confirmReplace() answers; No when empty
    std::deque<std::optional<QString>> paths; // file dialog answers; cancel when empty

    QStringList questions; // texts of confirm() and confirmReplace(), in order
    QStringList errors;    // texts of error()
    QStringList infos;     // texts of info()
    std::vector<FileDialogOptions> saveDialogs;
    std::vector<FileDialogOptions> openDialogs;

    // Runs while a box or dialog is "open" (e.g. to let a timer tick behind it).
    std::function<void()> whileOpen;

    bool confirm(const QString &text) override;
    void error(const QString &text) override;
    void info(const QString &text) override;
    bool confirmReplace(const QString &text) override;
    std::optional<QString> openFileName(const FileDialogOptions &options) override;

protected:
    std::optional<QString> chooseSaveFileName(const FileDialogOptions &options) override;

private:
    std::optional<QString> nextPath();
    void open();
};
