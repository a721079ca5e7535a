/*
 * Parses the program's arguments against a table of options and answers the ones that end the run
 * at once. The raw arguments become a string list, the parser turns that into an action with
 * settings or an error, and answerCommandLine() prints the matching text and gives the exit
 * status. The same table drives the help text. Messages are translated at the moment they are
 * built, so the language has to be chosen before an answer is printed; main() therefore parses
 * once for the language and again for the answer.
 */
#include "app/commandline.h"
#include "platform/language.h"
#include <algorithm>
#include <cstdio>

#ifndef ORBIVEX_VERSION
#error "ORBIVEX_VERSION must be defined by the build (the project's version number)"
#endif

namespace
{

const QString programName = QStringLiteral("orbivex2");

// The command line answers in the language chosen for the program, before any window exists.
QString translated(const char *source)
{
    // The context has to equal the one in the QT_TRANSLATE_NOOP marks, which leave their text
    // unchanged and only make it known to Qt's translation tools.
    return Language::text("CommandLine", source);
}

// Qt's own options, taken by the QApplication from the same command line. Qt accepts them
// with one dash or two, and the style options also as -style=NAME.
const QStringList qtOptionsWithValue = {
    QStringLiteral("platform"),        QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"),   QStringLiteral("plugin"),
    QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"),
    QStringLiteral("qwindowtitle"),    QStringLiteral("session"),
    QStringLiteral("display"),         QStringLiteral("geometry"),
    QStringLiteral("title"),           QStringLiteral("name"),
    QStringLiteral("style"),           QStringLiteral("stylesheet"),
};
const QStringList qtSwitches = {
    QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("nograb"),
    QStringLiteral("dograb"),  QStringLiteral("sync"),
};
// Accepted only as name=value; the argument after it is never taken as its value.
const QStringList qtOptionsWithInlineValueOnly = {QStringLiteral("qmljsdebugger")};

// The result points into the caller's table, so it is valid only as long as that table is; nullptr
// when no name matches.
const CommandLineOption *findLong(const std::vector<CommandLineOption> &options,
                                  const QString &name)
{
    for (const CommandLineOption &option : options)
        if (option.name == name)
            return &option;
    return nullptr;
}

const CommandLineOption *findShort(const std::vector<CommandLineOption> &options, QChar letter)
{
    // Options without a letter hold a null QChar and are skipped, so they can be reached by their
    // long name only.
    for (const CommandLineOption &option : options)
        if (!option.shortName.isNull() && option.shortName == letter)
            return &option;
    return nullptr;
}

QString quoted(const QString &text)
{
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

// The option as the help shows it: "  -h, --help" or "      --language=LANG".
QString optionColumn(const CommandLineOption &option)
{
    // Six spaces are as wide as "  -h, ", which keeps the long names in line whether or not there
    // is a letter.
    QString column = option.shortName.isNull()
                         ? QStringLiteral("      ")
                         : QStringLiteral("  -") + option.shortName + QStringLiteral(", ");
    column += QStringLiteral("--") + option.name;
    if (!option.valueName.isEmpty())
        column += QLatin1Char('=') + option.valueName;
    return column;
}

void write(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

const std::vector<CommandLineOption> &commandLineOptions()
{
    // Built on the first call and kept, so the returned reference stays good. That first call
    // comes before main() has chosen the language, so descriptions are stored as source texts and
    // translated only when the help is made.
    static const std::vector<CommandLineOption> options = {
        {QStringLiteral("help"),
         QLatin1Char('h'),
         {},
         {},
         QStringLiteral(QT_TRANSLATE_NOOP("CommandLine", "print this help and exit")),
         CommandLineAction::Help},
        {QStringLiteral("version"),
         QLatin1Char('v'),
         {},
         {},
         QStringLiteral(QT_TRANSLATE_NOOP("CommandLine", "print the version and exit")),
         CommandLineAction::Version},
        {QStringLiteral("language"), QLatin1Char('l'), QStringLiteral("LANG"),
         QStringList{Language::available()} << Language::SourceTexts,
         QStringLiteral(QT_TRANSLATE_NOOP("CommandLine", "the language of the texts")),
         CommandLineAction::Run},
    };
    return options;
}

CommandLine parseCommandLine(const QStringList &arguments,
                             const std::vector<CommandLineOption> &options)
{
    CommandLine result;
    // Help and version are only noted here and decided after the loop, so a later mistake still
    // wins: "--help --bogus" ends as an error.
    bool help = false;
    bool version = false;
    // Returns a copy of the result with the settings read so far still in it.
    const auto fail = [&result](const QString &error) {
        result.action = CommandLineAction::Error;
        result.error = error;
        return result;
    };

    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // "--" ends the options. As the program takes no plain arguments, anything after it is a
        // mistake, while a closing "--" alone is accepted.
        if (argument == QStringLiteral("--")) {
            if (i + 1 < arguments.size())
                return fail(translated(QT_TRANSLATE_NOOP("CommandLine", "unexpected argument %1"))
                                .arg(quoted(arguments.at(i + 1))));
            break;
        }
        // An empty argument and a lone "-" are refused here too, so from here on there is at least
        // one character after the first dash.
        if (!argument.startsWith(QLatin1Char('-')) || argument.size() == 1)
            return fail(translated(QT_TRANSLATE_NOOP("CommandLine", "unexpected argument %1"))
                            .arg(quoted(argument)));

        const bool twoDashes = argument.startsWith(QStringLiteral("--"));
        const QString body = argument.mid(twoDashes ? 2 : 1);
        const qsizetype equals = body.indexOf(QLatin1Char('='));
        const QString name = equals < 0 ? body : body.left(equals);
        // "--language=de" splits into the name "language" and the value "de". "--language="
        // carries an empty value, which is not the same as having none: the next argument is then
        // not consumed.
        const std::optional<QString> inlineValue =
            equals < 0 ? std::nullopt : std::optional<QString>(body.mid(equals + 1));
        const QString typed = twoDashes ? QStringLiteral("--") + name : argument;

        const CommandLineOption *option = nullptr;
        // One dash reaches the program's own options only with a single letter and nothing
        // attached. "-l de" works, but "-lde", "-l=de" and "-help" match no row of the table.
        if (twoDashes)
            option = findLong(options, name);
        else if (body.size() == 1)
            option = findShort(options, body.at(0));

        if (!option) {
            if (qtOptionsWithValue.contains(name)) {
                // The increment runs only when no value is attached. For "-platform offscreen" it
                // steps onto "offscreen", and the loop's own increment then moves past it; the
                // value itself is not examined, even if it starts with a dash.
                if (!inlineValue && ++i >= arguments.size())
                    return fail(
                        translated(QT_TRANSLATE_NOOP("CommandLine", "option %1 needs a value"))
                            .arg(quoted(argument)));
                continue;
            }
            if ((qtSwitches.contains(name) && !inlineValue) ||
                (qtOptionsWithInlineValueOnly.contains(name) && inlineValue))
                continue;
            return fail(translated(QT_TRANSLATE_NOOP("CommandLine", "unknown option %1"))
                            .arg(quoted(typed)));
        }

        // Messages about a known option name its long form, even if the letter was typed.
        const QString shown = QStringLiteral("--") + option->name;
        QString value;
        if (option->valueName.isEmpty()) {
            if (inlineValue)
                return fail(translated(QT_TRANSLATE_NOOP("CommandLine", "option %1 takes no value"))
                                .arg(quoted(shown)));
        } else if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < arguments.size()) {
            // The next argument is taken whatever it looks like. In "--language --help" the value
            // is "--help", which the check of choices below then refuses.
            value = arguments.at(++i);
        } else {
            return fail(translated(QT_TRANSLATE_NOOP("CommandLine", "option %1 needs a value (%2)"))
                            .arg(quoted(shown), option->valueName));
        }
        // The comparison is exact, including case, and comes before the value is stored, so a
        // refused value never enters the settings. The three texts are filled in by one arg()
        // call, so a "%2" inside the user's value is not replaced in turn.
        if (!option->choices.isEmpty() && !option->choices.contains(value))
            return fail(
                translated(
                    QT_TRANSLATE_NOOP("CommandLine", "invalid value %1 for option %2 (one of: %3)"))
                    .arg(quoted(value), quoted(shown), option->choices.join(QStringLiteral(", "))));

        switch (option->action) {
        case CommandLineAction::Help:
            help = true;
            break;
        case CommandLineAction::Version:
            version = true;
            break;
        case CommandLineAction::Run:
        case CommandLineAction::Error:
            // A repeated option overwrites its earlier value, so the last one counts.
            result.values.insert(option->name, value);
            break;
        }
    }
    // Help wins when both were given, in either order. With neither, the action stays Run.
    if (help)
        result.action = CommandLineAction::Help;
    else if (version)
        result.action = CommandLineAction::Version;
    return result;
}

QString versionText()
{
    return programName + QLatin1Char(' ') + QStringLiteral(ORBIVEX_VERSION) + QLatin1Char('\n') +
           translated(QT_TRANSLATE_NOOP(
               "CommandLine",
               "Copyright (c) 2026 The Orbivex - 2 developers\n"
               "MIT License: free to use, copy, change and share, without warranty.\n"));
}

QString helpText(const std::vector<CommandLineOption> &options)
{
    // The first pass finds the widest option column, so that the descriptions line up. "  -l,
    // --language=LANG" has 21 characters, so with the program's own table each description starts
    // after 23.
    qsizetype width = 0;
    for (const CommandLineOption &option : options)
        width = std::max(width, optionColumn(option).size());

    QString text =
        translated(QT_TRANSLATE_NOOP("CommandLine", "Usage: %1 [OPTION]...\n")).arg(programName) +
        translated(QT_TRANSLATE_NOOP(
            "CommandLine",
            "Build a model planetary system of one sun and up to 50 planets, change the\n"
            "bodies while it is paused, and watch the planets circle the sun in\n"
            "accelerated time.\n")) +
        QLatin1Char('\n') + translated(QT_TRANSLATE_NOOP("CommandLine", "Options:\n"));
    for (const CommandLineOption &option : options) {
        // The stored description is itself the lookup key, turned back into the UTF-8 bytes that
        // translated() takes.
        QString line = optionColumn(option).leftJustified(width + 2) +
                       translated(option.description.toUtf8().constData());
        if (!option.choices.isEmpty())
            line +=
                QStringLiteral(" (") + option.choices.join(QStringLiteral(", ")) + QLatin1Char(')');
        text += line + QLatin1Char('\n');
    }
    text += QLatin1Char('\n') +
            translated(QT_TRANSLATE_NOOP(
                "CommandLine",
                "Qt's own options, such as -platform NAME, -display NAME and -style NAME, are\n"
                "passed on to Qt.\n"));
    // A caller may pass a table of its own, so this section appears only when that table has the
    // option.
    if (findLong(options, QStringLiteral("language")))
        text +=
            QLatin1Char('\n') +
            translated(QT_TRANSLATE_NOOP(
                "CommandLine",
                "Language:\n"
                "  Without --language the program shows its texts in the language last chosen\n"
                "  in its help window, or else in the language of the locale (LANGUAGE, LC_ALL,\n"
                "  LC_MESSAGES, LANG) when it has a translation for it. \"source\" shows them as\n"
                "  they are written in the program, partly English and partly Russian.\n"));
    text += QLatin1Char('\n') +
            translated(QT_TRANSLATE_NOOP(
                "CommandLine",
                "Saved systems:\n"
                "  The Save and Load dialogs open in the Saved folder beside the program's\n"
                "  pictures (share/orbivex2/Saved when installed). When that folder cannot be\n"
                "  written to, as in a system-wide installation, they open in your own folder\n"
                "  ~/.local/share/Orbivex - 2/Saved ($XDG_DATA_HOME/Orbivex - 2/Saved when\n"
                "  XDG_DATA_HOME is set), made on first use with copies of the example systems.\n"
                "\n"
                "The manual page, man orbivex2, describes the system files.\n"));
    return text;
}

QString errorText(const QString &error)
{
    // Only the hint goes through arg(); the error is joined on as it is, so percent signs in what
    // the user typed are left alone.
    return programName + QStringLiteral(": ") + error + QLatin1Char('\n') +
           translated(QT_TRANSLATE_NOOP("CommandLine", "Try '%1 --help' for more information.\n"))
               .arg(programName);
}

QStringList commandLineArguments(int argc, char **argv)
{
    QStringList arguments;
    // Starts at 1 to leave out the program's name; with no arguments the list is empty. The bytes
    // are read in the locale's encoding, the same one write() uses for output.
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

std::optional<int> answerCommandLine(int argc, char **argv)
{
    const CommandLine commandLine = parseCommandLine(commandLineArguments(argc, argv));
    switch (commandLine.action) {
    case CommandLineAction::Help:
        write(stdout, helpText());
        return 0;
    case CommandLineAction::Version:
        write(stdout, versionText());
        return 0;
    case CommandLineAction::Error:
        write(stderr, errorText(commandLine.error));
        return 2;
    case CommandLineAction::Run:
        break;
    }
    // The parsed settings are dropped here; a caller that needs them parses the arguments itself,
    // as main() does for the language.
    return std::nullopt;
}
