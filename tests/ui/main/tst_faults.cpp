#include "model/systemops.h"
#include "persist/systemfile.h"
#include "ui/diskoptions/tform3.h"
#include "platform/numbers.h"
#include "platform/widgets/imagebutton.h"
#include "platform/widgets/scripteddialogs.h"
#include "ui/main/tform1.h"
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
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

    static void press(ImageButton *button)
    {
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(10, 10));
    }

    static void addPlanets(int count)
    {
        for (int i = 0; i < count; ++i)
            QVERIFY(AppendNewPlanet(Form1->System, Form1->TypeImages));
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
    static Snapshot snapshot()
    {
        const TPlanet *first = Form1->System.planet(1);
        return {Form1->System.PlanetCount, Form1->System.SimYears, first ? first->Name : QString()};
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_files.isValid());
        QVERIFY(QDir::setCurrent(QStringLiteral(ORBIVEX_START_DIR)));
        UserDialogs::setInstance(&m_dialogs);
        Form1 = new TForm1;
        Form1->create();
        Form3 = new TForm3;
        Form3->create();
        QCOMPARE(m_dialogs.errors, QStringList());
    }

    void cleanupTestCase()
    {
        UserDialogs::setInstance(nullptr);
        delete Form3;
        delete Form1;
        setDecimalSeparator(QLatin1Char('.'));
    }

    void init()
    {
        m_dialogs = ScriptedDialogs();
        setDecimalSeparator(QLatin1Char('.'));
        Form1->Restart();
        Form3->show();
    }

    void cleanup() { Form3->hide(); }

    void saveOntoAFullDiskKeepsTheEarlierFile()
    {
        const QString dir = m_files.filePath(QStringLiteral("small"));
        QVERIFY(QDir().mkpath(dir));
        if (const QString why = mountTmpfs(dir, QStringLiteral("size=64k")); !why.isEmpty())
            QSKIP(qPrintable(why));
        const Mounted mounted{dir};
        const QString path = dir + QStringLiteral("/system.orv");
        Form1->SaveSystem(path);
        const QByteArray earlier = contents(path);
        QVERIFY(!earlier.isEmpty());
        fill(dir + QStringLiteral("/filler"));

        addPlanets(50);
        const Snapshot before = snapshot();
        m_dialogs.paths = {path};
        m_dialogs.answers = {true}; // replace it
        press(Form3->Image3);
        QCOMPARE(m_dialogs.questions.size(), 1);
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
        Form1->SaveSystem(path);
        const QByteArray earlier = contents(path);
        QVERIFY(run(QStringLiteral("mount"),
                    {QStringLiteral("-o"), QStringLiteral("remount,ro"), dir}));

        addPlanets(3);
        const Snapshot before = snapshot();
        for (const QString &target : {path, dir + QStringLiteral("/new system.orv")}) {
            m_dialogs.errors.clear();
            m_dialogs.paths = {target};
            m_dialogs.answers = {true}; // replace it, where it exists
            press(Form3->Image3);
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
        Form1->SaveSystem(path);
        Form1->Restart();
        addPlanets(2);
        Form1->System.SimYears = 7.5L;
        const Snapshot before = snapshot();

        m_dialogs.paths = {path};
        m_dialogs.whileOpen = [path] { QFile::remove(path); };
        press(Form3->Image4);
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
        Form1->System.SimYears = 12.25L;
        Form1->System.RadiusScale = 0.375L;
        const QString path = m_files.filePath(QStringLiteral("separator.orv"));
        setDecimalSeparator(written);
        Form1->SaveSystem(path);
        QVERIFY(contents(path).contains(QByteArray("12") + char(written.unicode()) + "25\r\n"));
        const QByteArray file = contents(path);
        const Snapshot saved = snapshot();
        const Extended orbit = Form1->System.planet(2)->Orbit;

        Form1->Restart();
        setDecimalSeparator(read);
        m_dialogs.paths = {path};
        press(Form3->Image4);
        QCOMPARE(m_dialogs.errors, QStringList());
        QVERIFY(snapshot() == saved);
        QCOMPARE(Form1->System.RadiusScale.value(), 0.375L);
        // An extended value travels as 15 significant digits.
        QCOMPARE(generalText(Form1->System.planet(2)->Orbit), generalText(orbit));
        QCOMPARE(contents(path), file);
    }
};

QTEST_MAIN(TestFaults)
#include "tst_faults.moc"
