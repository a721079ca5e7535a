#include "model/systemops.h"
#include "persist/systemfile.h"
#include "ui/diskoptions/diskoptionswindow.h"
#include "platform/numbers.h"
#include "platform/widgets/imagebutton.h"
#include "platform/widgets/scripteddialogs.h"
#include "ui/main/mainwindow.h"
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "../uifixture.h"
#include <unistd.h>

// Saving and loading through the Disk options window when the file system fails under them:
// a full disk, a read-only folder, a file gone after it was chosen, the other decimal separator.
// Whatever fails is reported and leaves both the live system and the files on disk as they were.
class TestFaults : public QObject
{
    Q_OBJECT

private:
    ScriptedDialogs m_dialogs;
    QTemporaryDir m_files;
    std::unique_ptr<MainWindow> m_main;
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

    void addPlanets(int count)
    {
        for (int i = 0; i < count; ++i)
            QVERIFY(AppendNewPlanet(m_main->system().state()));
    }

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
        if (!mount.waitForFinished(10000) || mount.exitStatus() != QProcess::NormalExit ||
            mount.exitCode() != 0)
            return QStringLiteral("mount failed: ") + QString::fromLocal8Bit(mount.readAll());
        return {};
    }

    static bool run(const QString &program, const QStringList &arguments)
    {
        return QProcess::execute(program, arguments) == 0;
    }

    // Unmounts on leaving the test, also when a comparison failed.
    struct Mounted {
        QString dir;
        ~Mounted() { run(QStringLiteral("umount"), {dir}); }
    };

    // Writes a filler file until the file system holds no more.
    static void fill(const QString &path)
    {
        QFile filler(path);
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        filler.close();
    }

    // The system the failed step must leave: its planet count, clock and first planet's name.
    struct Snapshot {
        int planets;
        Extended years;
        QString firstName;
        bool operator==(const Snapshot &) const = default;
    };
    Snapshot snapshot()
    {
        const TPlanet *first = m_main->system().state().planet(1);
        return {m_main->system().state().PlanetCount, m_main->system().state().SimYears, first ? first->Name : QString()};
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_files.isValid());
        QVERIFY(QDir::setCurrent(QStringLiteral(ORBIVEX_START_DIR)));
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
        m_disk.reset();
        m_main.reset();
        setDecimalSeparator(QLatin1Char('.'));
    }

    void init()
    {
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
        const Mounted mounted{dir};
        const QString path = dir + QStringLiteral("/system.orv");
        m_main->system().save(path);
        const QByteArray earlier = contents(path);
        QVERIFY(!earlier.isEmpty());
        fill(dir + QStringLiteral("/filler"));

        addPlanets(50);
        const Snapshot before = snapshot();
        m_dialogs.paths = {path};
        press(diskButton(DiskButton::Save));
        QCOMPARE(m_dialogs.errors, QStringList{"Disk full."});
        QCOMPARE(contents(path), earlier);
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
        QVERIFY(run(QStringLiteral("mount"),
                    {QStringLiteral("-o"), QStringLiteral("remount,ro"), dir}));

        addPlanets(3);
        const Snapshot before = snapshot();
        for (const QString &target : {path, dir + QStringLiteral("/new system.orv")}) {
            m_dialogs.errors.clear();
            m_dialogs.paths = {target};
            press(diskButton(DiskButton::Save));
            QCOMPARE(m_dialogs.errors, QStringList{"File access denied."});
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
        addPlanets(2);
        m_main->system().state().SimYears = 7.5L;
        const Snapshot before = snapshot();

        m_dialogs.paths = {path};
        m_dialogs.whileOpen = [path] { QFile::remove(path); };
        press(diskButton(DiskButton::Load));
        QCOMPARE(m_dialogs.openDialogs.size(), std::size_t(1));
        QVERIFY(!QFile::exists(path));
        QCOMPARE(m_dialogs.errors, QStringList{"File not found."});
        QVERIFY(snapshot() == before);
        QCOMPARE(QDir::currentPath(), QDir(QStringLiteral(ORBIVEX_START_DIR)).absolutePath());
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
        m_main->system().state().SimYears = 12.25L;
        m_main->system().state().RadiusScale = 0.375L;
        const QString path = m_files.filePath(QStringLiteral("separator.orv"));
        setDecimalSeparator(written);
        m_main->system().save(path);
        QVERIFY(contents(path).contains(QByteArray("12") + char(written.unicode()) + "25\r\n"));
        const QByteArray file = contents(path);
        const Snapshot saved = snapshot();
        const Extended orbit = m_main->system().state().planet(2)->Orbit;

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

QTEST_MAIN(TestFaults)
#include "tst_faults.moc"
