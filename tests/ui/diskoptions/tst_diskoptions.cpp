#include "ui/help/tform5.h"
#include "model/systemops.h"
#include "persist/savedfolder.h"
#include "ui/diskoptions/tform3.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/imagebutton.h"
#include "platform/widgets/scripteddialogs.h"
#include "ui/main/tform1.h"
#include "ui/proportions/tform2.h"
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <array>
#include <memory>

// The Disk options window over a real main window, with scripted questions and dialogs.
class TestDiskOptions : public QObject
{
    Q_OBJECT

private:
    ScriptedDialogs m_dialogs;
    QTemporaryDir m_files;

    static void press(ImageButton *button, Qt::MouseButton mouseButton = Qt::LeftButton,
                      QPoint releaseAt = QPoint(10, 10))
    {
        QTest::mousePress(button, mouseButton, {}, QPoint(10, 10));
        QTest::mouseRelease(button, mouseButton, {}, releaseAt);
    }

    static void addPlanets(int count)
    {
        for (int i = 0; i < count; ++i)
            QVERIFY(AppendNewPlanet(Form1->System));
    }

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
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(QDir::setCurrent(QStringLiteral(ORBIVEX_START_DIR)));
        UserDialogs::setInstance(&m_dialogs);
        Form1 = new TForm1;
        Form1->create();
        Form2 = new TForm2;
        Form2->create();
        Form3 = new TForm3;
        Form3->create();
        Form5 = new TForm5;
        Form5->create();
        QCOMPARE(m_dialogs.errors, QStringList());
    }

    void cleanupTestCase()
    {
        UserDialogs::setInstance(nullptr);
        delete Form5;
        delete Form3;
        delete Form2;
        delete Form1;
    }

    void init()
    {
        m_dialogs = ScriptedDialogs();
        Form1->Restart();
        Form3->show();
    }

    void cleanup() { Form3->hide(); }

    void layout()
    {
        QCOMPARE(Form3->caption(), QStringLiteral("Disk options"));
        QCOMPARE(Form3->frameStyle(), Form::FrameStyle::Dialog);
        QCOMPARE(Form3->size(), QSize(219, 291));
        QCOMPARE(Form3->color(), Green);
        QCOMPARE(Form3->Image1->geometry(), QRect(0, 0, 219, 291));
        const QList<std::pair<ImageButton *, QRect>> buttons = {
            {Form3->Image2, QRect(44, 63, 135, 25)},
            {Form3->Image3, QRect(44, 97, 135, 25)},
            {Form3->Image4, QRect(44, 132, 135, 25)},
            {Form3->Image5, QRect(44, 168, 135, 25)},
            {Form3->Image6, QRect(91, 244, 45, 45)}};
        for (const auto &[button, geometry] : buttons) {
            QCOMPARE(button->geometry(), geometry);
            QVERIFY(!button->accessibleName().isEmpty());
        }
        QVERIFY(!Form3->Image1->picture().isNull());
    }

    void creationLoadsTheTenPictures()
    {
        for (const auto *pair :
             {&Form3->NewButtonBitmaps, &Form3->SaveButtonBitmaps, &Form3->LoadButtonBitmaps,
              &Form3->HelpButtonBitmaps, &Form3->BackButtonBitmaps}) {
            QVERIFY(!(*pair)[0].isEmpty());
            QVERIFY(!(*pair)[1].isEmpty());
            QVERIFY((*pair)[0].image() != (*pair)[1].image());
        }
    }

    // The pictures are loaded in order; the first that is missing stops the loading.
    void aMissingPictureStopsTheLoading()
    {
        QTemporaryDir start;
        QVERIFY(QDir(start.path()).mkdir(QStringLiteral("Images")));
        for (const QString name : {"B-New-1", "B-New-2", "B-Save-1", "B-Save-2", "B-Load-2"}) {
            QImage picture(20, 10, QImage::Format_RGB32);
            picture.fill(Qt::gray);
            QVERIFY(picture.save(start.filePath(QStringLiteral("Images/%1.bmp").arg(name)), "BMP"));
        }
        QVERIFY(QDir::setCurrent(start.path()));
        TForm3 form;
        form.create();
        QVERIFY(QDir::setCurrent(QStringLiteral(ORBIVEX_START_DIR)));
        QCOMPARE(m_dialogs.errors, QStringList{"Cannot open file Images/B-Load-1.bmp."});
        QVERIFY(!form.SaveButtonBitmaps[1].isEmpty());
        QVERIFY(form.LoadButtonBitmaps[1].isEmpty());
        QVERIFY(form.BackButtonBitmaps[0].isEmpty());
    }

    void pressedThenReleasedPicture_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<Qt::MouseButton>("mouseButton");
        QTest::newRow("Save, left") << 3 << Qt::LeftButton;
        QTest::newRow("Save, right") << 3 << Qt::RightButton;
        QTest::newRow("Load, middle") << 4 << Qt::MiddleButton;
    }

    void pressedThenReleasedPicture()
    {
        QFETCH(int, button);
        QFETCH(Qt::MouseButton, mouseButton);
        ImageButton *image = button == 3 ? Form3->Image3 : Form3->Image4;
        const auto &pictures = button == 3 ? Form3->SaveButtonBitmaps : Form3->LoadButtonBitmaps;
        QTest::mousePress(image, mouseButton, {}, QPoint(10, 10));
        QCOMPARE(image->picture(), pictures[1].image());
        QTest::mouseRelease(image, mouseButton, {}, QPoint(10, 10));
        QCOMPARE(image->picture(), pictures[0].image());
        // The release ran the action: a dialog, cancelled.
        QCOMPARE(m_dialogs.saveDialogs.size() + m_dialogs.openDialogs.size(), std::size_t(1));
    }

    // A press alone does nothing but show the pressed picture; the release acts, and by then
    // the button shows its released picture again, also while the action's question, dialog
    // or window is open.
    void actsOnReleaseNotOnPress_data()
    {
        QTest::addColumn<int>("button"); // 2 New, 3 Save, 4 Load, 5 Help, 6 Back
        QTest::newRow("New") << 2;
        QTest::newRow("Save") << 3;
        QTest::newRow("Load") << 4;
        QTest::newRow("Help") << 5;
        QTest::newRow("Back") << 6;
    }

    void actsOnReleaseNotOnPress()
    {
        QFETCH(int, button);
        const std::pair<ImageButton *, const std::array<Bitmap, 2> *> buttons[] = {
            {Form3->Image2, &Form3->NewButtonBitmaps},  {Form3->Image3, &Form3->SaveButtonBitmaps},
            {Form3->Image4, &Form3->LoadButtonBitmaps}, {Form3->Image5, &Form3->HelpButtonBitmaps},
            {Form3->Image6, &Form3->BackButtonBitmaps}};
        const auto [image, pictures] = buttons[button - 2];
        const auto acted = [this] {
            return m_dialogs.questions.size() + int(m_dialogs.saveDialogs.size()) +
                   int(m_dialogs.openDialogs.size()) + (Form3->isVisible() ? 0 : 1);
        };
        QImage whileOpen;
        int opened = 0;
        m_dialogs.whileOpen = [&] {
            whileOpen = image->picture();
            ++opened;
        };
        QTest::mousePress(image, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(image->picture(), (*pictures)[1].image());
        QCOMPARE(acted(), 0);
        QCOMPARE(opened, 0);
        QVERIFY(!Form5->isVisible());
        QTest::qWait(20); // a press held a while still does nothing
        QCOMPARE(acted() + opened, 0);

        // The help window is modal: it is looked at and closed from inside its own loop.
        if (button == 5) {
            QTimer::singleShot(0, Form5, [&] {
                whileOpen = image->picture();
                ++opened;
                Form5->close();
            });
        }
        QTest::mouseRelease(image, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(image->picture(), (*pictures)[0].image());
        if (button == 6) {
            QVERIFY(!Form3->isVisible());
        } else {
            QCOMPARE(opened, 1);
            QCOMPARE(whileOpen, (*pictures)[0].image());
        }
    }

    void newAnsweredNoLeavesEverything()
    {
        addPlanets(2);
        m_dialogs.answers = {false};
        press(Form3->Image2);
        QCOMPARE(m_dialogs.questions,
                 QStringList{"Do you really want to create new planet system?"});
        QCOMPARE(Form1->System.PlanetCount, 2);
        QVERIFY(Form3->isVisible());
    }

    void newAnsweredYesRestartsAndCloses()
    {
        addPlanets(3);
        Form1->System.ActivePlanet = 2;
        Form1->System.SimYears = 12.5L;
        m_dialogs.answers = {true};
        press(Form3->Image2);
        QCOMPARE(Form1->System.PlanetCount, 0);
        QCOMPARE(Form1->System.ActivePlanet, 0);
        QVERIFY(Form1->System.Paused);
        QVERIFY(!Form1->System.Planets[1]);
        for (const Edit *clock :
             {Form1->Edit7, Form1->Edit8, Form1->Edit9, Form1->Edit10, Form1->Edit11})
            QCOMPARE(clock->text(), QStringLiteral("000"));
        QVERIFY(!Form3->isVisible());
    }

    void saveWritesTheChosenFile()
    {
        addPlanets(2);
        const QString path = m_files.filePath(QStringLiteral("two planets.orv"));
        m_dialogs.paths = {path};
        press(Form3->Image3);
        QCOMPARE(m_dialogs.saveDialogs.size(), std::size_t(1));
        const FileDialogOptions &options = m_dialogs.saveDialogs.front();
        QCOMPARE(options.filter, QStringLiteral("Планетарные системы (Orbivex - 2)|*.orv"));
        QCOMPARE(options.defaultExtension, QStringLiteral("orv"));
        QCOMPARE(options.initialDir, SavedFolder(Form1->StartDir));
        QVERIFY(options.hideReadOnly);
        QVERIFY(options.pathMustExist);
        QCOMPARE(fileLines(path).size(), 9 + 8 * 2);
        QCOMPARE(m_dialogs.errors, QStringList());
        QVERIFY(Form3->isVisible());
        QCOMPARE(QDir::currentPath(), QDir(Form1->StartDir).canonicalPath());
    }

    void loadReadsTheChosenFile()
    {
        addPlanets(3);
        const QString path = m_files.filePath(QStringLiteral("three planets.orv"));
        Form1->SaveSystem(path);
        Form1->Restart();
        m_dialogs.paths = {path};
        press(Form3->Image4);
        QCOMPARE(m_dialogs.openDialogs.size(), std::size_t(1));
        const FileDialogOptions &options = m_dialogs.openDialogs.front();
        QCOMPARE(options.filter, QStringLiteral("Планетарные системы (Orbivex-2)|*.orv"));
        QCOMPARE(options.defaultExtension, QStringLiteral("orv"));
        QCOMPARE(options.initialDir, SavedFolder(Form1->StartDir));
        QVERIFY(options.hideReadOnly);
        QCOMPARE(Form1->System.PlanetCount, 3);
        QVERIFY(Form3->isVisible());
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
        Form1->System.SimYears = 3.0L;
        const QStringList before = QDir(m_files.path()).entryList(QDir::Files);
        press(button == 3 ? Form3->Image3 : Form3->Image4);
        QCOMPARE(m_dialogs.saveDialogs.size() + m_dialogs.openDialogs.size(), std::size_t(1));
        QCOMPARE(Form1->System.PlanetCount, 1);
        QCOMPARE(Form1->System.SimYears, 3.0L);
        QCOMPARE(QDir(m_files.path()).entryList(QDir::Files), before);
        QCOMPARE(m_dialogs.errors, QStringList());
        QVERIFY(Form3->isVisible());
    }

    void loadingAMissingFileIsReported()
    {
        addPlanets(2);
        m_dialogs.paths = {m_files.filePath(QStringLiteral("no such system.orv"))};
        press(Form3->Image4);
        QCOMPARE(m_dialogs.errors, QStringList{"File not found."});
        QCOMPARE(Form1->System.PlanetCount, 2);
        QVERIFY(Form3->isVisible());
    }

    void releasedOffTheButtonStillActs()
    {
        addPlanets(1);
        m_dialogs.answers = {true};
        press(Form3->Image2, Qt::LeftButton, QPoint(-40, 150));
        QCOMPARE(m_dialogs.questions.size(), 1);
        QCOMPARE(Form1->System.PlanetCount, 0);
        QVERIFY(!Form3->isVisible());
    }

    void aClickActsOnce()
    {
        QTest::mouseClick(Form3->Image3, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(m_dialogs.saveDialogs.size(), std::size_t(1));
    }

    // Keyboard and screen readers press a button without a mouse-up.
    void aPressWithoutTheMouseActs()
    {
        Form3->Image6->click();
        QVERIFY(!Form3->isVisible());
    }

    void helpShowsTheHelpWindowModally()
    {
        bool shownModal = false;
        QTimer::singleShot(0, Form5, [&] {
            shownModal = Form5->isVisible() && Form5->isShownModal();
            Form5->close();
        });
        press(Form3->Image5);
        QVERIFY(shownModal);
        QVERIFY(!Form5->isVisible());
        QVERIFY(Form3->isVisible());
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
        Form1->Image17->setPicture(Form1->ButtonBitmaps[10]);
        QVERIFY(Form1->Image17->picture() != Form1->ButtonBitmaps[9].image());
        m_dialogs.answers = {true};
        if (how == QLatin1String("back"))
            press(Form3->Image6);
        else if (how == QLatin1String("new"))
            press(Form3->Image2);
        else
            Form3->close();
        QVERIFY(!Form3->isVisible());
        QCOMPARE(Form1->Image17->picture(), Form1->ButtonBitmaps[9].image());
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
        QDir(own).removeRecursively();
        QCOMPARE(SavedFolder(start.path()), own);
        QVERIFY(QFileInfo(own).isDir());
        QCOMPARE(SavedFolder(start.path() + QStringLiteral("/missing")), own);
    }

    // An installed program's Saved folder is read-only: the user's own folder starts with
    // copies of its examples, once.
    void userSavedFolderStartsWithTheExamples()
    {
        QTemporaryDir examples;
        for (const QString name : {"Example.orv", "Notes.txt"}) {
            QFile file(examples.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QString own = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                            QStringLiteral("/Saved");
        QDir(own).removeRecursively();
        QCOMPARE(UserSavedFolder(examples.path()), own);
        QCOMPARE(QDir(own).entryList(QDir::Files), QStringList{"Example.orv"});
        QVERIFY(QFile::remove(own + QStringLiteral("/Example.orv")));
        QCOMPARE(UserSavedFolder(examples.path()), own);
        QCOMPARE(QDir(own).entryList(QDir::Files), QStringList());
    }
};

QTEST_MAIN(TestDiskOptions)
#include "tst_diskoptions.moc"
