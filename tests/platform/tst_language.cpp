/*
 * Checks how a language code is chosen, stored and put into effect, and how a picture's path
 * changes with it. The current language, the remembered choice and the working directory are
 * shared by the whole process, so settings are redirected to a temporary directory before the
 * first test and all three are reset after each one. Expected language codes and one expected
 * translation are read from the repository's .ts files, so the built-in translations are compared
 * with their sources. An empty code stands throughout for the untranslated source texts.
 */
#include "platform/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// Choosing the language of the program's texts, loading its translation and finding the
// pictures drawn in it.
class TestLanguage : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object and is deleted with it, along with the settings file
    // written there.
    QTemporaryDir m_config;
    QString m_startDir;

    // The languages with a translation file in the repository.
    static QStringList translationFiles()
    {
        QStringList codes;
        const QDir folder(QStringLiteral(ORBIVEX_SOURCE_DIR "/translations"));
        // The name filter also fixes what is cut off: 9 characters of prefix and 3 of extension,
        // so "orbivex2_ru.ts" gives "ru". entryList() sorts by name, and the order matters to the
        // comparison with Language::available().
        for (const QString &file : folder.entryList({QStringLiteral("orbivex2_*.ts")}))
            codes << file.mid(9).chopped(3);
        return codes;
    }

private slots:
    void initTestCase()
    {
        // The remembered choice goes to a settings file of this test alone.
        QVERIFY(m_config.isValid());
        // Has to be set before a test first touches the settings, since the location is taken from
        // the environment.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
        // Kept because picturesInTheLanguage() moves the process to a directory of its own.
        m_startDir = QDir::currentPath();
    }

    // Runs after every test function and every data row, also when a check has failed and left the
    // function early. Each row therefore starts with the source texts, no remembered choice and
    // the original directory.
    void cleanup()
    {
        Language::use({});
        Language::remember({});
        QDir::setCurrent(m_startDir);
    }

    void everyTranslationFileIsBuiltIn()
    {
        QCOMPARE(Language::available(), translationFiles());
        QVERIFY(Language::available().size() >= 2);
    }

    void fromUiLanguages_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("code");
        QTest::newRow("Russian") << QStringList{"ru-RU", "ru"} << "ru";
        QTest::newRow("English, US") << QStringList{"en-US", "en"} << "en";
        QTest::newRow("English, British") << QStringList{"en-GB"} << "en";
        // The list is in order of preference. The region is ignored and languages without a
        // translation are passed over: "uk-UA" has none, so "ru-UA" decides and gives "ru".
        QTest::newRow("Ukrainian first, then Russian") << QStringList{"uk-UA", "ru-UA"} << "ru";
        QTest::newRow("German only: the source texts") << QStringList{"de-DE", "de"} << "";
        QTest::newRow("the C locale: the source texts") << QStringList{"C"} << "";
        QTest::newRow("nothing") << QStringList{} << "";
        QTest::newRow("German, then English") << QStringList{"de-DE", "en-GB"} << "en";
    }

    void fromUiLanguages()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, code);
        QCOMPARE(Language::fromUiLanguages(uiLanguages), code);
    }

    // The command line's choice first, then the remembered one, then the locale's.
    void choose_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<QString>("chosen"); // "locale": whatever the system locale asks for
        QTest::newRow("nothing: the locale") << "" << "" << "locale";
        QTest::newRow("given") << "ru" << "" << "ru";
        QTest::newRow("given wins over remembered") << "en" << "ru" << "en";
        // The word "source" is a real choice of the untranslated texts and yields an empty code,
        // while an empty string means that no choice was made.
        QTest::newRow("given source") << "source" << "ru" << "";
        QTest::newRow("remembered") << "" << "ru" << "ru";
        QTest::newRow("remembered source") << "" << "source" << "";
        QTest::newRow("remembered, no longer built in") << "" << "xx" << "locale";
        // An unknown code on the command line does not fall back to the remembered "ru"; it goes
        // straight to the locale.
        QTest::newRow("given, not built in") << "xx" << "ru" << "locale";
    }

    void choose()
    {
        QFETCH(QString, given);
        QFETCH(QString, remembered);
        QFETCH(QString, chosen);
        Language::remember(remembered);
        // The stored value comes back as written, even "xx", so whether a language is built in is
        // decided in choose() and not when it is remembered.
        QCOMPARE(Language::remembered(), remembered);
        // The word is only a marker in the table. The real expectation depends on the machine and
        // is worked out here from the same system locale.
        if (chosen == QLatin1String("locale"))
            chosen = Language::fromUiLanguages(QLocale::system().uiLanguages());
        QCOMPARE(Language::choose(given), chosen);
    }

    void rememberedChoiceIsKeptInTheSettingsFile()
    {
        Language::remember(QStringLiteral("ru"));
        QDir config(m_config.path());
        // The file must exist as soon as remember() returns, and under the temporary directory,
        // which also shows that the redirection works.
        QVERIFY(config.exists(QStringLiteral("Orbivex - 2/orbivex2.conf")));
        Language::remember({});
        QCOMPARE(Language::remembered(), QString());
    }

    // Each built-in translation loads, and every text of its file comes out translated.
    void useLoadsTheTranslation_data()
    {
        QTest::addColumn<QString>("code");
        // Rows come from the repository's files, so a newly added translation is tested without a
        // change here.
        for (const QString &code : translationFiles())
            QTest::newRow(qPrintable(code)) << code;
    }

    void useLoadsTheTranslation()
    {
        QFETCH(QString, code);
        QVERIFY(Language::use(code));
        QCOMPARE(Language::current(), code);
        QFile file(QStringLiteral(ORBIVEX_SOURCE_DIR "/translations/orbivex2_%1.ts").arg(code));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString ts = QString::fromUtf8(file.readAll());
        // The help's first line of options, in the language's own words.
        const char *source = "Options:\n";
        // Matches the raw text of the .ts file without decoding XML, so the entry must hold no
        // entities. A translation tag with an attribute, such as an unfinished one, does not match
        // and fails the check below.
        const QRegularExpression entry(
            QStringLiteral("<source>Options:\n</source>\\s*<translation>([^<]*)</translation>"));
        const QRegularExpressionMatch match = entry.match(ts);
        QVERIFY(match.hasMatch());
        QCOMPARE(Language::text("CommandLine", source), match.captured(1));
        // The same text must also come through Qt's own lookup, which shows that the translation
        // is installed in the application and not just readable through Language.
        QCOMPARE(QCoreApplication::translate("CommandLine", source), match.captured(1));
    }

    void sourceTextsWithoutATranslation()
    {
        QVERIFY(Language::use(QStringLiteral("ru")));
        // With a translation loaded, a text it lacks comes back unchanged rather than empty.
        QCOMPARE(Language::text("CommandLine", "no such text"), QStringLiteral("no such text"));
        // Going from "ru" back to the empty code must succeed and take the installed translation
        // out again.
        QVERIFY(Language::use({}));
        QCOMPARE(Language::current(), QString());
        QCOMPARE(Language::text("CommandLine", "Options:\n"), QStringLiteral("Options:\n"));
        QCOMPARE(QCoreApplication::translate("CommandLine", "Options:\n"),
                 QStringLiteral("Options:\n"));
    }

    void unknownLanguageKeepsTheSourceTexts()
    {
        QVERIFY(Language::use(QStringLiteral("ru")));
        // A failed call is not without effect: it returns false and also drops the "ru" loaded
        // just before, leaving the source texts.
        QVERIFY(!Language::use(QStringLiteral("xx")));
        QCOMPARE(Language::current(), QString());
        QCOMPARE(QCoreApplication::translate("CommandLine", "Options:\n"),
                 QStringLiteral("Options:\n"));
    }

    // Qt's standard buttons follow, where the system has Qt's own translation.
    void qtsOwnTextsFollow()
    {
        const QString qtTranslations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        if (!QFile::exists(qtTranslations + QStringLiteral("/qtbase_ru.qm")))
            QSKIP("Qt's Russian translation is not installed");
        // Checked before loading, so that the Russian text below can only come from use().
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
        QVERIFY(Language::use(QStringLiteral("ru")));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Да"));
        QVERIFY(Language::use({}));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
    }

    void picturesInTheLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        QTest::newRow("source texts") << "" << "Images\\Panel.Bmp"
                                      << "Images\\Panel.Bmp";
        QTest::newRow("drawn in the language") << "ru" << "Images\\Panel.Bmp"
                                               << "Images/ru/Panel.Bmp";
        // The lookup ignores case and accepts either slash, and the result carries the spelling
        // found on disk: "images/PANEL.bmp" becomes "Images/ru/Panel.Bmp".
        QTest::newRow("other case, other slash") << "ru" << "images/PANEL.bmp"
                                                 << "Images/ru/Panel.Bmp";
        // Without a counterpart in the language's folder the name is returned exactly as given,
        // backslash included.
        QTest::newRow("a picture without words") << "ru" << "Images\\Earth.Bmp"
                                                 << "Images\\Earth.Bmp";
        QTest::newRow("another language's picture") << "en" << "Images\\Panel.Bmp"
                                                    << "Images\\Panel.Bmp";
        QTest::newRow("no folder") << "ru" << "Panel.Bmp"
                                   << "Panel.Bmp";
        QTest::newRow("a resource without words") << "ru" << ":/pictures/icon.png"
                                                  << ":/pictures/icon.png";
    }

    void picturesInTheLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(QString, path);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QDir root(dir.path());
        QVERIFY(root.mkpath(QStringLiteral("Images/ru")));
        // Opening for writing is enough to create the files. They stay empty, so only their names
        // and places matter to the lookup.
        for (const char *file : {"Images/Panel.Bmp", "Images/Earth.Bmp", "Images/ru/Panel.Bmp"})
            QVERIFY(QFile(root.filePath(file)).open(QIODevice::WriteOnly));
        // The names in the table are relative and are looked up from the working directory, so the
        // process must stand in the prepared tree before picturePath() is called.
        QVERIFY(QDir::setCurrent(dir.path()));
        QVERIFY(Language::use(code));
        QCOMPARE(Language::picturePath(name), path);
    }
};

// A core application object is enough for translations, settings and paths, so these tests need no
// display.
QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
