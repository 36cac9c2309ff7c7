#pragma once

#include <QString>

namespace velmar {

class MainWindow;

// `--backup FILE` or `--restore FILE [--yes] [--all]`, run without showing a window on
// the port that is already open.
struct CommandLineJob {
    enum class Kind { Backup, Restore };
    Kind kind = Kind::Backup;
    QString file;
    bool yes = false; // --restore writes only with it; without, it shows the differences
    bool all = false; // --restore writes every value, also those the modules hold already
};

// The exit status of a job.
enum JobStatus {
    kJobDone = 0,       // the backup is complete, or every value was written and verified
    kJobIncomplete = 1, // the system did not answer, a value was not read, or not written and verified
    kJobRefused = 2,    // a usage error, or a file or a value of it was refused
};

// Runs the job: results on standard output, messages on standard error.
int RunCommandLineJob(MainWindow& window, const CommandLineJob& job);

} // namespace velmar
