#include "ui/splash/tform4.h"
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

    static constexpr QRgb LogoColour = 0xffc00000;
    static constexpr QRgb TutorialColour = 0xff0000c0;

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

    std::unique_ptr<TForm4> shownSplash()
    {
        auto form = std::make_unique<TForm4>();
        form->create();
        form->show();
        return form;
    }

    static QRgb shownColour(const TForm4 &form)
    {
        const QImage &picture = form.Image1->picture();
        return picture.isNull() ? 0 : picture.pixel(picture.width() / 2, picture.height() / 2);
    }

    static void clickPicture(TForm4 &form)
    {
        QTest::mouseClick(form.Image1, Qt::LeftButton, {}, QPoint(160, 120));
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    // Stands for the main window: the first form made is the main one, and closing that
    // would end the program.
    std::unique_ptr<Form> m_mainForm;

private slots:
    void initTestCase() { m_mainForm = std::make_unique<Form>(); }

    void init()
    {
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
        QCOMPARE(form->Panel1->geometry(), QRect(3, 4, 330, 249));
        QCOMPARE(form->Image1->parentWidget(), form->Panel1);
        QCOMPARE(form->Image1->geometry(), QRect(5, 5, 320, 240));
        QVERIFY(!form->Image1->accessibleName().isEmpty());
        QCOMPARE(form->ClickCount, 0);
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
        QCOMPARE(form->ClickCount, clicks);
        QCOMPARE(form->isVisible(), visible);
        QCOMPARE(shownColour(*form), colour);
        QVERIFY(m_dialogs.errors.isEmpty());
    }

    void laterClicksCloseToo()
    {
        makeStartDir(true, true);
        const auto form = shownSplash();
        clickPicture(*form);
        clickPicture(*form);
        form->show();
        clickPicture(*form);
        QCOMPARE(form->ClickCount, 3);
        QVERIFY(!form->isVisible());
    }

    void clicksBesideThePictureDoNothing_data()
    {
        QTest::addColumn<bool>("onPanel");
        QTest::addColumn<QPoint>("point");
        QTest::newRow("panel border") << true << QPoint(2, 2);
        QTest::newRow("panel's lower right corner") << true << QPoint(327, 247);
        QTest::newRow("window edge") << false << QPoint(1, 1);
    }

    void clicksBesideThePictureDoNothing()
    {
        QFETCH(bool, onPanel);
        QFETCH(QPoint, point);
        makeStartDir(true, true);
        const auto form = shownSplash();
        QWidget *target = onPanel ? static_cast<QWidget *>(form->Panel1) : form.get();
        QCOMPARE(target->childAt(point), nullptr);
        QTest::mouseClick(target, Qt::LeftButton, {}, point);
        QTest::mouseClick(target, Qt::LeftButton, {}, point);
        QCOMPARE(form->ClickCount, 0);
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
        QCOMPARE(form->ClickCount, 0);
        clickPicture(*form);
        QCOMPARE(shownColour(*form), TutorialColour);
    }

    void twoClicksEndTheModalWait()
    {
        makeStartDir(true, true);
        const auto form = std::make_unique<TForm4>();
        form->create();
        bool visibleAfterFirst = false;
        bool visibleAfterSecond = true;
        QTimer::singleShot(0, form.get(), [&] {
            clickPicture(*form);
            visibleAfterFirst = form->isVisible();
            clickPicture(*form);
            visibleAfterSecond = form->isVisible();
        });
        form->showModal();
        QVERIFY(visibleAfterFirst);
        QVERIFY(!visibleAfterSecond);
        QCOMPARE(form->ClickCount, 2);
    }
};

QTEST_MAIN(TestSplash)
#include "tst_splash.moc"
