/*
 * Renders a Readout beside an Edit set up as a read-only field and compares the pictures, then
 * tests the Readout for its repaints, allocations, focus, copying and accessibility. Qt Test runs
 * a slot once for each row that its "_data" partner adds, and QFETCH reads the columns by name.
 * Each test builds its own widgets. The allocation counter is global, so its test resets it and
 * switches it on just around the measured loop.
 */
#include "clockfield.h"
#include "../support/countallocations.h"
#include "../support/paintcounter.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/readout.h"
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QtTest>

namespace
{
constexpr QRgb Green = qRgb(0, 128, 0);
constexpr QRgb Yellow = qRgb(255, 255, 0);
} // namespace

class TestReadout : public QObject
{
    Q_OBJECT
private slots:
    void looksLikeAReadOnlyEdit_data();
    void looksLikeAReadOnlyEdit();
    void repaintsOnlyOnAChange();
    void writingDigitsAllocatesNothing();
    void tabShowsTheFocusAndCtrlCCopies();
    void screenReadersReadNameAndValue();
};

// The field that replaces a read-only Edit must not change how the window looks: both draw
// the same text in the same font and colours, pixel for pixel, plain, scaled and cut short.
void TestReadout::looksLikeAReadOnlyEdit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<QSize>("size");
    QTest::newRow("zeros") << "000" << 9 << QSize(19, 14);
    QTest::newRow("digits") << "254" << 9 << QSize(19, 14);
    QTest::newRow("taller field") << "917" << 9 << QSize(19, 15);
    QTest::newRow("scaled twice") << "038" << 18 << QSize(38, 28);
    // Not everything scales to whole numbers here: 9 * 1.5 = 13.5 and 19 * 1.5 = 28.5 become 14
    // and 29, while 14 * 1.5 is exactly 21.
    QTest::newRow("scaled 1.5") << "461" << 14 << QSize(29, 21);
    QTest::newRow("longer than the field") << "1234567890" << 9 << QSize(19, 14);
    QTest::newRow("signs and letters") << "-1.5E+3 é" << 9 << QSize(60, 14);
    QTest::newRow("beyond Latin-1") << QStringLiteral("Солнце") << 9 << QSize(40, 14);
    QTest::newRow("empty") << "" << 9 << QSize(19, 14);
}

void TestReadout::looksLikeAReadOnlyEdit()
{
    QFETCH(QString, text);
    QFETCH(int, pixels);
    QFETCH(QSize, size);
    QWidget window;
    window.resize(200, 60);
    Edit edit(&window);
    makeReadOnlyField(edit, Green, Yellow, clockFont(pixels));
    edit.setGeometry(QRect(QPoint(0, 0), size));
    edit.setText(text);
    // With a text longer than the field, the cursor decides which part is in view; at 0 it is the
    // beginning.
    edit.setCursorPosition(0);
    Readout readout(&window);
    readout.setColors(Green, Yellow);
    readout.setFont(clockFont(pixels));
    readout.setGeometry(QRect(QPoint(0, 30), size));
    readout.setText(text);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto compare = [&] {
        // Both grabs get one pixel format first, so that only colours can make them differ.
        const QImage expected = edit.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage shown = readout.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The pictures are saved before QCOMPARE, which returns on a mismatch. It leaves only this
        // lambda, so the steps after the first compare still run.
        if (shown != expected) {
            expected.save(QDir::temp().filePath(QStringLiteral("readout-expected.png")));
            shown.save(QDir::temp().filePath(QStringLiteral("readout-shown.png")));
        }
        QCOMPARE(shown, expected);
    };
    compare();
    // A form drawn at another scale gives its fields a new font and size once shown.
    edit.setFont(clockFont(pixels + 3));
    readout.setFont(clockFont(pixels + 3));
    edit.resize(size + QSize(6, 5));
    // The fields may overlap now: 28 + 5 = 33 rows reach past y = 30. The pictures stay separate,
    // as grab() renders each widget by itself.
    readout.resize(size + QSize(6, 5));
    compare();
}

void TestReadout::repaintsOnlyOnAChange()
{
    Readout readout;
    readout.resize(19, 14);
    readout.setText(QLatin1String("000"));
    readout.show();
    QVERIFY(QTest::qWaitForWindowExposed(&readout));
    PaintCounter counter;
    // Installed once the window is exposed, to keep the paints of showing it out of the count.
    readout.installEventFilter(&counter);
    // The same text in two string types: neither may count as a change.
    readout.setText(QLatin1String("000"));
    readout.setText(QStringLiteral("000"));
    // Paint events wait in the queue, so a count of 0 means something only after they are
    // processed.
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 0);
    readout.setText(QLatin1String("001"));
    QTRY_COMPARE(counter.paints, 1);
    QCOMPARE(readout.text(), QStringLiteral("001"));
}

// The clock writes a field on most ticks, and a tick allocates nothing.
void TestReadout::writingDigitsAllocatesNothing()
{
    if (!ORBIVEX_COUNTS_ALLOCATIONS)
        QSKIP("allocations are not counted under AddressSanitizer");
    Readout readout;
    readout.setText(QLatin1String("000"));
    // Each text differs from the one before it, starting from "000", so no call can return early
    // as unchanged.
    static const char *const texts[] = {"001", "002", "254", "999", "000"};
    allocations = 0;
    countAllocations = true;
    for (const char *t : texts)
        readout.setText(QLatin1String(t));
    // Off before QCOMPARE, whose own allocations must not count.
    countAllocations = false;
    QCOMPARE(allocations, 0);
    QCOMPARE(readout.text(), QStringLiteral("000"));
}

void TestReadout::tabShowsTheFocusAndCtrlCCopies()
{
    QWidget window;
    window.resize(100, 40);
    Edit before(&window);
    before.setGeometry(0, 0, 40, 14);
    Readout readout(&window);
    readout.setGeometry(50, 0, 19, 14);
    readout.setColors(Green, Yellow);
    readout.setText(QLatin1String("254"));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    before.setFocus();
    const QImage unfocused = readout.grab().toImage();
    // Tab follows the order of creation, so it goes from the Edit to the Readout.
    QTest::keyClick(&before, Qt::Key_Tab);
    QVERIFY(readout.hasFocus());
    const QImage focused = readout.grab().toImage();
    QVERIFY(focused != unfocused);
    QVERIFY(focused.pixel(0, 0) != unfocused.pixel(0, 0)); // the frame's outer ring
    // Emptied first, so that a "254" left from earlier cannot pass for the copy.
    QApplication::clipboard()->clear();
    QTest::keyClick(&readout, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("254"));
    // A click does not take the focus from the field the user types in.
    before.setFocus();
    QTest::mouseClick(&readout, Qt::LeftButton);
    QVERIFY(before.hasFocus());
}

void TestReadout::screenReadersReadNameAndValue()
{
    Readout readout;
    readout.setAccessibleName(QStringLiteral("Clock, years"));
    readout.setText(QLatin1String("042"));
    // Qt keeps ownership of the interface; the test must not delete it.
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&readout);
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::StaticText);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Clock, years"));
    QCOMPARE(face->text(QAccessible::Value), QStringLiteral("042"));
}

// Creates the QApplication that widgets and the clipboard need.
QTEST_MAIN(TestReadout)
#include "tst_readout.moc"
