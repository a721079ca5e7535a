/*
 * Drives save and load through a real main window and its Disk options window, with scripted
 * answers standing in for the user. Both windows are built once in initTestCase and shared, so
 * init puts dialogs, decimal separator and model back before each test. A test prepares a file or
 * a mount, takes a Snapshot of the live system, scripts the path the dialog will return and
 * presses Save or Load. It then compares the reported errors, the snapshot and usually the bytes
 * or names on disk. Tests that need a file system of their own mount a tmpfs and are skipped where
 * that is impossible.
 */
#include "model/systemops.h"
#include "persist/systemfile.h"
#include "ui/diskoptions/diskoptionswindow.h"
#include "platform/numbers.h"
#include "platform/widgets/imagebutton.h"
#include "platform/widgets/scripteddialogs.h"
#include "ui/main/mainwindow.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "../uifixture.h"

// Saving and loading through the Disk options window when the file system fails under them:
// a full disk, a read-only folder, a file gone after it was chosen, the other decimal separator.
// Whatever fails is reported and leaves both the live system and the files on disk as they were.
class TestFaults : public QObject
{
    Q_OBJECT

private:
    // Installed by address as the UserDialogs instance, so it must outlive the windows' use of it;
    // init assigns a fresh value into the same object and the address stays good.
    ScriptedDialogs m_dialogs;
    // Shared by all tests and not emptied between them, so each test uses file names of its own;
    // mkfifo, for one, fails on a name that already exists.
    QTemporaryDir m_files;
    std::unique_ptr<MainWindow> m_main;
    // Built on the system owned by m_main, so it is declared after it and destroyed before it.
    std::unique_ptr<DiskOptionsWindow> m_disk;

    ImageButton *diskButton(const char *role) const
    {
        return fixtures::child<ImageButton>(*m_disk, role);
    }

    static void press(ImageButton *button)
    {
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(10, 10));
    }

    // Adds to the model directly, without the window's question. A QVERIFY that fails in here
    // leaves only this helper: the test is marked failed but its body goes on.
    void addPlanets(int count)
    {
        for (int i = 0; i < count; ++i)
            QVERIFY(AppendNewPlanet(m_main->system().state()));
    }

    // A file that cannot be opened reads as empty, the same as one with no bytes, which is why the
    // full-disk test first checks that its earlier contents are not empty.
    static QByteArray contents(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A small file system of its own at `dir`, for faults only a real one shows; empty when
    // it cannot be made (not root, or no mounting allowed), with the reason.
    static QString mountTmpfs(const QString &dir, const QString &options)
    {
        if (geteuid() != 0)
            return QStringLiteral("mounting a small file system needs root");
        QProcess mount;
        mount.start(QStringLiteral("mount"),
                    {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"), options,
                     QStringLiteral("tmpfs"), dir});
        // waitForFinished also returns false when the program could not be started or takes longer
        // than 10 seconds. The exit code means something only after a normal exit, so it is tested
        // last.
        if (!mount.waitForFinished(10000) || mount.exitStatus() != QProcess::NormalExit ||
            mount.exitCode() != 0)
            return QStringLiteral("mount failed: ") + QString::fromLocal8Bit(mount.readAll());
        return {};
    }

    // execute gives a negative number when the program cannot start or crashes, so 0 stands for a
    // normal, successful exit alone.
    static bool run(const QString &program, const QStringList &arguments)
    {
        return QProcess::execute(program, arguments) == 0;
    }

    // Unmounts on leaving the test, also when a comparison failed.
    struct Mounted {
        QString dir;
        // Create this only once the mount has succeeded, or it would try to unmount a plain
        // folder.
        ~Mounted() { run(QStringLiteral("umount"), {dir}); }
    };

    // Writes a filler file until the file system holds no more.
    static void fill(const QString &path)
    {
        QFile filler(path);
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        // The flush hands each block to the file system at once. Without it QFile could keep a
        // block in its buffer and the lack of space would show up only at the close. With size=64k
        // the loop ends after at most 16 blocks of 4096 bytes.
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        filler.close();
    }

    // The system the failed step must leave: its planet count, clock and first planet's name.
    struct Snapshot {
        int planets;
        Extended years;
        QString firstName;
        // Compares the years exactly, with no tolerance: a failed step must not have touched them
        // at all.
        bool operator==(const Snapshot &) const = default;
    };
    Snapshot snapshot()
    {
        // Planets are numbered from 1. With none there is no first planet, and the name in the
        // snapshot stays empty.
        const TPlanet *first = m_main->system().state().planet(1);
        return {m_main->system().state().PlanetCount, m_main->system().state().SimYears, first ? first->Name : QString()};
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_files.isValid());
        QVERIFY(QDir::setCurrent(QStringLiteral(ORBIVEX_START_DIR)));
        // Installed before the main window is made, so an error raised while the windows are
        // created lands in the list checked at the end.
        UserDialogs::setInstance(&m_dialogs);
        m_main = std::make_unique<MainWindow>();
        m_main->create();
        m_disk = std::make_unique<DiskOptionsWindow>(m_main->system());
        m_disk->create();
        m_main->setDiskOptionsWindow(m_disk.get());
        QCOMPARE(m_dialogs.errors, QStringList());
    }

    void cleanupTestCase()
    {
        UserDialogs::setInstance(nullptr);
        // The Disk options window refers to the main window's system and has to go first.
        m_disk.reset();
        m_main.reset();
        setDecimalSeparator(QLatin1Char('.'));
    }

    void init()
    {
        // Clears scripted paths, answers and hooks as well as recorded errors, so nothing left by
        // a failed test answers a dialog of the next one.
        m_dialogs = ScriptedDialogs();
        setDecimalSeparator(QLatin1Char('.'));
        m_main->system().restart();
        m_disk->show();
    }

    void cleanup() { m_disk->hide(); }

    void saveOntoAFullDiskKeepsTheEarlierFile()
    {
        const QString dir = m_files.filePath(QStringLiteral("small"));
        QVERIFY(QDir().mkpath(dir));
        if (const QString why = mountTmpfs(dir, QStringLiteral("size=64k")); !why.isEmpty())
            QSKIP(qPrintable(why));
        // Declared after the skip check, so the unmount runs only where a mount was made.
        const Mounted mounted{dir};
        const QString path = dir + QStringLiteral("/system.orv");
        m_main->system().save(path);
        const QByteArray earlier = contents(path);
        QVERIFY(!earlier.isEmpty());
        fill(dir + QStringLiteral("/filler"));

        addPlanets(50);
        // Taken with the 50 new planets in place: the live system must keep them although the file
        // could not take them.
        const Snapshot before = snapshot();
        m_dialogs.paths = {path};
        m_dialogs.answers = {true}; // replace it
        press(diskButton(DiskButton::Save));
        QCOMPARE(m_dialogs.questions.size(), 1);
        QCOMPARE(m_dialogs.errors, QStringList{"Disk full.\n" + path});
        QCOMPARE(contents(path), earlier);
        // Hidden names are listed too, so a temporary file left behind by the failed save would
        // show up here.
        QCOMPARE(QDir(dir).entryList(QDir::Files | QDir::Hidden),
                 QStringList({"filler", "system.orv"}));
        QVERIFY(snapshot() == before);
        QCOMPARE(QDir::currentPath(), QDir(QStringLiteral(ORBIVEX_START_DIR)).absolutePath());
    }

    void saveIntoAReadOnlyFolderChangesNothing()
    {
        const QString dir = m_files.filePath(QStringLiteral("readonly"));
        QVERIFY(QDir().mkpath(dir));
        if (const QString why = mountTmpfs(dir, QStringLiteral("size=64k")); !why.isEmpty())
            QSKIP(qPrintable(why));
        const Mounted mounted{dir};
        const QString path = dir + QStringLiteral("/system.orv");
        addPlanets(1);
        m_main->system().save(path);
        const QByteArray earlier = contents(path);
        // Saved while still writable, then remounted read-only. Permission bits would not do,
        // since the test runs as root here and root passes them.
        QVERIFY(run(QStringLiteral("mount"),
                    {QStringLiteral("-o"), QStringLiteral("remount,ro"), dir}));

        addPlanets(3);
        const Snapshot before = snapshot();
        // Two cases: replacing a file that exists and creating one that does not. Errors add up in
        // the list, so it is emptied for each.
        for (const QString &target : {path, dir + QStringLiteral("/new system.orv")}) {
            m_dialogs.errors.clear();
            m_dialogs.paths = {target};
            m_dialogs.answers = {true}; // replace it, where it exists
            press(diskButton(DiskButton::Save));
            QCOMPARE(m_dialogs.errors, QStringList{"File access denied.\n" + target});
        }
        QCOMPARE(contents(path), earlier);
        QCOMPARE(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList{"system.orv"});
        QVERIFY(snapshot() == before);
    }

    void loadOfAFileRemovedAfterChoosingChangesNothing()
    {
        const QString path = m_files.filePath(QStringLiteral("going.orv"));
        addPlanets(4);
        m_main->system().save(path);
        m_main->system().restart();
        // The live system differs from the saved one in planet count (2 against 4) and clock, so a
        // load that went through even partly would change the snapshot.
        addPlanets(2);
        m_main->system().state().SimYears = 7.5L;
        const Snapshot before = snapshot();

        m_dialogs.paths = {path};
        // Runs while the dialog is open: the file is there when Load is pressed and gone by the
        // time it is to be read.
        m_dialogs.whileOpen = [path] { QFile::remove(path); };
        press(diskButton(DiskButton::Load));
        QCOMPARE(m_dialogs.openDialogs.size(), std::size_t(1));
        QVERIFY(!QFile::exists(path));
        QCOMPARE(m_dialogs.errors, QStringList{"File not found.\n" + path});
        QVERIFY(snapshot() == before);
        QCOMPARE(QDir::currentPath(), QDir(QStringLiteral(ORBIVEX_START_DIR)).absolutePath());
    }

    // What the Load dialog may be given that is no system file: refused with its message,
    // at once (a pipe is not waited on), and the system on screen stays as it was.
    void loadOfWhatIsNoSystemFile_data()
    {
        // Qt Test calls this first and then runs the test of the same name once for each row, with
        // init and cleanup around each run.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message"); // %1: the path
        QTest::newRow("named pipe") << "pipe.orv"
                                    << "%1 is not a file.";
        QTest::newRow("folder") << "folder.orv"
                                << "%1 is not a file.";
        // The size is 100 x 1024 x 1024 = 104857600 bytes against a limit of 1024 x 1024 =
        // 1048576.
        QTest::newRow("100 MB") << "large.orv"
                                << "%1 is too large to read (104857600 bytes; at most 1048576).";
        QTest::newRow("lines end in LF alone")
            << "unix.orv"
            << "'0 Sun 700000 1.9E30 0 0 0.03802969938425…' is not a valid floating point "
               "value on line 1 of unix.orv: the file's lines end in LF alone, where a system "
               "file's end in CR LF.";
        QTest::newRow("a long line")
            << "long.orv"
            << "'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx…' is not a valid floating point value "
               "on line 3 of long.orv.";
        QTest::newRow("UTF-8 name code page 1251 cannot hold")
            << "utf8.orv"
            << QStringLiteral("The sun's name 'Sol ☉' on line 2 of utf8.orv holds the character "
                              "'☉', which a system file in code page 1251 cannot hold.");
        QTest::newRow("sun mass below 0")
            << "negative.orv"
            << "The sun's mass '-1.9E30' on line 4 of negative.orv lies outside 1E20 to 1E40 kg.";
    }

    void loadOfWhatIsNoSystemFile()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        const QDir dir(m_files.path());
        QVERIFY(dir.mkpath(QStringLiteral("bad")));
        const QString path = dir.filePath(QStringLiteral("bad/") + name);
        // The file object is closed on return, so the bytes are on disk before Load is pressed.
        const auto write = [&](const QByteArray &bytes) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        const QByteArray tail = "0\r\n0.0380296993842535\r\n0.25\r\n8000000\r\n";
        if (name == "pipe.orv") {
            // Opening a pipe for reading normally blocks until a writer comes, and none ever does
            // here.
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0644) == 0);
        } else if (name == "folder.orv") {
            QVERIFY(dir.mkpath(path));
        } else if (name == "large.orv") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(100 * 1024 * 1024));
        } else if (name == "unix.orv") {
            write("0\nSun\n700000\n1.9E30\n0\n0\n0.0380296993842535\n0.25\n8000000\n");
        } else if (name == "long.orv") {
            // 10000000 / 20 = 500000 characters, below the 1048576 byte limit, so the file is
            // refused for its third line and not for its size.
            write("0\r\nSun\r\n" + QByteArray(10 * 1000 * 1000 / 20, 'x') + "\r\n1.9E30\r\n0\r\n" + tail);
        } else if (name == "utf8.orv") {
            write("0\r\n" + QStringLiteral("Sol ☉").toUtf8() + "\r\n700000\r\n1.9E30\r\n0\r\n" + tail);
        } else {
            write("0\r\nSun\r\n700000\r\n-1.9E30\r\n0\r\n" + tail);
        }
        addPlanets(3);
        const Snapshot before = snapshot();
        const QImage scene = m_main->system().scene().SceneBuffer.image().copy();
        QElapsedTimer timer;
        timer.start();
        m_dialogs.paths = {path};
        press(diskButton(DiskButton::Load));
        // Catches slow handling of the long line or the large file; an open that waited on the
        // pipe would not get as far as this.
        QVERIFY(timer.elapsed() < 5000);
        // Only some messages carry the path, and arg() on a text without a %1 marker prints a
        // warning.
        QCOMPARE(m_dialogs.errors, QStringList{message.contains("%1") ? message.arg(path) : message});
        QVERIFY(snapshot() == before);
        QCOMPARE(m_main->system().scene().SceneBuffer.image(), scene);
        QCOMPARE(QDir::currentPath(), QDir(QStringLiteral(ORBIVEX_START_DIR)).absolutePath());
        QVERIFY(m_disk->isVisible());
    }

    // A pipe chosen in the Save dialog stays a pipe, and nothing waits for a reader.
    void saveOntoAPipeChangesNothing()
    {
        const QString path = m_files.filePath(QStringLiteral("pipe to save.orv"));
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0644) == 0);
        addPlanets(2);
        m_dialogs.paths = {path};
        press(diskButton(DiskButton::Save));
        QCOMPARE(m_dialogs.errors, QStringList{path + QStringLiteral(" is not a file.")});
        struct stat info {
        };
        // Asks about the name itself without following a link: a save that wrote a new file and
        // renamed it over the pipe would leave a regular file here.
        QVERIFY(::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISFIFO(info.st_mode));
        QVERIFY(!QDir(m_files.path()).entryList(QDir::Hidden | QDir::Files).join(' ').contains(".save-"));
    }

    void loadUnderTheOtherSeparator_data()
    {
        QTest::addColumn<QChar>("written");
        QTest::addColumn<QChar>("read");
        QTest::newRow("point file, comma reader") << QChar('.') << QChar(',');
        QTest::newRow("comma file, point reader") << QChar(',') << QChar('.');
    }

    void loadUnderTheOtherSeparator()
    {
        QFETCH(QChar, written);
        QFETCH(QChar, read);
        addPlanets(3);
        // 12.25 and 0.375 have exact binary forms and survive the trip through text, so they can
        // be compared exactly afterwards.
        m_main->system().state().SimYears = 12.25L;
        m_main->system().state().RadiusScale = 0.375L;
        const QString path = m_files.filePath(QStringLiteral("separator.orv"));
        setDecimalSeparator(written);
        m_main->system().save(path);
        // Makes sure the file really holds the chosen separator, such as 12,25 for the comma row;
        // otherwise the load would prove nothing.
        QVERIFY(contents(path).contains(QByteArray("12") + char(written.unicode()) + "25\r\n"));
        const QByteArray file = contents(path);
        const Snapshot saved = snapshot();
        const Extended orbit = m_main->system().state().planet(2)->Orbit;

        // Empties the live system, so the values compared below can have come only from the file.
        m_main->system().restart();
        setDecimalSeparator(read);
        m_dialogs.paths = {path};
        press(diskButton(DiskButton::Load));
        QCOMPARE(m_dialogs.errors, QStringList());
        QVERIFY(snapshot() == saved);
        QCOMPARE(m_main->system().state().RadiusScale.value(), 0.375L);
        // An extended value travels as 15 significant digits.
        QCOMPARE(generalText(m_main->system().state().planet(2)->Orbit), generalText(orbit));
        QCOMPARE(contents(path), file);
    }
};

// The class is declared in this source file, so its moc output has to be included after it.
QTEST_MAIN(TestFaults)
#include "tst_faults.moc"
