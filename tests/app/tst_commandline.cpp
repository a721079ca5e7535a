/*
 * Checks the command line at two levels. The first tests call parseCommandLine, helpText and
 * versionText directly; the last starts the built program and compares its output streams and exit
 * status. Most tests are table driven: a _data function fills the rows and the function of the
 * same name runs once for each. The language is global state that inLanguage switches and then
 * resets, so texts fetched outside it are the source texts.
 */
#include "app/commandline.h"
#include "platform/language.h"
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

// Lets the test table store the enum in a column and QFETCH read it back.
Q_DECLARE_METATYPE(CommandLineAction)

namespace
{

// A text as the command line gives it in a language ("" for the source texts).
template<typename Text> QString inLanguage(const QString &code, Text text)
{
    // The text comes as a callable because it has to be produced while the language is in force; a
    // ready string would already be in the wrong one. The reset afterwards keeps later rows and
    // tests on the source texts.
    Language::use(code);
    const QString result = text();
    Language::use({});
    return result;
}

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    // No row here uses an option that stores a value, which lets parse() require an empty set of
    // values. An empty error column means that the arguments are accepted.
    void parse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<CommandLineAction>("action");
        QTest::addColumn<QString>("error");
        using A = CommandLineAction;
        QTest::newRow("nothing") << QStringList{} << A::Run << "";
        QTest::newRow("--help") << QStringList{"--help"} << A::Help << "";
        QTest::newRow("-h") << QStringList{"-h"} << A::Help << "";
        QTest::newRow("--version") << QStringList{"--version"} << A::Version << "";
        QTest::newRow("-v") << QStringList{"-v"} << A::Version << "";
        // The version option comes first here, so this shows that help wins by rank and not by
        // position.
        QTest::newRow("help wins over version") << QStringList{"-v", "--help"} << A::Help << "";
        // "offscreen" must be consumed as the option's value; read by itself it would be an
        // unexpected argument.
        QTest::newRow("Qt option with its value")
            << QStringList{"-platform", "offscreen"} << A::Run << "";
        // Qt options are accepted with two dashes too, and parsing goes on after the value, so
        // --version is still seen.
        QTest::newRow("Qt option, two dashes, then ours")
            << QStringList{"--display", ":1", "--version"} << A::Version << "";
        QTest::newRow("Qt style with =") << QStringList{"-style=fusion"} << A::Run << "";
        QTest::newRow("Qt switch") << QStringList{"-reverse"} << A::Run << "";
        QTest::newRow("-- alone") << QStringList{"--"} << A::Run << "";
        QTest::newRow("unknown long option")
            << QStringList{"--frobnicate"} << A::Error << "unknown option '--frobnicate'";
        // The message names the option without its value: '--frob', not '--frob=1'.
        QTest::newRow("unknown long option with value")
            << QStringList{"--frob=1"} << A::Error << "unknown option '--frob'";
        QTest::newRow("unknown short option")
            << QStringList{"-x"} << A::Error << "unknown option '-x'";
        // Short letters are not split into -h and -v; the whole word is one unknown option.
        QTest::newRow("short letters together")
            << QStringList{"-hv"} << A::Error << "unknown option '-hv'";
        // A mistake outranks help even when help was asked for first.
        QTest::newRow("mistake after help")
            << QStringList{"--help", "--bogus"} << A::Error << "unknown option '--bogus'";
        QTest::newRow("a file name") << QStringList{"Solar system.orv"} << A::Error
                                     << "unexpected argument 'Solar system.orv'";
        // After "--" even a known option is a plain argument, and plain arguments are refused.
        QTest::newRow("argument after --")
            << QStringList{"--", "-h"} << A::Error << "unexpected argument '-h'";
        QTest::newRow("a lone dash") << QStringList{"-"} << A::Error << "unexpected argument '-'";
        QTest::newRow("switch given a value")
            << QStringList{"--help=yes"} << A::Error << "option '--help' takes no value";
        QTest::newRow("Qt option without its value")
            << QStringList{"-platform"} << A::Error << "option '-platform' needs a value";
        // Unlike '--help=yes' above, a Qt switch with a value is reported as unknown, with its
        // whole text.
        QTest::newRow("Qt switch given a value")
            << QStringList{"-reverse=1"} << A::Error << "unknown option '-reverse=1'";
    }

    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(CommandLineAction, action);
        QFETCH(QString, error);
        const CommandLine commandLine = parseCommandLine(arguments);
        QCOMPARE(commandLine.action, action);
        QCOMPARE(commandLine.error, error);
        QVERIFY(commandLine.values.isEmpty());
    }

    // A setting from the table: its value in any of the usual forms, checked against its
    // choices.
    void setting_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<CommandLineAction>("action");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("error");
        using A = CommandLineAction;
        QTest::newRow("--language=ru") << QStringList{"--language=ru"} << A::Run << "ru"
                                       << "";
        QTest::newRow("--language ru") << QStringList{"--language", "ru"} << A::Run << "ru"
                                       << "";
        QTest::newRow("-l en") << QStringList{"-l", "en"} << A::Run << "en"
                               << "";
        // The short and long forms set the same value, so "source" replaces the earlier "en".
        QTest::newRow("last one counts")
            << QStringList{"-l", "en", "--language=source"} << A::Run << "source"
            << "";
        // A value is kept even when the action is not Run, so the version can be printed in the
        // chosen language.
        QTest::newRow("with --version") << QStringList{"--language=ru", "-v"} << A::Version << "ru"
                                        << "";
        // A refused value is not stored, hence the empty value column.
        QTest::newRow("not a choice")
            << QStringList{"--language=de"} << A::Error << ""
            << "invalid value 'de' for option '--language' (one of: en, ru, source)";
        QTest::newRow("empty value") << QStringList{"--language="} << A::Error << ""
                                     << "invalid value '' for option '--language' (one of: en, "
                                        "ru, source)";
        QTest::newRow("kept before a mistake, to report it in")
            << QStringList{"--language=ru", "--bogus"} << A::Error << "ru"
            << "unknown option '--bogus'";
        QTest::newRow("value missing") << QStringList{"--language"} << A::Error << ""
                                       << "option '--language' needs a value (LANG)";
    }

    void setting()
    {
        QFETCH(QStringList, arguments);
        QFETCH(CommandLineAction, action);
        QFETCH(QString, value);
        QFETCH(QString, error);
        const CommandLine commandLine = parseCommandLine(arguments);
        QCOMPARE(commandLine.action, action);
        QCOMPARE(commandLine.error, error);
        // An empty value column stands for "not set", so a refused or missing value must leave no
        // entry behind.
        QCOMPARE(commandLine.isSet("language"), !value.isEmpty());
        QCOMPARE(commandLine.value("language"), value);
    }

    // Every option of the table has its line in the help, in one aligned column.
    void helpListsTheTable()
    {
        // Whole lines are compared, so the spacing counts too. The longest entry, "-l,
        // --language=LANG", fixes the column: two spaces, 19 characters and two more spaces put
        // each description after 23 characters, and the shorter entries are padded to match.
        const QStringList lines = helpText().split('\n');
        QVERIFY(lines.contains("  -h, --help           print this help and exit"));
        QVERIFY(lines.contains("  -v, --version        print the version and exit"));
        QVERIFY(
            lines.contains("  -l, --language=LANG  the language of the texts (en, ru, source)"));
        QVERIFY(helpText().contains("~/.local/share/Orbivex - 2/Saved"));
    }

    // The help in every language: translated, the options and the folder unchanged, and
    // every line fits a terminal.
    void helpInEveryLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("source texts") << QString();
        // The rows come from the available languages, so a newly added translation is tested
        // without a change here.
        for (const QString &code : Language::available())
            QTest::newRow(qPrintable(code)) << code;
    }

    void helpInEveryLanguage()
    {
        QFETCH(QString, code);
        const QString help = inLanguage(code, [] { return helpText(); });
        // Both sides are truth values: the English heading must be gone in Russian and present in
        // the other rows. This catches a translation that was not loaded.
        QCOMPARE(help.contains(QStringLiteral("Options:")), code != QLatin1String("ru"));
        for (const char *kept : {"  -h, --help  ", "  -l, --language=LANG  ", "(en, ru, source)",
                                 "~/.local/share/Orbivex - 2/Saved", "man orbivex2"})
            QVERIFY2(help.contains(QLatin1String(kept)), kept);
        for (const QString &line : help.split('\n'))
            QVERIFY2(line.size() <= 80, qPrintable(line));
    }

    void versionFromTheBuild()
    {
        // Only the first line is compared. The expected version is joined to the name as adjacent
        // literals, so the build must define it as a string literal.
        QCOMPARE(versionText().section('\n', 0, 0),
                 QStringLiteral("orbivex2 " ORBIVEX_EXPECTED_VERSION));
    }

    // The program itself, with no display to open: the answer, the stream it goes to and the
    // exit status, in the language of the command line, the settings or the locale.
    void program_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        // The expected texts come from the same functions the program uses, so these rows test the
        // choice of language, stream and status, not the wording.
        const auto help = [](const QString &code) {
            return inLanguage(code, [] { return helpText(); });
        };
        const auto error = [](const QString &code, const QStringList &arguments) {
            return inLanguage(code, [&] { return errorText(parseCommandLine(arguments).error); });
        };
        QTest::newRow("--help, Russian") << QStringList{"--language=ru", "--help"} << "C"
                                         << "" << 0 << help("ru") << "";
        // Both the locale and the remembered setting say Russian, yet the command line wins.
        QTest::newRow("-l en -h") << QStringList{"-l", "en", "-h"} << "ru_RU.UTF-8"
                                  << "ru" << 0 << help("en") << "";
        QTest::newRow("--help, source texts asked for")
            << QStringList{"--help", "--language", "source"} << "ru_RU.UTF-8"
            << "ru" << 0 << helpText() << "";
        QTest::newRow("--help, Russian locale") << QStringList{"--help"} << "ru_RU.UTF-8"
                                                << "" << 0 << help("ru") << "";
        // German has no translation, so the source texts are the fallback.
        QTest::newRow("--help, German locale") << QStringList{"--help"} << "de_DE.UTF-8"
                                               << "" << 0 << helpText() << "";
        // The remembered language ranks above the locale, and below the command line as the rows
        // before show.
        QTest::newRow("--help, remembered over the locale")
            << QStringList{"--help"} << "en_GB.UTF-8"
            << "ru" << 0 << help("ru") << "";
        QTest::newRow("mistake, Russian") << QStringList{"--language=ru", "--bogus"} << "C"
                                          << "" << 2 << "" << error("ru", {"--bogus"});
        // The refused "de" cannot be used to report its own mistake, so the message falls back to
        // the remembered Russian.
        QTest::newRow("language not known, remembered one used")
            << QStringList{"--language=de"} << "C"
            << "ru" << 2 << "" << error("ru", {"--language=de"});
        QTest::newRow("--help") << QStringList{"--help"} << "C"
                                << "" << 0 << helpText() << "";
        QTest::newRow("-h") << QStringList{"-h"} << "C"
                            << "" << 0 << helpText() << "";
        QTest::newRow("--version") << QStringList{"--version"} << "C"
                                   << "" << 0 << versionText() << "";
        QTest::newRow("-v") << QStringList{"-v"} << "C"
                            << "" << 0 << versionText() << "";
        // Written out in full, so the program name in front and the hint after the message are
        // checked independently of errorText.
        QTest::newRow("unknown option")
            << QStringList{"--bogus"} << "C"
            << "" << 2 << ""
            << "orbivex2: unknown option '--bogus'\nTry 'orbivex2 --help' for more information.\n";
        QTest::newRow("stray argument") << QStringList{"x.orv"} << "C"
                                        << "" << 2 << ""
                                        << "orbivex2: unexpected argument 'x.orv'\nTry 'orbivex2 "
                                           "--help' for more information.\n";
    }

    void program()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, locale);
        QFETCH(QString, remembered);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        // A private settings folder keeps the user's own remembered language out of the result.
        QTemporaryDir config;
        QVERIFY(config.isValid());
        // With nothing remembered no file is written, so the program starts without stored
        // settings.
        if (!remembered.isEmpty()) {
            QVERIFY(QDir(config.path()).mkpath("Orbivex - 2"));
            QFile settings(config.filePath("Orbivex - 2/orbivex2.conf"));
            QVERIFY(settings.open(QIODevice::WriteOnly));
            // QSettings keeps keys without a group under [General]. The file object ends with this
            // block, which flushes and closes it before the program starts.
            settings.write("[General]\nlanguage=" + remembered.toUtf8() + "\n");
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // These variables take precedence over LANG, so one inherited from the tester's session
        // would override the row's locale.
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            environment.remove(name);
        environment.insert("LANG", locale);
        environment.insert("XDG_CONFIG_HOME", config.path());
        // With no display and no platform override, the program must answer before it tries to
        // open a window.
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        environment.remove("QT_QPA_PLATFORM");
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(ORBIVEX_PROGRAM), arguments);
        // Waits at most 30 seconds, so a program that hangs fails the test instead of blocking the
        // run.
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        // The error stream is compared before the output and the status, so an unexpected message
        // from the program is what a failure shows first.
        QCOMPARE(QString::fromLocal8Bit(process.readAllStandardError()), err);
        QCOMPARE(QString::fromLocal8Bit(process.readAllStandardOutput()), out);
        QCOMPARE(process.exitCode(), status);
    }
};

// The guiless main creates no GUI application, so the test itself also runs without a display.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
