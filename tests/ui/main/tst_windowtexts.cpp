/*
 * Builds the program's windows in each available language and compares the texts they show with
 * that language's translation file. The file is read into a Messages, shownTexts() collects what
 * one window shows, and everyTextIsTranslated() looks up the second in the first. Two more
 * data-driven tests compare fixed wordings, once without a language and once for each of two. The
 * chosen language is state of the whole process: a test sets it before it builds its windows, and
 * cleanup() resets it afterwards.
 */
#include "mainwindowfixture.h"
#include "platform/language.h"
#include "platform/widgets/label.h"
#include "platform/widgets/memo.h"
#include "ui/diskoptions/diskoptionswindow.h"
#include "ui/help/helpwindow.h"
#include "ui/proportions/proportionswindow.h"
#include "ui/splash/splashwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

namespace
{

// One translation file's messages: each source text with its translation, by context.
struct Messages {
    // The outer key is the context name, which the test looks up by a window's class name. A
    // source text that comes twice in one context keeps its later translation.
    QHash<QString, QHash<QString, QString>> byContext;
    // The translations of all contexts together, because a window may show a text that belongs to
    // another context than its own.
    QSet<QString> translations;
};

// Reads the file once from top to bottom and files each translation under the name and the source
// that came last before it, so it relies on that order of elements. A file that cannot be opened
// ends the whole test program.
Messages readTranslationFile(const QString &code)
{
    Messages messages;
    QFile file(QStringLiteral(ORBIVEX_SOURCE_DIR "/translations/orbivex2_%1.ts").arg(code));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no translation file for %s", qPrintable(code));
    QXmlStreamReader xml(&file);
    // Both outlive one pass of the loop: the context is named once and holds for all its messages
    // until the next name element.
    QString context, source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            // A text with plural forms holds them as elements of their own.
            const QString translation =
                xml.readElementText(QXmlStreamReader::IncludeChildElements);
            messages.byContext[context].insert(source, translation);
            messages.translations.insert(translation);
        }
    }
    return messages;
}

// Every text a window shows of its own: its caption (a window without a frame shows none),
// its controls' accessible names (what a screen reader says for the picture buttons, whose
// words are in their pictures) and texts, and its menus' entries.
QStringList shownTexts(const Form &window)
{
    QStringList texts;
    if (!window.windowFlags().testFlag(Qt::FramelessWindowHint))
        texts << window.caption();
    // The search covers the whole tree below the window, so controls nested inside other controls
    // are found too.
    for (const QWidget *control : window.findChildren<QWidget *>()) {
        // These three classes must have an accessible name: theirs is listed even when empty, and
        // the empty string then fails the test. For other controls an empty name is simply left
        // out.
        if (!control->accessibleName().isEmpty() || control->inherits("ImageButton") ||
            control->inherits("Edit") || control->inherits("Memo"))
            texts << control->accessibleName();
        // A label's text is listed even when empty, unlike a button's, so a blank label fails the
        // test.
        if (const auto *label = dynamic_cast<const Label *>(control))
            texts << label->text();
        if (const auto *button = qobject_cast<const QAbstractButton *>(control);
            button && !button->text().isEmpty())
            texts << button->text();
    }
    // The entries of its menus (an action without a text is a shortcut only).
    for (const QAction *action : window.findChildren<QAction *>())
        if (!action->isSeparator() && !action->text().isEmpty())
            texts << action->text();
    return texts;
}

} // namespace

// Each language shows every text of every window in its own words: a text that does not go
// through the translations, or whose translation is missing, stays as written in the code.
class TestWindowTexts : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each row as well, so a row that stops at a failed check does not leave its
    // language to the next. An empty code selects the texts as written in the code.
    void cleanup() { Language::use({}); }

    // Rows come from the program's own list of languages, so a new language is tested without a
    // change here, but needs a translation file under the same code.
    void everyTextIsTranslated_data()
    {
        QTest::addColumn<QString>("code");
        for (const QString &code : Language::available())
            QTest::newRow(qPrintable(code)) << code;
    }

    void everyTextIsTranslated()
    {
        REQUIRE_ASSETS();
        QFETCH(QString, code);
        const Messages messages = readTranslationFile(code);
        // Chosen before any window is constructed, so that texts set while the windows are built
        // are already looked up in this language.
        QVERIFY(Language::use(code));
        MainWindowFixture f;
        ProportionsWindow proportions(f.system());
        proportions.create();
        DiskOptionsWindow disk(f.system());
        disk.create();
        SplashWindow splash;
        splash.create();
        HelpWindow help;
        help.create();
        const QList<const Form *> windows{f.form.get(), &proportions, &disk, &splash, &help};
        int checked = 0;
        for (const Form *window : windows) {
            // metaObject() is virtual, so a Form pointer still gives the derived class's name,
            // provided that class has Q_OBJECT. The translation file must use the same name for
            // its context.
            const QString name = QString::fromLatin1(window->metaObject()->className());
            const QHash<QString, QString> own = messages.byContext.value(name);
            // An unknown context gives an empty map, with which the check for untranslated texts
            // below would pass for everything.
            QVERIFY2(!own.isEmpty(), qPrintable(name));
            for (const QString &text : shownTexts(*window)) {
                const QString where = name + QStringLiteral(": \"") + text + QLatin1Char('"');
                QVERIFY2(!text.isEmpty(), qPrintable(where + QStringLiteral(" is empty")));
                // The whole text must equal a translation from some context; a text put together
                // from several pieces would not be found.
                QVERIFY2(messages.translations.contains(text),
                         qPrintable(where + QStringLiteral(" is no translation")));
                // Catches a source text that happens to be a translation elsewhere. A message
                // whose translation is the same as its source is allowed.
                QVERIFY2(!own.contains(text) || own.value(text) == text,
                         qPrintable(where + QStringLiteral(" is left untranslated")));
                ++checked;
            }
        }
        // Keeps the test from passing when the search finds next to nothing: at least 51 texts
        // must have been looked at.
        QVERIFY(checked > 50);
    }

    // The Proportions window's texts come in the language too.
    void proportionsTexts_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("timeStep");
        QTest::addColumn<QString>("planetSize");
        QTest::addColumn<QString>("angle");
        // Without a language these fields read as in the ru row, since their source texts are
        // Russian.
        QTest::newRow("source") << ""
                                << "0.254 лет"
                                << "25 пикселов"
                                << "угла нету";
        QTest::newRow("en") << "en"
                            << "0.254 years"
                            << "25 pixels"
                            << "no angle";
        QTest::newRow("ru") << "ru"
                            << "0.254 лет"
                            << "25 пикселов"
                            << "угла нету";
    }

    void proportionsTexts()
    {
        REQUIRE_ASSETS();
        QFETCH(QString, code);
        QFETCH(QString, timeStep);
        QFETCH(QString, planetSize);
        QFETCH(QString, angle);
        QVERIFY(Language::use(code));
        MainWindowFixture f;
        ProportionsWindow proportions(f.system());
        proportions.create();
        // Showing matters for the angle: with the sun active it is the showing that writes this
        // wording into the field.
        proportions.show();
        QCOMPARE(fixtures::child<Edit>(proportions, "timeStep")->text(), timeStep);
        QCOMPARE(fixtures::child<Edit>(proportions, "planetSize")->text(), planetSize);
        QCOMPARE(fixtures::child<Edit>(proportions, "angle")->text(), angle);
        const QString range = fixtures::child<Edit>(proportions, "range")->text();
        // Only the unit is compared, not the number before it; a failure prints the whole text.
        QVERIFY2(range.endsWith(code == QLatin1String("en") ? QStringLiteral(" million km")
                                                            : QStringLiteral(" км*E6")),
                 qPrintable(range));
    }

    // The questions and messages of the main window.
    void questionsInTheLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("question");
        // The source wording lacks the second "a" of the en row, so the two rows tell a translated
        // question from an untranslated one.
        QTest::newRow("source") << ""
                                << "Do you want to create new planet?";
        QTest::newRow("en") << "en"
                            << "Do you want to create a new planet?";
        QTest::newRow("ru") << "ru"
                            << "Создать новую планету?";
    }

    void questionsInTheLanguage()
    {
        REQUIRE_ASSETS();
        QFETCH(QString, code);
        QFETCH(QString, question);
        QVERIFY(Language::use(code));
        MainWindowFixture f;
        // Queued before the click, so that the question finds its answer. False declines the new
        // planet, as only the recorded wording matters here.
        f.dialogs.answers.push_back(false);
        f.click(f.next);
        QCOMPARE(f.dialogs.questions, QStringList{question});
    }
};

QTEST_MAIN(TestWindowTexts)
#include "tst_windowtexts.moc"
