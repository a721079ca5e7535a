/*
 * Builds small directory trees in temporary folders and checks which one the program picks to
 * start in. The choice is tested in three layers: HasImagesFolder looks at one folder, StartDirFor
 * chooses between the working directory, the program's folder and the data folder, and
 * EnterStartDir makes the choice for the running process. The last two tests change the current
 * directory of the whole test process, so each sets its own before calling EnterStartDir.
 */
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
        // A plain file with the right name must not count, so matching the name alone is not
        // enough.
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
        // An empty column means that nothing of that kind is made, and the last row therefore
        // checks an empty folder.
        if (!folder.isEmpty())
            QVERIFY(QDir(dir.path()).mkdir(folder));
        if (!file.isEmpty()) {
            QFile f(dir.filePath(file));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QCOMPARE(HasImagesFolder(dir.path()), found);
    }

    // A tree laid out as a build or an installation would be; each path is made as a folder,
    // and the program runs from "bin" while the working directory is "work".
    void startDirForLayout_data()
    {
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QString>("expected");
        // All three candidates have Images here, so this row fixes the order: the working
        // directory wins.
        QTest::newRow("working directory with Images")
            << QStringList{"work/Images", "bin/Images", "share/orbivex2/Images"} << "work";
        QTest::newRow("build: Images beside the program")
            << QStringList{"work", "bin/Images", "share/orbivex2/Images"} << "bin";
        QTest::newRow("installed: Images in the data folder")
            << QStringList{"work", "bin", "share/orbivex2/Images"} << "share/orbivex2";
        QTest::newRow("installed, any case")
            << QStringList{"work", "bin", "share/orbivex2/images"} << "share/orbivex2";
        // With no Images anywhere the answer falls back to the program's folder, not to the data
        // folder that exists.
        QTest::newRow("data folder without Images")
            << QStringList{"work", "bin", "share/orbivex2/Movie"} << "bin";
        QTest::newRow("nothing anywhere") << QStringList{"work", "bin"} << "bin";
    }

    void startDirForLayout()
    {
        QFETCH(QStringList, folders);
        QFETCH(QString, expected);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        for (const QString &folder : folders)
            QVERIFY(QDir(root.path()).mkpath(folder));
        const QString found = StartDirFor(root.filePath("work"), root.filePath("bin"));
        // Canonical paths are compared because the result may be spelled with ".." or pass through
        // a symbolic link.
        QCOMPARE(QDir(found).canonicalPath(), QDir(root.filePath(expected)).canonicalPath());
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
        // The system reports the current directory with links resolved, and the temporary path may
        // contain one.
        QCOMPARE(QDir::currentPath(), QDir(start.path()).canonicalPath());
    }
};

QTEST_MAIN(TestStartDir)
#include "tst_startdir.moc"
