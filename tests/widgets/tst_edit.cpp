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
    QCOMPARE(m_changes, 2);
}

QTEST_MAIN(TestEdit)
#include "tst_edit.moc"
