/*
 * Checks how Timer runs its onTimer handler: what reaches the user when the handler throws, that
 * ticks do not nest, and that enabling and stopping work. init puts a fresh ScriptedDialogs in
 * place of the shared dialogs before each test, so error texts land in m_dialogs.errors instead of
 * on screen. The failure tests disable the timer and call tick() themselves; the others rely on
 * the event loop.
 */
#include "platform/exceptions.h"
#include "platform/widgets/scripteddialogs.h"
#include "platform/widgets/timer.h"
#include <QtTest>

class TestTimer : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void sameFailureIsShownOnce();
    void ticksWhileErrorBoxIsOpenAreSkipped();
    void ticksByItself();
    void stopAllStopsEveryTimer();

private:
    ScriptedDialogs m_dialogs;
};

void TestTimer::init()
{
    m_dialogs = ScriptedDialogs();
    UserDialogs::setInstance(&m_dialogs);
}

void TestTimer::cleanup()
{
    UserDialogs::setInstance(nullptr);
}

void TestTimer::sameFailureIsShownOnce()
{
    Timer timer;
    timer.setEnabled(false);
    QString failure;
    int runs = 0;
    timer.onTimer = [&] {
        ++runs;
        if (!failure.isEmpty())
            throw FileOpenError(failure);
    };
    failure = QStringLiteral("Cannot open file Movie\\Sun.avi");
    timer.tick();
    timer.tick();
    timer.tick();
    // The handler ran all three times, so only the message is held back. The shown text has gained
    // a closing full stop.
    QCOMPARE(runs, 3);
    QCOMPARE(m_dialogs.errors, QStringList{QStringLiteral("Cannot open file Movie\\Sun.avi.")});

    failure = QStringLiteral("Disk full"); // another failure is news
    timer.tick();
    QCOMPARE(m_dialogs.errors.size(), 2);
    QCOMPARE(m_dialogs.errors.last(), QStringLiteral("Disk full."));

    failure.clear(); // a good tick ends the quiet: the same failure is shown again
    timer.tick();
    failure = QStringLiteral("Disk full");
    timer.tick();
    QCOMPARE(m_dialogs.errors.size(), 3);
}

void TestTimer::ticksWhileErrorBoxIsOpenAreSkipped()
{
    Timer timer;
    timer.setEnabled(false);
    int runs = 0, attempt = 0;
    timer.onTimer = [&] {
        ++runs;
        // Numbered texts make each failure differ, so the rule for repeated failures cannot be
        // what hides the nested ticks.
        throw InOutError(QStringLiteral("I/O error %1").arg(++attempt));
    };
    m_dialogs.whileOpen = [&] {
        timer.tick();
        timer.tick();
    };
    timer.tick();
    QCOMPARE(runs, 1);
    QCOMPARE(m_dialogs.errors, QStringList{QStringLiteral("I/O error 1.")});
    m_dialogs.whileOpen = nullptr;
    timer.tick(); // the box is closed again
    QCOMPARE(runs, 2);
    QCOMPARE(m_dialogs.errors.size(), 2);
}

void TestTimer::ticksByItself()
{
    Timer timer;
    QVERIFY(timer.isEnabled());
    timer.setInterval(10);
    int runs = 0;
    timer.onTimer = [&] { ++runs; };
    QTRY_VERIFY_WITH_TIMEOUT(runs >= 3, 2000);
    timer.setEnabled(false);
    const int stoppedAt = runs;
    // 60 ms is six intervals, enough for a timer that is still running to show itself.
    QTest::qWait(60);
    QCOMPARE(runs, stoppedAt);
}

void TestTimer::stopAllStopsEveryTimer()
{
    Timer first, second;
    first.setInterval(5);
    second.setInterval(5);
    int runs = 0;
    first.onTimer = second.onTimer = [&] { ++runs; };
    // No event loop has run yet, so neither timer has ticked and runs must stay 0 through the
    // eight intervals waited below.
    Timer::stopAll();
    QVERIFY(!first.isEnabled());
    QVERIFY(!second.isEnabled());
    QTest::qWait(40);
    QCOMPARE(runs, 0);
}

QTEST_MAIN(TestTimer)
#include "tst_timer.moc"
