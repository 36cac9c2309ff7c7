#pragma once

#include <QString>

namespace velmar {

class MainWindow;

// `--backup FILE` or `--restore FILE [--yes]`, run without showing a window on the
// port that is already open.
struct CommandLineJob {
    enum class Kind { Backup, Restore };
    Kind kind = Kind::Backup;
    QString file;
    bool yes = false; // --restore writes only with it; without, it shows the differences
};

// Runs the job; the exit status: 0 only when every value was read, or written and
// verified; 1 when something was not.
int RunCommandLineJob(MainWindow& window, const CommandLineJob& job);

} // namespace velmar
