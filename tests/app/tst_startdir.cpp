#include "app/startdir.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestStartDir : public QObject
{
    Q_OBJECT

private slots:
    void imagesFolderAnyCase_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("found");
        QTest::newRow("Images") << "Images"
                                << "" << true;
        QTest::newRow("images") << "images"
                                << "" << true;
        QTest::newRow("IMAGES") << "IMAGES"
                                << "" << true;
        QTest::newRow("other folders only") << "Movie"
                                            << "" << false;
        QTest::newRow("a file named Images") << ""
                                             << "Images" << false;
        QTest::newRow("nothing") << ""
                                 << "" << false;
    }

    void imagesFolderAnyCase()
    {
        QFETCH(QString, folder);
        QFETCH(QString, file);
        QFETCH(bool, found);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        if (!folder.isEmpty())
            QVERIFY(QDir(dir.path()).mkdir(folder));
        if (!file.isEmpty()) {
            QFile f(dir.filePath(file));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QCOMPARE(HasImagesFolder(dir.path()), found);
    }

    void startsBesideTheProgramWhenTheWorkingDirectoryHasNoImages()
    {
        QTemporaryDir elsewhere;
        QVERIFY(QDir::setCurrent(elsewhere.path()));
        EnterStartDir();
        QCOMPARE(QDir::currentPath(), QCoreApplication::applicationDirPath());
    }

    void staysInAWorkingDirectoryWithImages()
    {
        QTemporaryDir start;
        QVERIFY(QDir(start.path()).mkdir(QStringLiteral("images")));
        QVERIFY(QDir::setCurrent(start.path()));
        EnterStartDir();
        QCOMPARE(QDir::currentPath(), QDir(start.path()).canonicalPath());
    }
};

QTEST_MAIN(TestStartDir)
#include "tst_startdir.moc"
