#pragma once

#include "platform/widgets/userdialogs.h"

// The program's dialogs made with Qt's own message boxes and file dialogs (not the
// desktop's native ones, so they look and behave the same everywhere).
class QtDialogs : public UserDialogs
{
public:
    bool confirm(const QString &text) override;
    void error(const QString &text) override;
    void info(const QString &text) override;
    bool confirmReplace(const QString &text) override;
    std::optional<QString> openFileName(const FileDialogOptions &options) override;

protected:
    std::optional<QString> chooseSaveFileName(const FileDialogOptions &options) override;
};
