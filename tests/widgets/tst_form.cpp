/*
 * Tests forms and the application's error guard on real windows, mostly by comparing the list of
 * handlers a form ran with the list expected. init() installs a scripted dialog object that
 * collects error messages and makes a spare main form; cleanup() takes both away and checks that
 * the program has not ended by accident. Modal tests need something already queued, a timer or a
 * single shot, before they call showModal(), because that call does not return until the form is
 * ended. The test that terminates the application must stay last in the class, since QtTest runs
 * the slots in the order of their declaration.
 */
#include "platform/exceptions.h"
#include "platform/widgets/application.h"
#include "platform/widgets/form.h"
#include "platform/widgets/imagebutton.h"
#include "platform/widgets/scripteddialogs.h"
#include "platform/widgets/timer.h"
#include <QScreen>
#include <QtTest>
#include <stdexcept>

namespace
{
// A window that records its handlers; FormCreate can be made to fail half way.
class RecordingForm : public Form
{
public:
    // Handler entries in the order they ran. Tests compare the whole list, so a handler run twice
    // or missed fails as surely as one out of order.
    QStringList log;
    // Must be set before create(), since FormCreate reads it between its two log entries.
    bool failCreate = false;

protected:
    // Logs on both sides of the throw, so the list shows how far creation got: a failed one leaves
    // "create started" alone.
    void FormCreate() override
    {
        log << QStringLiteral("create started");
        if (failCreate)
            throw FileOpenError(QStringLiteral("Cannot open file Images\\Earth.Bmp"));
        log << QStringLiteral("create finished");
    }
    void FormShow() override { log << QStringLiteral("show"); }
    void FormClose() override { log << QStringLiteral("close"); }
};
} // namespace

// QtTest calls init() and cleanup() around each test, and around each row of a test that has data,
// so no row sees the messages or the main form of the one before.
class TestForm : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void guardShowsMessageWithFullStop_data();
    void guardShowsMessageWithFullStop();
    void failedCreateIsReportedAndTheNextFormIsCreated();
    void firstFormIsTheMainForm();
    void showRunsEachTimeTheFormAppears();
    void closingASecondaryFormHidesIt();
    void showModalWaitsUntilHiddenWhileTimersTick_data();
    void showModalWaitsUntilHiddenWhileTimersTick();
    void closeBoxEndsAModalForm();
    void dialogFrameHasFixedClientSize();
    void centredOnScreen();
    void placedControlsSitInTheClientArea();
    // Last: it ends the program.
    void showModalAfterTheEndOpensNothing();

private:
    ScriptedDialogs m_dialogs;
    // Owned by the fixture and deleted in cleanup(). A test that deletes it earlier must clear the
    // pointer or put another form in its place.
    RecordingForm *m_main = nullptr;
    bool m_endsTheProgram = false; // the one test that ends it on purpose
};

void TestForm::init()
{
    // Assigning a fresh object drops the errors of the previous test while the address handed to
    // setInstance() stays the same.
    m_dialogs = ScriptedDialogs();
    UserDialogs::setInstance(&m_dialogs);
    // A main form that stays put, so that closing the forms under test never ends the program.
    m_main = new RecordingForm;
    Application::setMainForm(m_main);
}

void TestForm::cleanup()
{
    UserDialogs::setInstance(nullptr);
    delete m_main;
    // A test that ends the program unexpectedly fails here, under its own name, instead of
    // disturbing the tests that follow.
    QVERIFY(m_endsTheProgram || !Application::isTerminated());
}

void TestForm::guardShowsMessageWithFullStop_data()
{
    // 0 throws ConvertError, 1 throws std::runtime_error, so both families of exception go through
    // the same rows.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("added") << 0 << "Disk full"
                           << "Disk full.";
    QTest::newRow("file name") << 0 << "Cannot open file Images\\Earth.Bmp"
                               << "Cannot open file Images\\Earth.Bmp.";
    QTest::newRow("already there") << 0 << "File not found."
                                   << "File not found.";
    QTest::newRow("two there") << 0 << "Wait.."
                               << "Wait..";
    // A question mark does not count as a full stop: "Why?" is shown as "Why?.".
    QTest::newRow("question") << 0 << "Why?"
                              << "Why?.";
    QTest::newRow("standard exception") << 1 << "bad value"
                                        << "bad value.";
    QTest::newRow("standard, stop there") << 1 << "bad value."
                                          << "bad value.";
    // The stop belongs at the end of the first line, before the line break, and the details after
    // it stay as they were.
    QTest::newRow("on the first line, details kept") << 0 << "File not found\n/tmp/a b.orv"
                                                     << "File not found.\n/tmp/a b.orv";
    // The dot that ends the details does not stand in for the missing one on the first line.
    QTest::newRow("details ending in a dot") << 0 << "Disk full\nSaved/x."
                                             << "Disk full.\nSaved/x.";
    QTest::newRow("first line already stopped") << 0 << "Disk full.\nSaved/x"
                                                << "Disk full.\nSaved/x";
}

void TestForm::guardShowsMessageWithFullStop()
{
    QFETCH(int, kind);
    QFETCH(QString, message);
    QFETCH(QString, shown);
    bool after = false;
    // The exception must end inside guard(); one that got out would fail the test before the
    // message is compared.
    Application::guard([&] {
        if (kind == 0)
            throw ConvertError(message);
        throw std::runtime_error(message.toStdString());
        after = true;
    });
    QVERIFY(!after);
    QCOMPARE(m_dialogs.errors, QStringList{shown});
    // A guarded call that does not throw reports nothing, so the count stays at 1.
    Application::guard([] {});
    QCOMPARE(m_dialogs.errors.size(), 1);
}

void TestForm::failedCreateIsReportedAndTheNextFormIsCreated()
{
    RecordingForm first, second;
    first.failCreate = true;
    // The failure is reported inside create() and does not leave it, which is what lets the second
    // form be created.
    first.create();
    second.create();
    QCOMPARE(first.log, QStringList{QStringLiteral("create started")});
    QCOMPARE(second.log,
             (QStringList{QStringLiteral("create started"), QStringLiteral("create finished")}));
    QCOMPARE(m_dialogs.errors, QStringList{QStringLiteral("Cannot open file Images\\Earth.Bmp.")});
}

void TestForm::firstFormIsTheMainForm()
{
    delete m_main;
    // Cleared at once: a failing check below returns from the test early, and cleanup() would
    // otherwise delete the old form a second time.
    m_main = nullptr;
    QCOMPARE(Application::mainForm(), nullptr);
    // Made with new because cleanup() will delete it as m_main; the second form goes with the end
    // of the function.
    auto *first = new RecordingForm;
    RecordingForm second;
    QCOMPARE(Application::mainForm(), first);
    m_main = first;
}

void TestForm::showRunsEachTimeTheFormAppears()
{
    RecordingForm form;
    form.show();
    form.hide();
    form.show();
    // hide() between the two runs adds no "close", and FormCreate is absent because create() was
    // not called.
    QCOMPARE(form.log, (QStringList{QStringLiteral("show"), QStringLiteral("show")}));
}

void TestForm::closingASecondaryFormHidesIt()
{
    RecordingForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(form.close());
    QVERIFY(!form.isVisible());
    QCOMPARE(form.log, (QStringList{QStringLiteral("show"), QStringLiteral("close")}));
    form.show(); // it lives on and can be shown again
    QVERIFY(form.isVisible());
}

void TestForm::showModalWaitsUntilHiddenWhileTimersTick_data()
{
    QTest::addColumn<bool>("shownBefore");
    QTest::newRow("hidden before") << false;
    QTest::newRow("already shown") << true;
}

void TestForm::showModalWaitsUntilHiddenWhileTimersTick()
{
    QFETCH(bool, shownBefore);
    RecordingForm form;
    if (shownBefore) {
        form.show();
        // Drops the entry of the show() above, so both rows expect the same log: showModal() runs
        // FormShow even for a form already on screen.
        form.log.clear();
    }
    Timer timer;
    timer.setInterval(5);
    int ticks = 0;
    bool wasModal = false;
    // Runs inside the loop of showModal(). Nothing else ends the form, so this must be set before
    // that call.
    timer.onTimer = [&] {
        // Has to be noted during a tick, since the form is no longer modal by the time showModal()
        // returns.
        wasModal = QApplication::activeModalWidget() == &form;
        // The fifth tick sets 7, which showModal() then returns; a count of exactly 5 afterwards
        // shows that no further tick slipped in.
        if (++ticks == 5)
            form.setModalResult(7);
    };
    QCOMPARE(form.showModal(), 7);
    QCOMPARE(ticks, 5);
    QVERIFY(wasModal);
    QVERIFY(!form.isVisible());
    QVERIFY(!form.isShownModal());
    // The modality is put back, so a later plain show() would not block the other windows.
    QCOMPARE(form.windowModality(), Qt::NonModal);
    QCOMPARE(form.log, (QStringList{QStringLiteral("show"), QStringLiteral("close")}));
}

void TestForm::closeBoxEndsAModalForm()
{
    RecordingForm form;
    QTimer::singleShot(20, &form, [&] {
        QCloseEvent event; // what the window system sends for the close box
        QApplication::sendEvent(&form, &event);
        // Sending the event by hand does not hide the window as QWidget::close() does after an
        // accepted event, so that step is done here. The log still holds a single "close".
        form.hide();
    });
    // No modal result was set, so the call gives 0.
    QCOMPARE(form.showModal(), 0);
    QCOMPARE(form.log, (QStringList{QStringLiteral("show"), QStringLiteral("close")}));
}

void TestForm::dialogFrameHasFixedClientSize()
{
    RecordingForm form;
    form.setFrameStyle(Form::FrameStyle::Dialog);
    form.setStayOnTop(true);
    form.setClientSize(243, 411);
    QCOMPARE(form.size(), QSize(243, 411));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(form.minimumSize(), QSize(243, 411));
    QCOMPARE(form.maximumSize(), QSize(243, 411));
    QVERIFY(form.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(form.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(form.windowFlags() & Qt::WindowCloseButtonHint);

    // Changing the frame after the size was set must leave the client size alone.
    form.setFrameStyle(Form::FrameStyle::None);
    QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(form.size(), QSize(243, 411));
}

void TestForm::centredOnScreen()
{
    RecordingForm form;
    // Without a frame, the frame geometry does not depend on the decorations of the window system.
    form.setFrameStyle(Form::FrameStyle::None);
    form.setClientSize(335, 257);
    form.centreOnScreen();
    form.show();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // One pixel of slack, because halving whole-number sizes rounds.
    QVERIFY(qAbs(form.frameGeometry().center().x() - area.center().x()) <= 1);
    QVERIFY(qAbs(form.frameGeometry().center().y() - area.center().y()) <= 1);
}

void TestForm::placedControlsSitInTheClientArea()
{
    RecordingForm form;
    form.setClientSize(400, 300);
    form.setColor(qRgb(0, 128, 0));
    ImageButton *button = form.place(new ImageButton, 246, 60, 35, 20);
    QCOMPARE(button->parentWidget(), &form);
    QCOMPARE(button->geometry(), QRect(246, 60, 35, 20));
    QCOMPARE(form.color(), qRgb(0, 128, 0));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // (5, 5) lies well outside the button at (246, 60), so it shows the form's own colour.
    QCOMPARE(form.grab().toImage().pixel(5, 5), qRgb(0, 128, 0));
}

// Once the program has ended, a modal form is not shown: nothing would wait for it, and it
// would stay up, modal, blocking the input of every other window.
void TestForm::showModalAfterTheEndOpensNothing()
{
    RecordingForm other;
    other.show();
    // Set before terminate(), so cleanup() accepts the ended state even if a check below fails and
    // returns early.
    m_endsTheProgram = true;
    Application::terminate();
    RecordingForm modal;
    QCOMPARE(modal.showModal(), 0);
    QVERIFY(!modal.isVisible());
    QCOMPARE(QGuiApplication::modalWindow(), nullptr);
    // Neither FormShow nor FormClose ran: the form was not opened and shut again, it was not
    // opened at all.
    QVERIFY(modal.log.isEmpty());
}

QTEST_MAIN(TestForm)
#include "tst_form.moc"
