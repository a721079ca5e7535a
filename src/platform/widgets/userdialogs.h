#pragma once

#include <QString>
#include <optional>

// What a file dialog is asked for.
struct FileDialogOptions {
    // Entries "Description|*.ext", several joined by '|' ("Texts|*.txt|All|*.*").
    QString filter;
    // Added (with a dot) to a name typed without an extension, e.g. "orv".
    QString defaultExtension;
    QString initialDir;
    // The name the dialog proposes in its name field.
    QString initialName;
    bool hideReadOnly = true;   // no read-only check box (Qt's dialogs never show one)
    bool pathMustExist = false; // the chosen file's folder must exist
    // A save dialog asks before an existing file is replaced (a name of something else, a
    // pipe or a device, goes to the writer, which refuses it); No shows the dialog again.
    bool askBeforeReplacing = true;
    // Open dialogs accept names of files that do not exist; the caller reports them.
};

// Every message box and file dialog of the program goes through this interface. The Qt
// implementation (QtDialogs) is the default; tests install a ScriptedDialogs.
// Message boxes are titled with the application's title.
class UserDialogs
{
public:
    virtual ~UserDialogs() = default;

    // A question with the question icon and the buttons Yes and No; true only for Yes.
    virtual bool confirm(const QString &text) = 0;
    virtual void error(const QString &text) = 0;
    virtual void info(const QString &text) = 0;
    // A question whose safe answer is No ("... already exists. Do you want to replace
    // it?"): the warning icon, the buttons Yes and No, No taken by Return and Escape alike.
    virtual bool confirmReplace(const QString &text) = 0;
    // The chosen path, or nothing when the dialog was cancelled. A save dialog asks before
    // an existing file is replaced (askBeforeReplacing); on No it comes back in the same
    // folder with the same name, for another name or a cancel.
    std::optional<QString> saveFileName(const FileDialogOptions &options);
    virtual std::optional<QString> openFileName(const FileDialogOptions &options) = 0;

    // "\"a.orv\" already exists.\nDo you want to replace it?"
    static QString replaceQuestion(const QString &path);

    // The dialogs in use.
    static UserDialogs &instance();
    // Installs other dialogs (not owned); nullptr returns to the Qt dialogs.
    static void setInstance(UserDialogs *dialogs);

    // "Description|*.ext|..." as Qt writes filters: "Description (*.ext);;...".
    static QString qtFilter(const QString &filter);
    // The path with ".<extension>" added when its file name has no extension.
    static QString withDefaultExtension(const QString &path, const QString &extension);

protected:
    // One showing of the save dialog: the chosen path or nothing.
    virtual std::optional<QString> chooseSaveFileName(const FileDialogOptions &options) = 0;
};
