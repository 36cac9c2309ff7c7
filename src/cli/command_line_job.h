#pragma once

#include "backup/run_outcome.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace velmar {

class SystemSession;

// The exit status of every command-line action, read by scripts and scheduled jobs.
enum ExitStatus : int {
    kExitDone = 0,       // done, and verified where the action verifies
    kExitNotDone = 1,    // the system did not answer, a value did not verify, a named port would not open
                         // (--diff: the files differ)
    kExitRefused = 2,    // a usage error, a refused value or file, no --port for a port that cannot be opened,
                         // a file that cannot be written or read where it was named
    kExitNotWritten = 3, // results that could not be written: the backup file after the read, standard output
};

// What "-" stands for as a file: standard output for --backup, standard input for --restore.
inline const QString kStandardStream = QStringLiteral("-");

// One action without a window, as the options ask for it.
struct CommandLineJob {
    enum class Kind { Backup, Restore, Status, Get, Set, Report, Diff, Watch };
    Kind kind = Kind::Status;
    // Backup, Restore: FILE; Get: MODULE, SETTING; Set: MODULE, SETTING, VALUE; Report: N; Diff: A, B.
    QStringList arguments;
    bool yes = false;           // --restore writes only with it; without, it shows the differences
    bool all = false;           // --restore writes every value, also those the modules hold already
    bool strict = false;        // --restore refuses a file from another system
    bool json = false;          // --status, --get and --watch print JSON
    bool permanent = false;     // --get, --set and --report work on the permanent settings
    bool run = false;           // frames go without the stop bit, as with "Stop" unticked
    bool quiet = false;         // only results and errors
    double interval = 2.0;      // --watch: seconds between the system's questions
    double modulesEvery = 60.0; // --watch: seconds between the modules' questions; 0 never
    QString file = {};          // --get and --set on this layout file instead of the system (--file)
};

// What the action runs with besides its own arguments.
struct CommandLineSetup {
    QStringList ports; // the --port values
    std::optional<QString> logFile;
    qint64 logFileMaxBytes = 0;
};

// The exit status of a backup's or a restore's outcome.
int ExitStatusOf(RunOutcome outcome);

// Runs the action: its arguments are checked first, then (except for --diff) port 1
// is opened, the action runs on the system, and the port is closed. Results go to
// standard output, everything else to standard error. Returns an ExitStatus:
// kExitNotWritten whenever standard output did not take all of them.
int RunCommandLine(const CommandLineJob& job, const CommandLineSetup& setup);

// The action on the system of `session`, after its arguments were checked: opens
// port 1 unless it is open already, runs the action and closes the port.
int RunCommandLineJob(SystemSession& session, const CommandLineJob& job, bool portGiven = true);

} // namespace velmar
