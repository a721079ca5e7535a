/*
 * Drives a real splash window with simulated mouse clicks and checks its layout, click count,
 * visibility, shown picture and reported errors. A test first fills a temporary directory with
 * pictures and makes it the current one, then creates the window, because the pictures are found
 * through relative paths. Error messages go to a scripted dialog object that init renews and
 * installs, so a test reads them from its list. The picture on screen is recognised by the colour
 * of its centre pixel.
 */
#include "../uifixture.h"
#include "ui/splash/splashwindow.h"
#include "platform/widgets/application.h"
#include "platform/widgets/imagebutton.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scripteddialogs.h"
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

// The splash window in a start directory of its own, with a red logo and a blue tutorial
// picture (the tutorial can be left out).
class TestSplash : public QObject
{
    Q_OBJECT

private:
    QString m_startDir;
    ScriptedDialogs m_dialogs;

    // Alpha is ff because pixel() reports RGB32 images as opaque; with another alpha the exact
    // comparisons would fail.
    static constexpr QRgb LogoColour = 0xffc00000;
    static constexpr QRgb TutorialColour = 0xff0000c0;

    // Must run before the window is created. Assigning m_dir deletes the previous test's
    // directory, which cleanup has already left as the current directory.
    void makeStartDir(bool withLogo, bool withTutorial)
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("Images")));
        const auto write = [&](const QString &name, QRgb colour) {
            QImage image(64, 48, QImage::Format_RGB32);
            image.fill(colour);
            QVERIFY(image.save(m_dir->filePath(QStringLiteral("Images/") + name), "BMP"));
        };
        // Names as a case-sensitive file system may hold them; the program asks for
        // "Images\LOgo.bmp" and "Images\Tutorial.bmp".
        if (withLogo)
            write(QStringLiteral("logo.BMP"), LogoColour);
        if (withTutorial)
            write(QStringLiteral("tutorial.bmp"), TutorialColour);
        QVERIFY(QDir::setCurrent(m_dir->path()));
    }

    // Shows the window without blocking, so the test can click it and look at the result straight
    // away. The caller owns the window.
    std::unique_ptr<SplashWindow> shownSplash()
    {
        auto form = std::make_unique<SplashWindow>();
        form->create();
        form->show();
        return form;
    }

    // The window's controls by role.
    static ImageButton *picture(const SplashWindow &form)
    {
        return fixtures::child<ImageButton>(form, "picture");
    }
    static Panel *panel(const SplashWindow &form) { return fixtures::child<Panel>(form, "panel"); }

    // Returns 0 for no picture, which differs from both test colours as their alpha is ff. For the
    // 64 by 48 test images the pixel read is (32, 24).
    static QRgb shownColour(const SplashWindow &form)
    {
        const QImage &shown = picture(form)->picture();
        return shown.isNull() ? 0 : shown.pixel(shown.width() / 2, shown.height() / 2);
    }

    // The point is the middle of the 320 by 240 picture, in the picture's own coordinates.
    static void clickPicture(SplashWindow &form)
    {
        QTest::mouseClick(picture(form), Qt::LeftButton, {}, QPoint(160, 120));
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    // Stands for the main window: the first form made is the main one, and closing that
    // would end the program.
    std::unique_ptr<Form> m_mainForm;

private slots:
    void initTestCase() { m_mainForm = std::make_unique<Form>(); }

    void init()
    {
        // Drops errors recorded by the previous test. This has to precede window creation, since a
        // missing logo is reported then.
        m_dialogs = ScriptedDialogs();
        UserDialogs::setInstance(&m_dialogs);
    }

    void cleanup()
    {
        UserDialogs::setInstance(nullptr);
        QDir::setCurrent(QStringLiteral(ORBIVEX_START_DIR));
    }

    void layoutIsAFramelessPictureOnTop()
    {
        makeStartDir(true, true);
        const auto form = shownSplash();
        QCOMPARE(form->frameStyle(), Form::FrameStyle::None);
        QVERIFY(form->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(form->stayOnTop());
        QCOMPARE(form->size(), QSize(335, 257));
        QCOMPARE(panel(*form)->geometry(), QRect(3, 4, 330, 249));
        QCOMPARE(picture(*form)->parentWidget(), panel(*form));
        QCOMPARE(picture(*form)->geometry(), QRect(5, 5, 320, 240));
        QVERIFY(!picture(*form)->accessibleName().isEmpty());
        QCOMPARE(form->clicks(), 0);
        QCOMPARE(shownColour(*form), LogoColour);
        QVERIFY(m_dialogs.errors.isEmpty());
    }

    void clicksShowTheTutorialThenClose_data()
    {
        QTest::addColumn<int>("clicks");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QRgb>("colour");
        QTest::newRow("none") << 0 << true << LogoColour;
        QTest::newRow("first: tutorial") << 1 << true << TutorialColour;
        // Closing only hides the window, so its picture can still be read and remains the
        // tutorial.
        QTest::newRow("second: closed") << 2 << false << TutorialColour;
    }

    void clicksShowTheTutorialThenClose()
    {
        QFETCH(int, clicks);
        QFETCH(bool, visible);
        QFETCH(QRgb, colour);
        makeStartDir(true, true);
        const auto form = shownSplash();
        for (int i = 0; i < clicks; ++i)
            clickPicture(*form);
        QCOMPARE(form->clicks(), clicks);
        QCOMPARE(form->isVisible(), visible);
        QCOMPARE(shownColour(*form), colour);
        QVERIFY(m_dialogs.errors.isEmpty());
    }

    // Showing the window again does not restart the sequence: the count goes on to 3 and the third
    // click closes it.
    void laterClicksCloseToo()
    {
        makeStartDir(true, true);
        const auto form = shownSplash();
        clickPicture(*form);
        clickPicture(*form);
        form->show();
        clickPicture(*form);
        QCOMPARE(form->clicks(), 3);
        QVERIFY(!form->isVisible());
    }

    void clicksBesideThePictureDoNothing_data()
    {
        QTest::addColumn<bool>("onPanel");
        QTest::addColumn<QPoint>("point");
        QTest::newRow("panel border") << true << QPoint(2, 2);
        // The picture covers 5 to 324 across and 5 to 244 down in the panel, so (327, 247) is past
        // it yet inside the 330 by 249 panel.
        QTest::newRow("panel's lower right corner") << true << QPoint(327, 247);
        // The panel starts at (3, 4) in the window, so (1, 1) hits the window itself.
        QTest::newRow("window edge") << false << QPoint(1, 1);
    }

    void clicksBesideThePictureDoNothing()
    {
        QFETCH(bool, onPanel);
        QFETCH(QPoint, point);
        makeStartDir(true, true);
        const auto form = shownSplash();
        QWidget *target = onPanel ? static_cast<QWidget *>(panel(*form)) : form.get();
        // Proves that the point really misses the child controls; otherwise the click would test
        // something else.
        QCOMPARE(target->childAt(point), nullptr);
        QTest::mouseClick(target, Qt::LeftButton, {}, point);
        // Two clicks, because two counted ones would have closed the window.
        QTest::mouseClick(target, Qt::LeftButton, {}, point);
        QCOMPARE(form->clicks(), 0);
        QVERIFY(form->isVisible());
        QCOMPARE(shownColour(*form), LogoColour);
    }

    void missingTutorialIsReportedAndTheLogoStays()
    {
        makeStartDir(true, false);
        const auto form = shownSplash();
        clickPicture(*form);
        QCOMPARE(m_dialogs.errors,
                 QStringList{QStringLiteral("Cannot open file Images\\Tutorial.bmp.")});
        QVERIFY(form->isVisible());
        QCOMPARE(shownColour(*form), LogoColour);
        // The failed load still used up the first click, so this one closes the window and adds no
        // second error.
        clickPicture(*form);
        QVERIFY(!form->isVisible());
        QCOMPARE(m_dialogs.errors.size(), 1);
    }

    void missingLogoIsReportedAtCreation()
    {
        makeStartDir(false, true);
        const auto form = shownSplash();
        QCOMPARE(m_dialogs.errors,
                 QStringList{QStringLiteral("Cannot open file Images\\LOgo.bmp.")});
        QCOMPARE(form->clicks(), 0);
        clickPicture(*form);
        QCOMPARE(shownColour(*form), TutorialColour);
    }

    void twoClicksEndTheModalWait()
    {
        makeStartDir(true, true);
        const auto form = std::make_unique<SplashWindow>();
        form->create();
        // Both flags start opposite to the expected result, so the test fails if the timer
        // callback never runs.
        bool visibleAfterFirst = false;
        bool visibleAfterSecond = true;
        // The callback waits for an event loop, which showModal provides. It captures locals by
        // reference, which works because they outlive that call.
        QTimer::singleShot(0, form.get(), [&] {
            clickPicture(*form);
            visibleAfterFirst = form->isVisible();
            clickPicture(*form);
            visibleAfterSecond = form->isVisible();
        });
        // Returns once the second click has closed the window.
        form->showModal();
        QVERIFY(visibleAfterFirst);
        QVERIFY(!visibleAfterSecond);
        QCOMPARE(form->clicks(), 2);
    }
};

QTEST_MAIN(TestSplash)
#include "tst_splash.moc"
