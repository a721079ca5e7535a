/*
 * Drives the Disk options window by mouse and checks what it does to the planet system, the files
 * and the main window. The windows are built once and shared by the tests, all working on the main
 * window's system; before each test the scripted dialogs are replaced, the system is restarted and
 * the window is shown. A test queues answers or paths in the scripted dialogs, presses a button,
 * and then reads the recorded questions, dialogs and errors. The last tests call the functions
 * that choose the folder for saved systems directly, without the window.
 */
#include "ui/help/helpwindow.h"
#include "model/systemops.h"
#include "persist/savedfolder.h"
#include "ui/diskoptions/diskoptionswindow.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/imagebutton.h"
#include "platform/widgets/readout.h"
#include "platform/widgets/scripteddialogs.h"
#include "ui/main/mainwindow.h"
#include "ui/proportions/proportionswindow.h"
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <array>
#include <memory>

#include "../uifixture.h"

// The Disk options window over a real main window, with scripted questions and dialogs.
class TestDiskOptions : public QObject
{
    Q_OBJECT

private:
    // Registered by address as the dialogs' instance, so it has to stay in place while the windows
    // are in use.
    ScriptedDialogs m_dialogs;
    QTemporaryDir m_files;
    // Owns the system that the proportions and Disk options windows are constructed with, so it is
    // created first and released last.
    std::unique_ptr<MainWindow> m_main;
    std::unique_ptr<ProportionsWindow> m_proportions;
    std::unique_ptr<DiskOptionsWindow> m_disk;
    std::unique_ptr<HelpWindow> m_help;

    ImageButton *diskButton(const char *role) const
    {
        return fixtures::child<ImageButton>(*m_disk, role);
    }

    // Sends press and release separately so that the release can land elsewhere. The action runs
    // inside the release, so when this returns, any scripted dialog or modal window it opened is
    // already finished.
    static void press(ImageButton *button, Qt::MouseButton mouseButton = Qt::LeftButton,
                      QPoint releaseAt = QPoint(10, 10))
    {
        QTest::mousePress(button, mouseButton, {}, QPoint(10, 10));
        QTest::mouseRelease(button, mouseButton, {}, releaseAt);
    }

    void addPlanets(int count)
    {
        for (int i = 0; i < count; ++i)
            QVERIFY(AppendNewPlanet(m_main->system().state()));
    }

    // Splits on CR LF. A file ending in a line break yields one empty string after it, which is
    // dropped, so "a", "b" each with a break count as two lines. A file that cannot be opened
    // gives an empty list.
    static QStringList fileLines(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

private slots:
    void initTestCase()
    {
        // Test mode moves the standard locations to test folders, so the tests that delete and
        // refill the user's Saved folder leave the real one alone.
        QStandardPaths::setTestModeEnabled(true);
        // Must come before the windows are created, because the pictures are loaded by paths
        // relative to the current folder.
        QVERIFY(QDir::setCurrent(QStringLiteral(ORBIVEX_START_DIR)));
        // Installed before any window is created, so that errors during creation are recorded and
        // the check at the end of this method can see them.
        UserDialogs::setInstance(&m_dialogs);
        m_main = std::make_unique<MainWindow>();
        m_main->create();
        m_proportions = std::make_unique<ProportionsWindow>(m_main->system());
        m_proportions->create();
        m_disk = std::make_unique<DiskOptionsWindow>(m_main->system());
        m_disk->create();
        m_help = std::make_unique<HelpWindow>();
        m_help->create();
        m_main->setProportionsWindow(m_proportions.get());
        m_main->setDiskOptionsWindow(m_disk.get());
        m_disk->setHelpWindow(m_help.get());
        QCOMPARE(m_dialogs.errors, QStringList());
    }

    void cleanupTestCase()
    {
        UserDialogs::setInstance(nullptr);
        // The windows go in the reverse order of their creation; those built on the main window's
        // system must be gone before the main window is.
        m_help.reset();
        m_disk.reset();
        m_proportions.reset();
        m_main.reset();
    }

    void init()
    {
        // Assigning in place drops queued answers, paths, hooks and records of the test before,
        // while the registered address stays valid.
        m_dialogs = ScriptedDialogs();
        // Restarting leaves no planets, so the counts in each test come only from what it adds or
        // loads itself.
        m_main->system().restart();
        m_disk->show();
    }

    void cleanup() { m_disk->hide(); }

    void layout()
    {
        QCOMPARE(m_disk->caption(), QStringLiteral("Disk options"));
        QCOMPARE(m_disk->frameStyle(), Form::FrameStyle::Dialog);
        QCOMPARE(m_disk->size(), QSize(219, 291));
        QCOMPARE(m_disk->color(), Green);
        QCOMPARE(diskButton("background")->geometry(), QRect(0, 0, 219, 291));
        const QList<std::pair<ImageButton *, QRect>> buttons = {
            {diskButton(DiskButton::New), QRect(44, 63, 135, 25)},
            {diskButton(DiskButton::Save), QRect(44, 97, 135, 25)},
            {diskButton(DiskButton::Load), QRect(44, 132, 135, 25)},
            {diskButton(DiskButton::Help), QRect(44, 168, 135, 25)},
            {diskButton(DiskButton::Back), QRect(91, 244, 45, 45)}};
        // Each button needs an accessible name because it shows a picture, which a screen reader
        // cannot read out.
        for (const auto &[button, geometry] : buttons) {
            QCOMPARE(button->geometry(), geometry);
            QVERIFY(!button->accessibleName().isEmpty());
        }
        QVERIFY(!diskButton("background")->picture().isNull());
    }

    void creationLoadsTheTenPictures()
    {
        for (const char *role : {DiskButton::New, DiskButton::Save, DiskButton::Load,
                                 DiskButton::Help, DiskButton::Back}) {
            const auto &pictures = m_disk->pictures(role);
            QVERIFY(!pictures.rest.isEmpty());
            QVERIFY(!pictures.pressed.isEmpty());
            // The two pictures must differ, or the tests that compare the shown picture after
            // press and release could not tell the states apart.
            QVERIFY(pictures.rest.image() != pictures.pressed.image());
        }
    }

    // The pictures are loaded in order; the first that is missing stops the loading.
    void aMissingPictureStopsTheLoading()
    {
        QTemporaryDir start;
        QVERIFY(QDir(start.path()).mkdir(QStringLiteral("Images")));
        // B-Load-1 is left out but B-Load-2 is there. If loading merely skipped the missing
        // picture, Load's pressed picture would be filled; its being empty shows that loading
        // stopped.
        for (const QString name : {"B-New-1", "B-New-2", "B-Save-1", "B-Save-2", "B-Load-2"}) {
            QImage picture(20, 10, QImage::Format_RGB32);
            picture.fill(Qt::gray);
            QVERIFY(picture.save(start.filePath(QStringLiteral("Images/%1.bmp").arg(name)), "BMP"));
        }
        QVERIFY(QDir::setCurrent(start.path()));
        DiskOptionsWindow form(m_main->system());
        form.create();
        // Goes back before the comparisons, because a failed one returns at once and would leave
        // the later tests in the temporary folder.
        QVERIFY(QDir::setCurrent(QStringLiteral(ORBIVEX_START_DIR)));
        QCOMPARE(m_dialogs.errors, QStringList{"Cannot open file Images/B-Load-1.bmp."});
        QVERIFY(!form.pictures(DiskButton::Save).pressed.isEmpty());
        QVERIFY(form.pictures(DiskButton::Load).pressed.isEmpty());
        QVERIFY(form.pictures(DiskButton::Back).rest.isEmpty());
    }

    void pressedThenReleasedPicture_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<Qt::MouseButton>("mouseButton");
        // In the rows of this test and of cancelCallsNothing, 3 selects Save and 4 selects Load.
        QTest::newRow("Save, left") << 3 << Qt::LeftButton;
        QTest::newRow("Save, right") << 3 << Qt::RightButton;
        QTest::newRow("Load, middle") << 4 << Qt::MiddleButton;
    }

    void pressedThenReleasedPicture()
    {
        QFETCH(int, button);
        QFETCH(Qt::MouseButton, mouseButton);
        ImageButton *image = button == 3 ? diskButton(DiskButton::Save) : diskButton(DiskButton::Load);
        const auto &pictures = m_disk->pictures(button == 3 ? DiskButton::Save : DiskButton::Load);
        QTest::mousePress(image, mouseButton, {}, QPoint(10, 10));
        QCOMPARE(image->picture(), pictures.pressed.image());
        QTest::mouseRelease(image, mouseButton, {}, QPoint(10, 10));
        QCOMPARE(image->picture(), pictures.rest.image());
        // The release ran the action: a dialog, cancelled.
        QCOMPARE(m_dialogs.saveDialogs.size() + m_dialogs.openDialogs.size(), std::size_t(1));
    }

    // A press alone does nothing but show the pressed picture; the release acts, and by then
    // the button shows its released picture again, also while the action's question, dialog
    // or window is open.
    void actsOnReleaseNotOnPress_data()
    {
        QTest::addColumn<QString>("role");
        QTest::newRow("New") << QString::fromLatin1(DiskButton::New);
        QTest::newRow("Save") << QString::fromLatin1(DiskButton::Save);
        QTest::newRow("Load") << QString::fromLatin1(DiskButton::Load);
        QTest::newRow("Help") << QString::fromLatin1(DiskButton::Help);
        QTest::newRow("Back") << QString::fromLatin1(DiskButton::Back);
    }

    void actsOnReleaseNotOnPress()
    {
        QFETCH(QString, role);
        const QByteArray roleName = role.toLatin1();
        ImageButton *image = diskButton(roleName.constData());
        const DiskOptionsWindow::ButtonPictures &pictures = m_disk->pictures(roleName.constData());
        // Counts the visible effects so far: questions asked, file dialogs opened, and one more if
        // the window is hidden, which is how Back shows. Help adds nothing here, so its window is
        // checked separately.
        const auto acted = [this] {
            return m_dialogs.questions.size() + int(m_dialogs.saveDialogs.size()) +
                   int(m_dialogs.openDialogs.size()) + (m_disk->isVisible() ? 0 : 1);
        };
        QImage whileOpen;
        int opened = 0;
        // Runs while a scripted question or dialog is open and keeps the picture shown at that
        // moment. It refers to locals of this test, which is fine only because init() replaces the
        // dialogs before the next one.
        m_dialogs.whileOpen = [&] {
            whileOpen = image->picture();
            ++opened;
        };
        QTest::mousePress(image, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(image->picture(), pictures.pressed.image());
        QCOMPARE(acted(), 0);
        QCOMPARE(opened, 0);
        QVERIFY(!m_help->isVisible());
        QTest::qWait(20); // a press held a while still does nothing
        QCOMPARE(acted() + opened, 0);

        // The help window is modal: it is looked at and closed from inside its own loop.
        if (role == QLatin1String(DiskButton::Help)) {
            // Queued before the release, since the release does not return until the help window
            // closes. The timer then fires inside the modal loop.
            QTimer::singleShot(0, m_help.get(), [&] {
                whileOpen = image->picture();
                ++opened;
                m_help->close();
            });
        }
        QTest::mouseRelease(image, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(image->picture(), pictures.rest.image());
        // Back opens nothing, so there is no picture taken in between and the hidden window is the
        // only effect to check.
        if (role == QLatin1String(DiskButton::Back)) {
            QVERIFY(!m_disk->isVisible());
        } else {
            QCOMPARE(opened, 1);
            QCOMPARE(whileOpen, pictures.rest.image());
        }
    }

    void newAnsweredNoLeavesEverything()
    {
        addPlanets(2);
        m_dialogs.answers = {false};
        press(diskButton(DiskButton::New));
        QCOMPARE(m_dialogs.questions,
                 QStringList{"Do you really want to create new planet system?"});
        QCOMPARE(m_main->system().state().PlanetCount, 2);
        QVERIFY(m_disk->isVisible());
    }

    void newAnsweredYesRestartsAndCloses()
    {
        // The state is moved away from its starting values first, so that the zeros checked below
        // can only come from the restart.
        addPlanets(3);
        m_main->system().state().ActivePlanet = 2;
        m_main->system().state().SimYears = 12.5L;
        m_dialogs.answers = {true};
        press(diskButton(DiskButton::New));
        QCOMPARE(m_main->system().state().PlanetCount, 0);
        QCOMPARE(m_main->system().state().ActivePlanet, 0);
        QVERIFY(m_main->system().state().Paused);
        // Planets are numbered from 1, so this is the first one's slot; it must be emptied and not
        // just left out of the count.
        QVERIFY(!m_main->system().state().Planets[1]);
        // The clock is read from the main window's readouts, which shows that the restart reached
        // the display as well as the state.
        for (const char *field : {"clockThousandMillions", "clockMillions", "clockThousands",
                                  "clockYears", "clockThousandths"})
            QCOMPARE(fixtures::child<Readout>(*m_main, field)->text(), QStringLiteral("000"));
        QVERIFY(!m_disk->isVisible());
    }

    void saveWritesTheChosenFile()
    {
        addPlanets(2);
        const QString path = m_files.filePath(QStringLiteral("two planets.orv"));
        m_dialogs.paths = {path};
        press(diskButton(DiskButton::Save));
        QCOMPARE(m_dialogs.saveDialogs.size(), std::size_t(1));
        const FileDialogOptions &options = m_dialogs.saveDialogs.front();
        // This filter text has spaces around its hyphen and the one for loading does not, so each
        // test compares its own literal.
        QCOMPARE(options.filter, QStringLiteral("Планетарные системы (Orbivex - 2)|*.orv"));
        QCOMPARE(options.defaultExtension, QStringLiteral("orv"));
        QCOMPARE(options.initialDir, SavedFolder(m_main->system().startDir()));
        QVERIFY(options.hideReadOnly);
        QVERIFY(options.pathMustExist);
        // A file has nine lines plus eight for each planet, so two planets give 25.
        QCOMPARE(fileLines(path).size(), 9 + 8 * 2);
        QCOMPARE(m_dialogs.errors, QStringList());
        QVERIFY(m_disk->isVisible());
        // Saving to another folder must leave the current folder as it was, since pictures are
        // found relative to it. The canonical path resolves links, so that both sides name the
        // folder alike.
        QCOMPARE(QDir::currentPath(), QDir(m_main->system().startDir()).canonicalPath());
    }

    void loadReadsTheChosenFile()
    {
        addPlanets(3);
        const QString path = m_files.filePath(QStringLiteral("three planets.orv"));
        m_main->system().save(path);
        // Emptying the system after saving means that the three planets counted later must have
        // come from the file.
        m_main->system().restart();
        m_dialogs.paths = {path};
        press(diskButton(DiskButton::Load));
        QCOMPARE(m_dialogs.openDialogs.size(), std::size_t(1));
        const FileDialogOptions &options = m_dialogs.openDialogs.front();
        QCOMPARE(options.filter, QStringLiteral("Планетарные системы (Orbivex-2)|*.orv"));
        QCOMPARE(options.defaultExtension, QStringLiteral("orv"));
        QCOMPARE(options.initialDir, SavedFolder(m_main->system().startDir()));
        QVERIFY(options.hideReadOnly);
        QCOMPARE(m_main->system().state().PlanetCount, 3);
        QVERIFY(m_disk->isVisible());
    }

    void cancelCallsNothing_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("Save") << 3;
        QTest::newRow("Load") << 4;
    }

    void cancelCallsNothing()
    {
        QFETCH(int, button);
        addPlanets(1);
        m_main->system().state().SimYears = 3.0L;
        // Listed before the press, because earlier tests may have left files here; cancelling must
        // add none and remove none.
        const QStringList before = QDir(m_files.path()).entryList(QDir::Files);
        press(button == 3 ? diskButton(DiskButton::Save) : diskButton(DiskButton::Load));
        QCOMPARE(m_dialogs.saveDialogs.size() + m_dialogs.openDialogs.size(), std::size_t(1));
        QCOMPARE(m_main->system().state().PlanetCount, 1);
        QCOMPARE(m_main->system().state().SimYears, 3.0L);
        QCOMPARE(QDir(m_files.path()).entryList(QDir::Files), before);
        QCOMPARE(m_dialogs.errors, QStringList());
        QVERIFY(m_disk->isVisible());
    }

    void loadingAMissingFileIsReported()
    {
        addPlanets(2);
        const QString missing = m_files.filePath(QStringLiteral("no such system.orv"));
        m_dialogs.paths = {missing};
        press(diskButton(DiskButton::Load));
        // The message carries the full path on its second line. The planets already there must
        // survive the failed load.
        QCOMPARE(m_dialogs.errors, QStringList{"File not found.\n" + missing});
        QCOMPARE(m_main->system().state().PlanetCount, 2);
        QVERIFY(m_disk->isVisible());
    }

    void releasedOffTheButtonStillActs()
    {
        addPlanets(1);
        m_dialogs.answers = {true};
        // The button is 135 by 25, so this point, counted from its own corner, lies well outside
        // it. The release still goes to the button that was pressed.
        press(diskButton(DiskButton::New), Qt::LeftButton, QPoint(-40, 150));
        QCOMPARE(m_dialogs.questions.size(), 1);
        QCOMPARE(m_main->system().state().PlanetCount, 0);
        QVERIFY(!m_disk->isVisible());
    }

    void aClickActsOnce()
    {
        // A full click gives the button both a mouse release and a click, and the action must not
        // run for each of them: one dialog, not two.
        QTest::mouseClick(diskButton(DiskButton::Save), Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(m_dialogs.saveDialogs.size(), std::size_t(1));
    }

    // Keyboard and screen readers press a button without a mouse-up.
    void aPressWithoutTheMouseActs()
    {
        // click() sends no mouse events, so this reaches the action by the way that does not
        // depend on a release.
        diskButton(DiskButton::Back)->click();
        QVERIFY(!m_disk->isVisible());
    }

    void helpShowsTheHelpWindowModally()
    {
        bool shownModal = false;
        // Set up before the press, which blocks until the help window is closed. The modal state
        // is noted inside the loop because the window is hidden again afterwards.
        QTimer::singleShot(0, m_help.get(), [&] {
            shownModal = m_help->isVisible() && m_help->isShownModal();
            m_help->close();
        });
        press(diskButton(DiskButton::Help));
        QVERIFY(shownModal);
        QVERIFY(!m_help->isVisible());
        QVERIFY(m_disk->isVisible());
    }

    // A window given by its builder is built at the first Help and shown again after that;
    // nothing is built before the help is asked for.
    void helpWindowIsBuiltWhenFirstOpened()
    {
        std::unique_ptr<HelpWindow> built;
        int builds = 0;
        // The builder hands out a plain pointer while the local keeps ownership, and it returns
        // the same window if asked again.
        m_disk->setHelpWindowBuilder([&]() -> Form * {
            ++builds;
            if (!built) {
                built = std::make_unique<HelpWindow>();
                built->create();
            }
            return built.get();
        });
        QCOMPARE(builds, 0);
        // The second pass must show the window again with the build count still at 1.
        for (int opening = 1; opening <= 2; ++opening) {
            bool shownModal = false;
            // The timer belongs to the Disk options window because at the first opening the help
            // window does not exist yet when the timer is set.
            QTimer::singleShot(0, m_disk.get(), [&] {
                shownModal = built && built->isVisible() && built->isShownModal();
                if (built)
                    built->close();
            });
            press(diskButton(DiskButton::Help));
            QVERIFY(shownModal);
            QCOMPARE(builds, 1);
            QVERIFY(!built->isVisible());
            QVERIFY(m_disk->isVisible());
        }
        // Gives back the shared help window, since the builder refers to locals that end with this
        // test.
        m_disk->setHelpWindow(m_help.get());
    }

    void closingGivesTheDiskButtonItsReleasedPicture_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Back") << "back";
        QTest::newRow("New, confirmed") << "new";
        QTest::newRow("close box") << "close";
    }

    void closingGivesTheDiskButtonItsReleasedPicture()
    {
        QFETCH(QString, how);
        ImageButton *mainDisk = fixtures::child<ImageButton>(*m_main, MainButton::Disk);
        // Puts the open picture on the main window's button by hand, as the window was not opened
        // through that button. Without it the final comparison would hold even if closing changed
        // nothing.
        mainDisk->setPicture(m_main->pictures().diskOpen);
        QVERIFY(mainDisk->picture() != m_main->pictures().diskRest.image());
        // Only the New row asks a question and uses this answer.
        m_dialogs.answers = {true};
        if (how == QLatin1String("back"))
            press(diskButton(DiskButton::Back));
        else if (how == QLatin1String("new"))
            press(diskButton(DiskButton::New));
        else
            m_disk->close();
        QVERIFY(!m_disk->isVisible());
        QCOMPARE(mainDisk->picture(), m_main->pictures().diskRest.image());
    }

    void savedFolderBesideTheProgramWhenWritable()
    {
        QTemporaryDir start;
        QVERIFY(QDir(start.path()).mkdir(QStringLiteral("Saved")));
        QCOMPARE(SavedFolder(start.path()), QDir(start.path()).absoluteFilePath("Saved"));
    }

    void savedFolderInTheUserDataOtherwise()
    {
        QTemporaryDir start;
        const QString own = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                            QStringLiteral("/Saved");
        // Removed first, so that finding the folder afterwards proves that the call created it.
        QDir(own).removeRecursively();
        // The start folder is writable but has no Saved folder in it, so the user's own is chosen.
        // A start folder that does not exist leads to the same place.
        QCOMPARE(SavedFolder(start.path()), own);
        QVERIFY(QFileInfo(own).isDir());
        QCOMPARE(SavedFolder(start.path() + QStringLiteral("/missing")), own);
    }

    // An installed program's Saved folder is read-only: the user's own folder starts with
    // copies of its examples, once.
    void userSavedFolderStartsWithTheExamples()
    {
        QTemporaryDir examples;
        // One file of each kind, since only the .orv one counts as an example and the text file
        // must stay behind.
        for (const QString name : {"Example.orv", "Notes.txt"}) {
            QFile file(examples.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QString own = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                            QStringLiteral("/Saved");
        QDir(own).removeRecursively();
        QCOMPARE(UserSavedFolder(examples.path()), own);
        QCOMPARE(QDir(own).entryList(QDir::Files), QStringList{"Example.orv"});
        // Deleting the copy and asking again shows that the examples are copied only once: the
        // folder now exists, so an example the user removed does not come back.
        QVERIFY(QFile::remove(own + QStringLiteral("/Example.orv")));
        QCOMPARE(UserSavedFolder(examples.path()), own);
        QCOMPARE(QDir(own).entryList(QDir::Files), QStringList());
    }
};

QTEST_MAIN(TestDiskOptions)
#include "tst_diskoptions.moc"
