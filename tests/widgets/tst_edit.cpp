/*
 * Tests how Edit reports changes, filters characters and shows its text, with a new widget for
 * each test. init counts the onChange calls in m_changes and installs m_dialogs as the UserDialogs
 * instance, so that a reported error lands in a list the test can read. Tests that set their own
 * onChange replace the counter. cleanup takes the dialogs out again and deletes the widget.
 */
#include "platform/exceptions.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/scripteddialogs.h"
#include <QApplication>
#include <QClipboard>
#include <QtTest>

class TestEdit : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void changeRunsForProgramAndUser();
    void sameTextIsNoChange();
    void changeFailureIsReported();
    void filterKeepsCharactersOut_data();
    void filterKeepsCharactersOut();
    void filterAppliesToPaste();
    void readOnlyRefusesTyping();
    void showsItsStartOnLosingFocus_data();
    void showsItsStartOnLosingFocus();
    void holdsTextsOfAnyLength_data();
    void holdsTextsOfAnyLength();

private:
    Edit *m_edit = nullptr;
    int m_changes = 0;
    ScriptedDialogs m_dialogs;
};

void TestEdit::init()
{
    m_edit = new Edit;
    m_edit->setBorderless(true);
    m_edit->setColors(qRgb(0, 128, 0), qRgb(255, 255, 0));
    m_changes = 0;
    m_edit->onChange = [this] { ++m_changes; };
    m_edit->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_edit));
    // Assigning a fresh object clears the errors of the previous test.
    m_dialogs = ScriptedDialogs();
    UserDialogs::setInstance(&m_dialogs);
}

void TestEdit::cleanup()
{
    UserDialogs::setInstance(nullptr);
    delete m_edit;
}

void TestEdit::changeRunsForProgramAndUser()
{
    m_edit->setText(QStringLiteral("Солнце"));
    QCOMPARE(m_changes, 1);
    QTest::keyClicks(m_edit, QStringLiteral("ab"));
    // Setting the whole word counted once and each typed letter counts once: 1 + 2 = 3.
    QCOMPARE(m_changes, 3);
    QCOMPARE(m_edit->text(), QStringLiteral("Солнцеab"));
    QVERIFY(!m_edit->hasFrame());
    QCOMPARE(m_edit->palette().color(QPalette::Base).rgb(), qRgb(0, 128, 0));
    QCOMPARE(m_edit->palette().color(QPalette::Text).rgb(), qRgb(255, 255, 0));
}

void TestEdit::sameTextIsNoChange()
{
    m_edit->setText(QStringLiteral("Земля"));
    m_edit->setText(QStringLiteral("Земля"));
    QCOMPARE(m_changes, 1);
}

void TestEdit::changeFailureIsReported()
{
    m_edit->onChange = [] {
        throw ConvertError(QStringLiteral("'x' is not a valid integer value"));
    };
    // The exception does not leave setText: it ends up as an error message with a full stop added,
    // and the new text stays.
    m_edit->setText(QStringLiteral("x"));
    QCOMPARE(m_dialogs.errors, QStringList{QStringLiteral("'x' is not a valid integer value.")});
    QCOMPARE(m_edit->text(), QStringLiteral("x"));
}

void TestEdit::filterKeepsCharactersOut_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("all accepted") << QStringLiteral("Mars 2") << QStringLiteral("Mars 2");
    QTest::newRow("refused inside") << QStringLiteral("Ma#rs") << QStringLiteral("Mars");
    QTest::newRow("only refused") << QStringLiteral("##") << QString();
}

void TestEdit::filterKeepsCharactersOut()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    m_edit->setCharacterFilter([](QChar c) { return c != QLatin1Char('#'); });
    QTest::keyClicks(m_edit, typed);
    QCOMPARE(m_edit->text(), kept);
    // Empties the field so that setText is tested on its own, not on what the typing left.
    m_edit->clear();
    m_edit->setText(typed);
    QCOMPARE(m_edit->text(), kept);
}

void TestEdit::filterAppliesToPaste()
{
    m_edit->setCharacterFilter([](QChar c) { return c.isLetter(); });
    m_edit->setText(QStringLiteral("ab"));
    m_edit->setCursorPosition(1);
    QApplication::clipboard()->setText(QStringLiteral("x1y2"));
    m_edit->paste();
    // The digits are dropped and "xy" goes in at position 1, which leaves the cursor at 1 + 2 = 3.
    QCOMPARE(m_edit->text(), QStringLiteral("axyb"));
    QCOMPARE(m_edit->cursorPosition(), 3);
}

void TestEdit::readOnlyRefusesTyping()
{
    m_edit->setText(QStringLiteral("000"));
    m_edit->setReadOnly(true);
    QTest::keyClicks(m_edit, QStringLiteral("12"));
    QCOMPARE(m_edit->text(), QStringLiteral("000"));
    m_edit->setText(QStringLiteral("001"));
    QCOMPARE(m_edit->text(), QStringLiteral("001"));
    // Both changes come from setText: read-only stops the user's typing but not the program.
    QCOMPARE(m_changes, 2);
}

void TestEdit::showsItsStartOnLosingFocus_data()
{
    QTest::addColumn<int>("reason");
    QTest::addColumn<int>("cursor");
    QTest::newRow("Tab") << int(Qt::TabFocusReason) << 0;
    QTest::newRow("a click elsewhere") << int(Qt::MouseFocusReason) << 0;
    QTest::newRow("another window") << int(Qt::ActiveWindowFocusReason) << 0;
    // The menu takes the focus only for a while, so the cursor stays at 13, where the test put it.
    QTest::newRow("a context menu keeps the place") << int(Qt::PopupFocusReason) << 13;
}

// "55004340.2777778" in a narrow field ends scrolled to its end after a click; leaving the
// field shows "55004..." again.
void TestEdit::showsItsStartOnLosingFocus()
{
    QFETCH(int, reason);
    QFETCH(int, cursor);
    m_edit->resize(40, m_edit->height());
    m_edit->setText(QStringLiteral("55004340.2777778"));
    m_edit->setCursorPosition(13);
    // Sending the event directly sets the exact reason, with no second widget or window to move
    // the focus to.
    QFocusEvent out(QEvent::FocusOut, Qt::FocusReason(reason));
    QApplication::sendEvent(m_edit, &out);
    QCOMPARE(m_edit->cursorPosition(), cursor);
    QCOMPARE(m_edit->text(), QStringLiteral("55004340.2777778"));
    // The one change is the setText above; moving the cursor back must not count as another.
    QCOMPARE(m_changes, 1);
}

void TestEdit::holdsTextsOfAnyLength_data()
{
    QTest::addColumn<int>("length");
    QTest::newRow("QLineEdit's default limit") << 32767;
    // With QLineEdit's default maximum of 32767 characters, this text would lose its last one.
    QTest::newRow("one beyond it") << 32768;
    QTest::newRow("a name that fills a file of 1 MB") << 1024 * 1024;
}

// A text set by the program comes back whole, and so does one typed onto its end.
void TestEdit::holdsTextsOfAnyLength()
{
    QFETCH(int, length);
    QString seen;
    // Records the text as the handler sees it, which shows that it is already whole when the
    // change is reported.
    m_edit->onChange = [this, &seen] { seen = m_edit->text(); };
    // A Cyrillic letter that takes one QChar, so the length in the row is also the size of the
    // string.
    const QString text(length, QChar(0x0416));
    m_edit->setText(text);
    QCOMPARE(m_edit->text().size(), length);
    QCOMPARE(seen, text);
    // Moves the cursor to the end without selecting, so the typed letters are appended wherever
    // setText left it.
    m_edit->end(false);
    QTest::keyClicks(m_edit, QStringLiteral("ab"));
    QCOMPARE(seen.size(), length + 2);
    QVERIFY(seen.endsWith(QStringLiteral("ab")));
}

QTEST_MAIN(TestEdit)
#include "tst_edit.moc"
