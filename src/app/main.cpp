#include "app/commandline.h"
#include "app/startdir.h"
#include "platform/bitmap.h"
#include "platform/language.h"
#include "platform/widgets/application.h"
#include "ui/diskoptions/diskoptionswindow.h"
#include "ui/help/helpwindow.h"
#include "ui/main/mainwindow.h"
#include "ui/proportions/proportionswindow.h"
#include "ui/splash/splashwindow.h"
#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QSettings>
#include <memory>

// The program's entry: the five windows in their order (the first, the main window, owns the
// planet system and hands it to the others), the splash window, then the event loop.
// The command line is answered first, before anything needs a display, in the language the
// program is to show: the one given with --language, else the remembered one, else the locale's.
int main(int argc, char **argv)
{
    Language::use(Language::choose(
        parseCommandLine(commandLineArguments(argc, argv)).value(QStringLiteral("language"))));
    if (const std::optional<int> status = answerCommandLine(argc, argv))
        return *status;
    Application app(argc, argv);
    Language::install();
    // Ties the windows to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(ORBIVEX_APP_ID));
    EnterStartDir();

    const QImage icon = readPicture(QStringLiteral(":/pictures/icon.png"), "PNG");
    if (!icon.isNull())
        QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon)));

    MainWindow mainWindow;
    mainWindow.create();
    ProportionsWindow proportions(mainWindow.system());
    proportions.create();
    DiskOptionsWindow diskOptions(mainWindow.system());
    diskOptions.create();
    // Shown once: its window and pictures are freed as soon as it closes.
    auto splash = std::make_unique<SplashWindow>();
    splash->create();
    mainWindow.setProportionsWindow(&proportions);
    mainWindow.setDiskOptionsWindow(&diskOptions);
    // The view's choices of the last run (the scale, the scene's options), kept with the
    // user's settings.
    mainWindow.useSettings(std::make_unique<QSettings>(
        QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Orbivex - 2"),
        QStringLiteral("orbivex2")));
    // Built when first opened: its texts, fonts and pictures are not made for runs that never
    // show it.
    std::unique_ptr<HelpWindow> help;
    diskOptions.setHelpWindowBuilder([&help]() -> Form * {
        if (!help) {
            help = std::make_unique<HelpWindow>();
            help->create();
        }
        return help.get();
    });

    splash->showModal();
    splash.reset();
    mainWindow.showMaximized();
    const int code = app.run();
    return code;
}
