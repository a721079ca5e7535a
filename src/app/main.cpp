#include <QApplication>
#include <QLabel>

// Placeholder entry until the main window exists.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Orbivex - 2."));
    label.resize(808, 608);
    label.show();
    return app.exec();
}
