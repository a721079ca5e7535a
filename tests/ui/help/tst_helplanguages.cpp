/*
 * Checks the help window under each available language: that the lines and captions still fit,
 * that no text of another language is left over, and that a choice made in the language box is
 * remembered. Language holds state that outlives a window, so the tests set it first and then
 * build a window of their own, and cleanup() resets it after each run. The remembered choice is
 * written to a temporary directory that lives as long as the test object.
 */
#include "../uifixture.h"
#include "platform/language.h"
#include "platform/widgets/label.h"
#include "platform/widgets/memo.h"
#include "ui/help/helpwindow.h"

#include <QComboBox>
#include <QFile>
#include <QPlainTextDocumentLayout>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QtMath>
#include <memory>

// The help window in each language: its whole text in that language, every line inside its
// memo.
class TestHelpLanguages : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Form> m_mainForm; // the first form made is the main one
    // Removed with its contents when the test object is destroyed, so the settings stay available
    // to all the tests.
    QTemporaryDir m_config;

    // Joins the caption, the memos and the labels in this fixed order, which
    // russianHelpNamesRussianCaptions() relies on when it compares a list of matches. The entries
    // of the language box are left out on purpose of the checks: "Русский" stands there in each
    // language and would fail the English test.
    static QString allText(const HelpWindow &window)
    {
        QString text = window.caption();
        for (const char *memo : {"about", "help", "reference"})
            text += QLatin1Char('\n') + fixtures::child<Memo>(window, memo)->toPlainText();
        for (const char *label : {"aboutCaption", "helpCaption", "referenceCaption"})
            text += QLatin1Char('\n') + fixtures::child<Label>(window, label)->text();
        return text;
    }

private slots:
    void initTestCase()
    {
        // The remembered choice goes to a settings file of this test alone.
        QVERIFY(m_config.isValid());
        // Set before the first form is made, so that nothing has looked up the settings location
        // yet.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
        m_mainForm = std::make_unique<Form>();
    }
    void cleanupTestCase() { m_mainForm.reset(); }
    // Runs after each test function and each data row, also after a failed one, so a language left
    // in use or remembered cannot affect the next.
    void cleanup()
    {
        Language::use({});
        Language::remember({});
    }

    void linesFitTheirMemos_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("source") << QString();
        // The rows come from the program's own list, so a new translation is tested without a
        // change here.
        for (const QString &code : Language::available())
            QTest::newRow(qPrintable(code)) << code;
    }

    // Translated lines differ in length from the source, while the memos and labels have fixed
    // places, so each language has to be measured anew.
    void linesFitTheirMemos()
    {
        QFETCH(QString, code);
        // The language must be in use before the window is created, as the window is built with
        // its texts.
        QVERIFY(Language::use(code));
        HelpWindow window;
        window.create();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (const char *name : {"about", "help", "reference"}) {
            const Memo *memo = fixtures::child<Memo>(window, name);
            auto *layout =
                qobject_cast<QPlainTextDocumentLayout *>(memo->document()->documentLayout());
            QVERIFY(layout);
            // The scroll bar is already outside the viewport; the document margin is taken off on
            // both sides and rounded up.
            const int width =
                memo->viewport()->width() - 2 * qCeil(memo->document()->documentMargin());
            for (QTextBlock block = memo->document()->begin(); block.isValid();
                 block = block.next()) {
                // Blocks are laid out on demand, so a block out of view might have no line count
                // without this call.
                layout->ensureBlockLayout(block);
                QVERIFY2(block.layout()->lineCount() == 1, qPrintable(block.text()));
                QVERIFY2(memo->fontMetrics().horizontalAdvance(block.text()) <= width,
                         qPrintable(block.text()));
            }
            QCOMPARE(memo->horizontalScrollBar()->maximum(), 0);
        }
        for (const char *name : {"aboutCaption", "helpCaption", "referenceCaption"}) {
            const Label *label = fixtures::child<Label>(window, name);
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(label->text()));
        }
    }

    // English: not one Cyrillic letter is left.
    void englishHelpIsAllEnglish()
    {
        QVERIFY(Language::use(QStringLiteral("en")));
        HelpWindow window;
        window.create();
        const QString text = allText(window);
        // The range is the Unicode block for Cyrillic. The plus sign captures a whole run of
        // letters, so a failure message shows the word and not its first letter.
        static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]+"));
        const QRegularExpressionMatch match = cyrillic.match(text);
        QVERIFY2(!match.hasMatch(), qPrintable(match.captured()));
        QVERIFY(text.contains(QStringLiteral("THE MAIN WINDOW.")));
        QVERIFY(text.contains(QStringLiteral("MERCURY:")));
        // The number stays as in the source table; the name and the unit are what is translated.
        QVERIFY(text.contains(QStringLiteral("Speed -- 47.83 km/s")));
    }

    // Russian: the captions the help names are the ones the Russian windows show.
    void russianHelpNamesRussianCaptions()
    {
        QVERIFY(Language::use(QStringLiteral("ru")));
        HelpWindow window;
        window.create();
        const QString text = allText(window);
        // Matches a quoted name that begins with a Latin letter, up to the closing quotation mark.
        // Names that begin with a Cyrillic letter are passed over.
        static const QRegularExpression latinCaption(QStringLiteral("«[A-Za-z][^»]*»"));
        QStringList left;
        for (const QRegularExpressionMatch &match : latinCaption.globalMatch(text))
            left << match.captured();
        // The example file and its folder keep their names in every language.
        QCOMPARE(left, (QStringList{"«Orbivex - 2»", "«Saved»", "«Solar system.orv»"}));
        QVERIFY(text.contains(QStringLiteral("«Свойства»")));
        QVERIFY(text.contains(QStringLiteral("МЕРКУРИЙ:")));
    }

    // The choice lists the system's language, each translation and the source texts; what is
    // chosen is remembered for the next start, and the window shows the remembered choice.
    void languageChoiceIsRemembered_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::newRow("English") << "en";
        QTest::newRow("Russian") << "ru";
        QTest::newRow("source texts") << "source";
        QTest::newRow("the system's") << "";
    }

    // Starts each row from a remembered "ru", makes the choice in one window and looks for it in a
    // second.
    void languageChoiceIsRemembered()
    {
        QFETCH(QString, choice);
        Language::remember(QStringLiteral("ru"));
        {
            HelpWindow window;
            window.create();
            auto *box = fixtures::child<QComboBox>(window, "language");
            QCOMPARE(box->currentData().toString(), QStringLiteral("ru"));
            // The two extra entries are the system's language and the source texts; with two
            // translations the box has 4.
            QCOMPARE(box->count(), int(Language::available().size()) + 2);
            // Each language is listed under its own name for itself. A missing entry gives index
            // -1 and an empty text, which fails here.
            QCOMPARE(box->itemText(box->findData(QStringLiteral("en"))), QStringLiteral("English"));
            QCOMPARE(box->itemText(box->findData(QStringLiteral("ru"))), QStringLiteral("Русский"));
            QVERIFY(!box->accessibleName().isEmpty());
            const int index = box->findData(choice);
            QVERIFY(index >= 0);
            box->setCurrentIndex(index);
            // setCurrentIndex() does not emit activated(), which QComboBox keeps for choices made
            // by the user, so the signal is sent by hand.
            emit box->activated(index);
            QCOMPARE(Language::remembered(), choice);
        }
        HelpWindow again;
        again.create();
        QCOMPARE(fixtures::child<QComboBox>(again, "language")->currentData().toString(), choice);
    }
};

QTEST_MAIN(TestHelpLanguages)
#include "tst_helplanguages.moc"
