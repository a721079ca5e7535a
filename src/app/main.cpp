#include "app/commandline.h"
#include "app/startdir.h"
#include "ui/splash/tform4.h"
#include "ui/help/tform5.h"
#include "ui/diskoptions/tform3.h"
#include "platform/bitmap.h"
#include "platform/language.h"
#include "platform/widgets/application.h"
#include "ui/main/tform1.h"
#include "ui/proportions/tform2.h"
#include <QApplication>
#include <QIcon>
#include <QPixmap>

// The program's entry: the five windows in their order (the first, the main window, owns the
// planet system and the others reach it through Form1), the splash window, then the event loop.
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

    Form1 = new TForm1;
    Form1->create();
    Form2 = new TForm2;
    Form2->create();
    Form3 = new TForm3;
    Form3->create();
    Form4 = new TForm4;
    Form4->create();
    Form5 = new TForm5;
    Form5->create();

    Form4->showModal();
    Form1->showMaximized();
    const int code = app.run();

    // Each window clears its program-wide reference when it goes.
    delete Form5;
    delete Form4;
    delete Form3;
    delete Form2;
    delete Form1;
    return code;
}
