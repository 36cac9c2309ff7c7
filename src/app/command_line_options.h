#pragma once

#include "app/command_line_job.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

#include <optional>

class QCoreApplication;

namespace velmar {

// Whether the arguments ask for an action that runs without a window (--status,
// --backup …); decided before the application object exists, which needs to know
// whether a display is wanted.
bool CommandLineActionAsked(int argc, char* argv[]);

// Every option of the program, for the window and for the command line's actions.
class CommandLineOptions {
public:
    CommandLineOptions();

    // Parses the arguments; --help and --version print and exit here. False on a
    // usage error, which `error()` then tells.
    bool parse(const QCoreApplication& app);
    const QString& error() const { return error_; }

    QStringList ports() const { return parser_.values(port_); }
    bool portGiven() const { return parser_.isSet(port_); }
    bool quitWhenShown() const { return parser_.isSet(quitWhenShown_); }
    std::optional<QString> logFile() const;
    QString logFileMax() const { return parser_.value(logFileMax_); }

    // The command-line action; empty with `error` set when the arguments do not make one.
    std::optional<CommandLineJob> job(QString& error) const;

private:
    QCommandLineParser parser_;
    QCommandLineOption port_;
    QCommandLineOption quitWhenShown_;
    QCommandLineOption logFile_;
    QCommandLineOption logFileMax_;
    QCommandLineOption backup_;
    QCommandLineOption restore_;
    QCommandLineOption yes_;
    QCommandLineOption all_;
    QCommandLineOption status_;
    QCommandLineOption json_;
    QCommandLineOption get_;
    QCommandLineOption set_;
    QCommandLineOption report_;
    QCommandLineOption permanent_;
    QCommandLineOption diff_;
    QString error_;
};

} // namespace velmar
