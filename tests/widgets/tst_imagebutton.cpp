/*
 * Sends mouse, keyboard, focus and accessibility input to an image button and checks which
 * handlers run and which pixels it draws. init() puts one 35 by 20 button at (50, 40) in a shown
 * window of 200 by 100 and ties its three handlers to a shared list of text entries, which the
 * tests compare with the order they expect. Mouse input goes to the window's handle in window
 * coordinates, while keys are sent straight to a button, which must have been given the focus
 * first where the test depends on it. Pictures are checked by grabbing the button into an image.
 */
#include "platform/bitmap.h"
#include "platform/exceptions.h"
#include "platform/widgets/imagebutton.h"
#include "platform/widgets/scripteddialogs.h"
#include <QAccessible>
#include <QLineEdit>
#include <QtTest>

// Presses the real control through the window, so Qt's own mouse routing (the button
// pressed over a control keeps the mouse until released) is what is tested.
class TestImageButton : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void eventOrder_data();
    void eventOrder();
    void doubleClickIsTwoClicks();
    void clickFailureIsReportedAndMouseUpStillRuns();
    void stretchesItsPicture();
    void bitmapPictureIsACopy();
    void fillFollowsTheParent();
    void accessiblePressClicks();
    void keysPressAsTheLeftButton_data();
    void keysPressAsTheLeftButton();
    void heldKeyHoldsUntilReleased();
    void focusLeavingReleasesWithoutClick();
    void tabReachesButtonsButNotTheBackground();
    void clickDoesNotTakeTheFocus();
    void focusFrameIsDrawnOverThePicture();
    void frameWaitsForTheKeyboard();

private:
    // Parent, and so owner, of the button and of any control a test adds; deleting it in cleanup()
    // frees them all.
    QWidget *m_window = nullptr;
    ImageButton *m_button = nullptr;
    // One list for all three handlers, so that their order relative to each other can be compared.
    QStringList m_events;
    ScriptedDialogs m_dialogs;
};

void TestImageButton::init()
{
    m_window = new QWidget;
    m_window->resize(200, 100);
    m_button = new ImageButton(m_window);
    m_button->setGeometry(50, 40, 35, 20);
    m_button->setAccessibleName(QStringLiteral("Next body"));
    m_events.clear();
    // The entry carries the number of the Qt button: 1 for the left one, 2 for the right, as in
    // "down 1".
    m_button->onMouseDown = [this](Qt::MouseButton b) {
        m_events << QStringLiteral("down %1").arg(b);
    };
    m_button->onMouseUp = [this](Qt::MouseButton b) { m_events << QStringLiteral("up %1").arg(b); };
    m_button->onClick = [this] { m_events << QStringLiteral("click"); };
    m_window->show();
    // The mouse tests send their input through the window's native handle, which needs the window
    // to be really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_dialogs = ScriptedDialogs();
    UserDialogs::setInstance(&m_dialogs);
}

void TestImageButton::cleanup()
{
    UserDialogs::setInstance(nullptr);
    delete m_window;
}

void TestImageButton::eventOrder_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("releaseAt"); // in the button's coordinates
    QTest::addColumn<QStringList>("expected");
    const QString l = QString::number(Qt::LeftButton), r = QString::number(Qt::RightButton);
    // The click comes between down and up: a release over the button runs onClick first and
    // onMouseUp after it.
    QTest::newRow("left, released over")
        << Qt::LeftButton << QPoint(10, 10) << QStringList{"down " + l, "click", "up " + l};
    // The button is 35 by 20, so (34, 19) is its last pixel and still clicks, while x = 35 in the
    // row "just off" is the first one outside.
    QTest::newRow("left, released at the edge")
        << Qt::LeftButton << QPoint(34, 19) << QStringList{"down " + l, "click", "up " + l};
    QTest::newRow("left, released off")
        << Qt::LeftButton << QPoint(100, 10) << QStringList{"down " + l, "up " + l};
    QTest::newRow("left, released just off")
        << Qt::LeftButton << QPoint(35, 10) << QStringList{"down " + l, "up " + l};
    // The right button reports down and up but does not click, even when released over the
    // control.
    QTest::newRow("right, released over")
        << Qt::RightButton << QPoint(10, 10) << QStringList{"down " + r, "up " + r};
    QTest::newRow("right, released off")
        << Qt::RightButton << QPoint(-30, -30) << QStringList{"down " + r, "up " + r};
}

void TestImageButton::eventOrder()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, releaseAt);
    QFETCH(QStringList, expected);
    // Turns button coordinates into window coordinates: the press lands at (55, 45), and a release
    // at (100, 10) becomes (150, 50), which is off the button but must still be reported to it.
    const QPoint origin = m_button->pos();
    QTest::mousePress(m_window->windowHandle(), button, {}, origin + QPoint(5, 5));
    QTest::mouseRelease(m_window->windowHandle(), button, {}, origin + releaseAt);
    QCOMPARE(m_events, expected);
}

void TestImageButton::doubleClickIsTwoClicks()
{
    // Qt hands a widget the second press of a double click as a double-click event, so the button
    // has to treat that event like an ordinary press.
    QTest::mouseDClick(m_window->windowHandle(), Qt::LeftButton, {},
                       m_button->pos() + QPoint(3, 3));
    const QStringList once{QStringLiteral("down 1"), QStringLiteral("click"),
                           QStringLiteral("up 1")};
    // Six entries, the full down, click, up twice over; a second press that got lost would leave
    // its "down 1" out.
    QCOMPARE(m_events, once + once);
}

void TestImageButton::clickFailureIsReportedAndMouseUpStillRuns()
{
    // Replaces the recording handler, which is why no "click" appears in the list below although
    // the click did run.
    m_button->onClick = [] {
        throw FileOpenError(QStringLiteral("Cannot open file Images\\X.bmp"));
    };
    QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {}, m_button->pos() + QPoint(3, 3));
    QCOMPARE(m_dialogs.errors, QStringList{QStringLiteral("Cannot open file Images\\X.bmp.")});
    // The failure is caught around the click alone, so the release still reaches onMouseUp.
    QCOMPARE(m_events, (QStringList{QStringLiteral("down 1"), QStringLiteral("up 1")}));
}

void TestImageButton::stretchesItsPicture()
{
    // Two pixels stretched to a width of 35 give each 17.5 columns: 0 to 16 are red and 18 to 34
    // blue. Column 17 falls on the border and is not checked.
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    picture.setPixel(1, 0, qRgb(0, 0, 255));
    m_button->setPicture(picture);
    const QImage shown = m_button->grab().toImage();
    QCOMPARE(shown.size(), QSize(35, 20));
    QCOMPARE(shown.pixel(0, 0), qRgb(255, 0, 0));
    // Pure red right beside the border, and pure blue at column 18, show that the two colours are
    // not blended when stretched.
    QCOMPARE(shown.pixel(16, 19), qRgb(255, 0, 0));
    QCOMPARE(shown.pixel(18, 0), qRgb(0, 0, 255));
    QCOMPARE(shown.pixel(34, 19), qRgb(0, 0, 255));
}

void TestImageButton::bitmapPictureIsACopy()
{
    Bitmap bitmap(4, 3);
    bitmap.image().fill(qRgb(1, 2, 3));
    m_button->setPicture(bitmap);
    // constBits() reads the address without detaching the image, so looking at it does not itself
    // cause a copy.
    const uchar *pixels = m_button->picture().constBits();
    // Drawing on the bitmap after setPicture() must not reach the button until the picture is set
    // again.
    bitmap.image().fill(qRgb(9, 9, 9));
    QCOMPARE(m_button->picture().pixel(2, 2), qRgb(1, 2, 3));
    m_button->setPicture(bitmap); // same size: the same pixels are reused
    QCOMPARE(m_button->picture().constBits(), pixels);
    QCOMPARE(m_button->picture().pixel(2, 2), qRgb(9, 9, 9));
}

void TestImageButton::fillFollowsTheParent()
{
    auto *background = new ImageButton(m_window);
    background->setFill(true);
    QCOMPARE(background->geometry(), m_window->rect());
    m_window->resize(300, 250);
    // Checked straight after resize(), so the button must follow the parent without waiting for
    // the test to run the event loop.
    QCOMPARE(background->geometry(), QRect(0, 0, 300, 250));
    // It lies behind the other controls, so they still get the mouse.
    QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {}, m_button->pos() + QPoint(3, 3));
    QVERIFY(m_events.contains(QStringLiteral("click")));
}

void TestImageButton::accessiblePressClicks()
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(m_button);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Button);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Next body"));
    QVERIFY(accessible->actionInterface());
    // Pressing through the accessibility interface clicks without any mouse button, so neither
    // down nor up is recorded.
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(m_events, QStringList{QStringLiteral("click")});
}

void TestImageButton::keysPressAsTheLeftButton_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QStringList>("expected");
    // The keys report the same three entries as the left mouse button, with its number 1.
    const QStringList pressed{"down 1", "click", "up 1"};
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << pressed;
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << pressed;
    // Qt marks keypad keys with KeypadModifier, so a button that accepted no modifier whatever
    // would ignore this Enter.
    QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter) << int(Qt::KeypadModifier)
                                         << pressed;
    // Ctrl+Space must stay free for other uses, so it gives not even a "down".
    QTest::newRow("Ctrl+Space is no press") << int(Qt::Key_Space) << int(Qt::ControlModifier)
                                            << QStringList{};
    QTest::newRow("a letter is no press") << int(Qt::Key_A) << int(Qt::NoModifier)
                                          << QStringList{};
}

void TestImageButton::keysPressAsTheLeftButton()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QStringList, expected);
    // The focus is set with the reason Tab would give, since the button does not take it from a
    // mouse click.
    m_button->setFocus(Qt::TabFocusReason);
    QVERIFY(m_button->hasFocus());
    QTest::keyClick(m_button, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(m_events, expected);
}

// The key's own repeats (press and release pairs marked as repeats) neither click nor
// release: the button stays down from the first press to the real release.
void TestImageButton::heldKeyHoldsUntilReleased()
{
    m_button->setFocus(Qt::TabFocusReason);
    QTest::keyPress(m_button, Qt::Key_Space);
    QCOMPARE(m_events, QStringList{"down 1"});
    QVERIFY(m_button->heldByKey());
    for (int i = 0; i < 5; ++i) {
        // Built by hand because the last argument, true, marks the event as a repeat. Each round
        // sends the release before the press, as a held key that repeats does.
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "),
                          true);
        QApplication::sendEvent(m_button, &release);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
        QApplication::sendEvent(m_button, &press);
    }
    // Ten repeat events have gone by and the list still holds the first press alone.
    QCOMPARE(m_events, QStringList{"down 1"});
    QTest::keyRelease(m_button, Qt::Key_Space);
    QCOMPARE(m_events, (QStringList{"down 1", "click", "up 1"}));
    QVERIFY(!m_button->heldByKey());
    // A release without a press before it (the key went down elsewhere) does nothing.
    QTest::keyRelease(m_button, Qt::Key_Space);
    QCOMPARE(m_events.size(), 3);
}

void TestImageButton::focusLeavingReleasesWithoutClick()
{
    auto *other = new ImageButton(m_window);
    other->setGeometry(100, 40, 35, 20);
    // A child added to a window already on screen stays hidden until it is shown, and a hidden
    // control cannot take the focus.
    other->show();
    m_button->setFocus(Qt::TabFocusReason);
    QTest::keyPress(m_button, Qt::Key_Space);
    // Moving the focus while Space is down ends the press: onMouseUp runs so that down and up stay
    // paired, but there is no click.
    other->setFocus(Qt::TabFocusReason);
    QCOMPARE(m_events, (QStringList{"down 1", "up 1"}));
    // The key is let go over a button that did not see it pressed, so the first button's list must
    // not grow.
    QTest::keyRelease(other, Qt::Key_Space);
    QCOMPARE(m_events, (QStringList{"down 1", "up 1"}));
}

void TestImageButton::tabReachesButtonsButNotTheBackground()
{
    auto *background = new ImageButton(m_window);
    background->setFill(true);
    auto *second = new ImageButton(m_window);
    second->setGeometry(100, 40, 35, 20);
    m_window->show();
    second->show();
    background->show();
    // Filling the parent turns the button into a backdrop and takes it out of the Tab order.
    QCOMPARE(background->focusPolicy(), Qt::NoFocus);
    // TabFocus means Tab can reach the button and a mouse click leaves the focus where it is.
    QCOMPARE(m_button->focusPolicy(), Qt::TabFocus);
    m_window->activateWindow();
    // QApplication::focusWidget() gives a widget only while its window is active, so the Tab
    // checks have to wait for that.
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    m_button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(m_button, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), second);
    QTest::keyClick(second, Qt::Key_Tab);
    // With the background left out, two controls remain in the chain and Tab wraps from the second
    // to the first.
    QCOMPARE(QApplication::focusWidget(), m_button);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(m_button);
    QVERIFY(accessible->state().focusable);
    QVERIFY(accessible->state().focused);
}

void TestImageButton::clickDoesNotTakeTheFocus()
{
    auto *field = new QLineEdit(m_window);
    field->setGeometry(100, 10, 60, 20);
    field->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    field->setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {}, m_button->pos() + QPoint(3, 3));
    // The field keeps the focus although the button next to it was clicked, so typing can go on.
    QVERIFY(field->hasFocus());
    QVERIFY(m_events.contains(QStringLiteral("click")));
}

// The frame lies over the picture's edge in black and white, whatever the picture; the
// middle of the picture stays as it is.
void TestImageButton::focusFrameIsDrawnOverThePicture()
{
    // On black or white one of the frame's two colours vanishes into the picture; the green one
    // shows both.
    for (const QRgb colour : {qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(0, 128, 0)}) {
        QImage picture(35, 20, QImage::Format_RGB32);
        picture.fill(colour);
        m_button->setPicture(picture);
        // The round before left the button focused, and the plain grab must be made without the
        // frame.
        m_button->clearFocus();
        // One fixed format for both grabs, so that pixel() gives values that compare directly with
        // qRgb().
        const QImage plain = m_button->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(plain.pixel(0, 0), colour);
        m_button->setFocus(Qt::TabFocusReason);
        const QImage framed = m_button->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(framed.pixel(17, 10), colour);
        // Gathers the colours of the top and bottom rows. The test asks that black and white both
        // occur there, not in which pixels, so the pattern of the frame may change.
        QSet<QRgb> edge;
        for (int x = 0; x < 35; ++x)
            edge << framed.pixel(x, 0) << framed.pixel(x, 19);
        QVERIFY(edge.contains(qRgb(0, 0, 0)));
        QVERIFY(edge.contains(qRgb(255, 255, 255)));
    }
}

// A window that becomes active gives its first control the focus: the frame shows only once
// a key is pressed on it, or when Tab brought the focus.
void TestImageButton::frameWaitsForTheKeyboard()
{
    m_button->setFocus(Qt::ActiveWindowFocusReason);
    QVERIFY(m_button->hasFocus());
    QVERIFY(!m_button->showsFocusFrame());
    // Shift presses nothing, as the empty event list confirms, yet it is a key and so enough to
    // bring up the frame.
    QTest::keyClick(m_button, Qt::Key_Shift);
    QVERIFY(m_button->showsFocusFrame());
    QVERIFY(m_events.isEmpty());
    m_button->clearFocus();
    m_button->setFocus(Qt::TabFocusReason);
    QVERIFY(m_button->showsFocusFrame());
    m_button->clearFocus();
    m_button->setFocus(Qt::ActiveWindowFocusReason); // back from a box: as it was
    QVERIFY(m_button->showsFocusFrame());
}

QTEST_MAIN(TestImageButton)
#include "tst_imagebutton.moc"
