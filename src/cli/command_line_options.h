#pragma once

#include "cli/command_line_job.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <optional>
#include <vector>

namespace velmar {

// Every option of the program, for the window and for the command line's actions.
class CommandLineOptions {
    Q_DECLARE_TR_FUNCTIONS(CommandLineOptions)

public:
    CommandLineOptions();

    // Parses the arguments (the program's name first); needs no application object, so
    // that whether a display is wanted is known before one exists. False on a usage
    // error, which `error()` then tells.
    bool parse(const QStringList& arguments);
    bool parse(int argc, char* argv[]);
    // Only a window, no action: no action, no option that only an action reads, no
    // --help or --version (which print and need no display either).
    bool wantsWindow() const;
    // Prints the help or the version and exits, when asked for; needs the application object.
    void answerHelpAndVersion();
    const QString& error() const { return error_; }

    QStringList ports() const { return parser_.values(port_); }
    bool portGiven() const { return parser_.isSet(port_); }
    bool quitWhenShown() const { return parser_.isSet(quitWhenShown_); }
    bool noSettings() const { return parser_.isSet(noSettings_); }
    // The layout file --edit opens in the editor beside the window; empty without it.
    QString editFile() const { return parser_.value(edit_); }
    // The value of --language, empty when it was not given.
    QString language() const { return parser_.value(language_); }
    std::optional<QString> logFile() const;
    QString logFileMax() const { return parser_.value(logFileMax_); }
    // --log-file-max in bytes; empty with `error` set when it is no size.
    std::optional<qint64> logFileMaxBytes(QString& error) const;

    // The command-line action; empty with `error` set when the arguments do not make one.
    std::optional<CommandLineJob> job(QString& error) const;

private:
    // An option that only an action reads, the actions it goes with, and the job's switch
    // it sets (none for an option with a value, read on its own).
    struct Companion {
        const QCommandLineOption* option;
        std::vector<CommandLineJob::Kind> kinds;
        bool CommandLineJob::*flag;
    };
    std::vector<Companion> companions() const;
    // Every option, in the order --help lists them.
    std::vector<const QCommandLineOption*> options() const;
    // The option that starts the action.
    const QCommandLineOption& action(CommandLineJob::Kind kind) const;
    QStringList shieldNegativeNumbers(const QStringList& arguments);
    [[noreturn]] static void exitAfterPrinting(const QString& text);
    bool takesValue(const QString& name) const;
    // The operands, negative numbers as they were typed.
    QStringList positional() const;
    // A pace of the watch in seconds, from a tenth of a second up to a day (or 0 for
    // never, where that is allowed); false with `error` set when the value is none.
    bool readPace(const QCommandLineOption& option, bool zeroMeansNever, double& seconds, QString& error) const;

    QCommandLineParser parser_;
    QCommandLineOption port_;
    QCommandLineOption quitWhenShown_;
    QCommandLineOption noSettings_;
    QCommandLineOption language_;
    QCommandLineOption logFile_;
    QCommandLineOption logFileMax_;
    QCommandLineOption yes_;
    QCommandLineOption all_;
    QCommandLineOption json_;
    QCommandLineOption permanent_;
    QCommandLineOption strict_;
    QCommandLineOption run_;
    QCommandLineOption quiet_;
    QStringList negativeOperands_;
    // The options that each start an action, in the order of the table of actions.
    std::vector<QCommandLineOption> actions_;
    QCommandLineOption interval_;
    QCommandLineOption modulesEvery_;
    QCommandLineOption file_;
    QCommandLineOption edit_;
    QString error_;
};

} // namespace velmar
