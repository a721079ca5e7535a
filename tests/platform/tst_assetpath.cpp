/*
 * Checks that resolveAssetPath turns a name with either kind of separator and with letter case of
 * its own into the path of an entry on disk, and that currentDir and setCurrentDir report and
 * change the directory it starts from. Before a test runs, init builds a fresh temporary tree and
 * makes it the process's current directory, so relative names resolve inside it. Afterwards
 * cleanup returns to the directory saved beforehand. Functions ending in _data supply the rows for
 * the test of the same name.
 */
#include "platform/assetpath.h"
#include "platform/exceptions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// Resolving the program's Windows-style picture and clip names in a folder laid out like
// the start directory.
class TestAssetPath : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and again for every data row, so no row sees
    // changes left by another.
    void init()
    {
        m_startDir = QDir::currentPath();
        m_dir.reset(new QTemporaryDir);
        QVERIFY(m_dir->isValid());
        QDir root(m_dir->path());
        QVERIFY(root.mkpath("Images"));
        QVERIFY(root.mkpath("Movie/Clocks"));
        // Opening for writing is enough to create an empty file. The last two names differ only in
        // case, so the tree needs a file system that tells them apart.
        for (const char *file : {"Images/Earth.Bmp", "Images/Vdispl.bmp", "Movie/Sun.avi",
                                 "Movie/Clocks/clock1.avi", "Images/case.txt", "Images/CASE.txt"})
            QVERIFY(QFile(root.filePath(file)).open(QIODevice::WriteOnly));
        QVERIFY(QDir::setCurrent(m_dir->path()));
    }

    // Runs before the next init replaces m_dir, so the old tree is no longer current when it is
    // deleted.
    void cleanup() { QDir::setCurrent(m_startDir); }

    void resolves_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        QTest::newRow("exact, backslash") << "Images\\Earth.Bmp"
                                          << "Images/Earth.Bmp";
        QTest::newRow("other case") << "images\\EARTH.bmp"
                                    << "Images/Earth.Bmp";
        QTest::newRow("forward slash") << "Images/VDISPL.BMP"
                                       << "Images/Vdispl.bmp";
        QTest::newRow("mixed separators") << "MOVIE/clocks\\Clock1.AVI"
                                          << "Movie/Clocks/clock1.avi";
        QTest::newRow("folder only") << "movie"
                                     << "Movie";
        QTest::newRow("doubled separator") << "Movie\\\\sun.avi"
                                           << "Movie/Sun.avi";
        QTest::newRow("exact match first, lower") << "Images\\case.txt"
                                                  << "Images/case.txt";
        QTest::newRow("exact match first, upper") << "Images\\CASE.txt"
                                                  << "Images/CASE.txt";
        // A part without a match keeps its spelling; only the separators change and the folder
        // before it is still resolved.
        QTest::newRow("missing file") << "Images\\Nope.bmp"
                                      << "Images/Nope.bmp";
        QTest::newRow("missing folder") << "Pictures\\Earth.Bmp"
                                        << "Pictures/Earth.Bmp";
        QTest::newRow("file used as folder") << "Movie\\Sun.avi\\x"
                                             << "Movie/Sun.avi/x";
    }

    void resolves()
    {
        QFETCH(QString, name);
        QFETCH(QString, path);
        QCOMPARE(resolveAssetPath(name), path);
    }

    void absoluteNames()
    {
        const QString root = QDir(m_dir->path()).canonicalPath();
        QCOMPARE(resolveAssetPath(root + "/IMAGES/earth.BMP"), root + "/Images/Earth.Bmp");
    }

    void followsTheCurrentDirectory()
    {
        QCOMPARE(resolveAssetPath("images\\earth.bmp"), QStringLiteral("Images/Earth.Bmp"));
        setCurrentDir(QDir(m_dir->path()).filePath("Movie"));
        // Movie holds no Images folder, so the name returns in its own lower case.
        QCOMPARE(resolveAssetPath("images\\earth.bmp"), QStringLiteral("images/earth.bmp"));
        QCOMPARE(resolveAssetPath("SUN.AVI"), QStringLiteral("Sun.avi"));
    }

    void currentDirRoundTrip()
    {
        const QString start = currentDir();
        // The system reports the current directory with symbolic links resolved, hence the
        // canonical form of the temporary path.
        QCOMPARE(start, QDir(m_dir->path()).canonicalPath());
        setCurrentDir("Images");
        QCOMPARE(currentDir(), start + "/Images");
        setCurrentDir(start);
        QCOMPARE(currentDir(), start);
    }

    void changingToAMissingFolderFails_data()
    {
        QTest::addColumn<QString>("dir");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << "NoSuchFolder"
                                 << "File not found";
        QTest::newRow("a file") << "Movie/Sun.avi"
                                << "File not found";
    }

    void changingToAMissingFolderFails()
    {
        QFETCH(QString, dir);
        QFETCH(QString, message);
        const QString start = currentDir();
        try {
            setCurrentDir(dir);
            QFAIL("no error");
        } catch (const InOutError &error) {
            QCOMPARE(error.message(), message);
        }
        // A refused change must leave the process where it was.
        QCOMPARE(currentDir(), start);
    }

private:
    QString m_startDir;
    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(TestAssetPath)
#include "tst_assetpath.moc"
