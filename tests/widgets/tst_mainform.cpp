#include "platform/widgets/application.h"
#include "platform/widgets/form.h"
#include "platform/widgets/scripteddialogs.h"
#include "platform/widgets/timer.h"
#include <QtTest>

// Ending the program: closing the main form runs its close handler, stops every timer and
// ends the event loop together with any modal loop inside it. This test makes the real
// Application (there can be only one per process), so it has its own main().
namespace
{
class LoggingForm : public Form
{
public:
    explicit LoggingForm(QStringList &log, QString name) : m_log(log), m_name(std::move(name)) {}

protected:
    void FormClose() override { m_log << m_name + QStringLiteral(" closed"); }

private:
    QStringList &m_log;
    QString m_name;
};
} // namespace

class TestMainForm : public QObject
{
    Q_OBJECT
public:
    explicit TestMainForm(Application &app) : m_app(app) {}

private slots:
    void qtDialogsAreUsed();
    void closingTheMainFormEndsTheProgram();

private:
    Application &m_app;
};

void TestMainForm::qtDialogsAreUsed()
{
    QVERIFY(QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs));
    QVERIFY(!QApplication::quitOnLastWindowClosed());
    QCOMPARE(Application::instance(), &m_app);
    QCOMPARE(Application::title(), QStringLiteral("Orbivex - 2"));
}

void TestMainForm::closingTheMainFormEndsTheProgram()
{
    QStringList log;
    LoggingForm main(log, QStringLiteral("main")), secondary(log, QStringLiteral("secondary")),
        modal(log, QStringLiteral("modal"));
    QCOMPARE(Application::mainForm(), &main);

    Timer mainTimer(&main), otherTimer(&secondary);
    mainTimer.setInterval(5);
    otherTimer.setInterval(5);
    int ticks = 0, ticksAfterClose = 0;
    otherTimer.onTimer = [&] {
        if (Application::isTerminated())
            ++ticksAfterClose;
    };
    mainTimer.onTimer = [&] {
        if (Application::isTerminated())
            ++ticksAfterClose;
        else if (++ticks == 5)
            main.close();
    };
    bool modalReturned = false;
    QTimer::singleShot(0, [&] {
        main.show();
        secondary.show();
        modal.showModal();
        modalReturned = true;
    });
    QCOMPARE(m_app.run(), 0);

    QVERIFY(Application::isTerminated());
    QVERIFY(modalReturned);
    QCOMPARE(log, QStringList{QStringLiteral("main closed")});
    QVERIFY(!mainTimer.isEnabled());
    QVERIFY(!otherTimer.isEnabled());
    QTest::qWait(30);
    QCOMPARE(ticksAfterClose, 0);
    QCOMPARE(m_app.run(), 0); // the program has ended: the loop does not start again
}

int main(int argc, char **argv)
{
    Application app(argc, argv);
    ScriptedDialogs dialogs;
    UserDialogs::setInstance(&dialogs);
    TestMainForm test(app);
    const int result = QTest::qExec(&test, argc, argv);
    UserDialogs::setInstance(nullptr);
    return result;
}

#include "tst_mainform.moc"
