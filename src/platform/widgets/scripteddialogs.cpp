/*
 * Each question, message or file request is recorded first, then whileOpen runs, and only after
 * that is an answer taken from the front of its queue, so the callback can still inspect the
 * record or queue the very answer that is about to be used.
 */
#include "platform/widgets/scripteddialogs.h"

void ScriptedDialogs::open()
{
    if (whileOpen)
        whileOpen();
}

bool ScriptedDialogs::confirm(const QString &text)
{
    questions << text;
    open();
    if (answers.empty())
        return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

bool ScriptedDialogs::confirmReplace(const QString &text)
{
    return confirm(text);
}

void ScriptedDialogs::error(const QString &text)
{
    errors << text;
    open();
}

void ScriptedDialogs::info(const QString &text)
{
    infos << text;
    open();
}

std::optional<QString> ScriptedDialogs::nextPath()
{
    open();
    if (paths.empty())
        return std::nullopt;
    std::optional<QString> path;
    // A queued std::nullopt comes out as a cancel, just as an empty queue does, but uses up its
    // place.
    path.swap(paths.front());
    paths.pop_front();
    return path;
}

std::optional<QString> ScriptedDialogs::chooseSaveFileName(const FileDialogOptions &options)
{
    saveDialogs.push_back(options);
    return nextPath();
}

std::optional<QString> ScriptedDialogs::openFileName(const FileDialogOptions &options)
{
    openDialogs.push_back(options);
    return nextPath();
}
