#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The program's command line. It is read before the QApplication exists, so --help and
// --version answer on a terminal (or in a package check) without any display.

// What the command line asks for.
enum class CommandLineAction {
    Run,     // start the program
    Help,    // print the help and end
    Version, // print the version and end
    Error,   // print the mistake and the help hint and end with status 2
};

// One option the program answers itself. The table of them, commandLineOptions(), makes both
// the parser and the help text, so a new option is one more row (and, for a setting, one
// value() where it is used).
struct CommandLineOption
{
    QString name;        // the long form, without "--"
    QChar shortName;     // the letter after "-", or none
    QString valueName;   // the value's name in the help ("LANG"); empty for a switch
    QStringList choices; // the accepted values when only a few are; empty: any value
    QString description; // one line of help
    CommandLineAction action = CommandLineAction::Run; // Run: a setting, kept in values
};

const std::vector<CommandLineOption> &commandLineOptions();

struct CommandLine
{
    CommandLineAction action = CommandLineAction::Run;
    QString error;                  // with Error: what was wrong, one line
    // The settings given, by long name ("" for a switch); with Error, those read before the
    // mistake (the language the mistake is reported in).
    QHash<QString, QString> values;

    bool isSet(const QString &name) const { return values.contains(name); }
    QString value(const QString &name) const { return values.value(name); }
};

// Reads the arguments after the program's name against a table of options. Qt's own options
// (-platform NAME, -display NAME, -style NAME, ...) are let through for the QApplication,
// which takes them itself.
CommandLine parseCommandLine(const QStringList &arguments,
                             const std::vector<CommandLineOption> &options = commandLineOptions());

// The version line: the program's name and the version number of its build.
QString versionText();
// The text --help prints: usage, the table's options, and where saved systems go.
QString helpText(const std::vector<CommandLineOption> &options = commandLineOptions());
// The two lines a mistake prints: the error and the hint to --help.
QString errorText(const QString &error);

// The arguments of main() after the program's name.
QStringList commandLineArguments(int argc, char **argv);

// Answers the command line of main(): --help and --version on standard output (status 0), a
// mistake on standard error (status 2). Nothing when the program should start.
std::optional<int> answerCommandLine(int argc, char **argv);
