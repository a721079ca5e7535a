/*
 * Keeps the program-wide state in file-level variables, so the static services work without an
 * Application object. Forms register here as they are made, and closing the main form leads to
 * terminate(), which makes run() return. Errors take one path: guard() calls attempt(), which
 * turns an exception into text through errorText(), and showError() displays it.
 */
#include "platform/widgets/application.h"
#include "platform/exceptions.h"
#include "platform/widgets/form.h"
#include "platform/widgets/timer.h"
#include "platform/widgets/userdialogs.h"
#include <QApplication>
#include <QCoreApplication>
#include <QPointer>

namespace
{
Application *s_instance = nullptr;
QString s_title = QStringLiteral("Orbivex - 2");
// Becomes null by itself when the form is destroyed, so mainForm() does not hand out a dangling
// pointer.
QPointer<Form> s_mainForm;
bool s_mainFormChosen = false;
bool s_terminated = false;
bool s_running = false;
} // namespace

void Application::prepare()
{
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

Application::Application(int &argc, char **argv)
{
    prepare();
    m_app = std::make_unique<QApplication>(argc, argv);
    // The program ends when its main form closes, not when the last window does (the
    // splash closes before the main window is shown).
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setApplicationName(s_title);
    s_instance = this;
}

Application::~Application()
{
    s_instance = nullptr;
}

Application *Application::instance()
{
    return s_instance;
}

int Application::run()
{
    // terminate() may come before the loop starts, when there is nothing to exit; without this
    // test exec() would then wait with nothing left to end it.
    if (s_terminated)
        return 0;
    s_running = true;
    const int code = QApplication::exec();
    s_running = false;
    return code;
}

QString Application::title()
{
    return s_title;
}

void Application::setTitle(const QString &title)
{
    s_title = title;
}

void Application::guard(const std::function<void()> &handler)
{
    if (const auto text = attempt(handler))
        showError(*text);
}

std::optional<QString> Application::attempt(const std::function<void()> &handler)
{
    try {
        // Calling an empty std::function throws, so an empty handler is passed over and counts as
        // success.
        if (handler)
            handler();
        return std::nullopt;
    } catch (const Exception &e) {
        return errorText(e.message());
    } catch (const std::exception &e) {
        return errorText(QString::fromUtf8(e.what()));
    } catch (...) {
        return errorText(QCoreApplication::translate("Dialogs", "Unknown error"));
    }
}

QString Application::errorText(const QString &message)
{
    // The first line is the message itself; lines after it (the file it concerns) are
    // details, which keep their own ending.
    const qsizetype end = message.indexOf(QLatin1Char('\n'));
    const QString first = end < 0 ? message : message.left(end);
    if (first.isEmpty() || first.endsWith(QLatin1Char('.')))
        return message;
    // mid(end) starts at the line break and so keeps it: "Damaged\na.orv" has end 7 and becomes
    // "Damaged.\na.orv".
    return first + QLatin1Char('.') + (end < 0 ? QString() : message.mid(end));
}

void Application::showError(const QString &text)
{
    UserDialogs::instance().error(text);
}

Form *Application::mainForm()
{
    return s_mainForm;
}

void Application::setMainForm(Form *form)
{
    s_mainForm = form;
    s_mainFormChosen = form != nullptr;
}

void Application::registerForm(Form *form)
{
    if (!s_mainFormChosen)
        setMainForm(form);
}

void Application::unregisterForm(Form *form)
{
    if (s_mainForm == form) {
        s_mainForm = nullptr;
        // Lets the next form that registers become the main form.
        s_mainFormChosen = false;
    }
}

void Application::terminate()
{
    s_terminated = true;
    Timer::stopAll();
    if (s_running)
        QCoreApplication::exit(0);
}

bool Application::isTerminated()
{
    return s_terminated;
}
