#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QApplication;
class Form;

// The program's application object: owns the QApplication, knows the program's title and
// its main form, runs the event loop, and is the one place where failures of event
// handlers and timer ticks are caught and shown ("the error guard"). Nothing throws
// through Qt: every handler the window layer calls runs through guard().
//
// The services are static so that they also work in tests that make their own
// QApplication; main() constructs one Application, which makes the QApplication.
class Application
{
public:
    // Settings that must be made before the QApplication exists (Qt's own dialogs instead of
    // native ones). The constructor calls it; call it first when making a QApplication yourself.
    static void prepare();

    Application(int &argc, char **argv);
    ~Application();
    Application(const Application &) = delete;
    Application &operator=(const Application &) = delete;

    static Application *instance(); // nullptr when none was constructed

    // Runs the event loop until the main form closes; returns its exit code at once when
    // the program has already been ended.
    int run();

    // The title of message boxes; "Orbivex - 2" unless set.
    static QString title();
    static void setTitle(const QString &title);

    // Runs a handler; an Exception or std::exception it throws is shown in an error box
    // (errorText, titled with the title) and swallowed, so the caller simply goes on.
    static void guard(const std::function<void()> &handler);
    // Runs a handler and returns the text guard() would show, without showing it;
    // nothing when the handler succeeded.
    static std::optional<QString> attempt(const std::function<void()> &handler);
    // The message as the user sees it: a full stop added to its first line unless that
    // already ends in one ("File not found\n/home/me/a.orv" shows as "File not found.\n...").
    static QString errorText(const QString &message);
    // Shows an error box with the text as given (through UserDialogs).
    static void showError(const QString &text);

    // The main form: the first form created, unless set otherwise. Closing it ends the program.
    static Form *mainForm();
    static void setMainForm(Form *form);
    // Called by every Form when it is made: the first one becomes the main form.
    static void registerForm(Form *form);
    static void unregisterForm(Form *form);

    // Ends the program: every Timer stops for good and the event loop (with any modal loop
    // inside it) returns. Called after the main form's close handler.
    static void terminate();
    static bool isTerminated();

private:
    std::unique_ptr<QApplication> m_app;
};
