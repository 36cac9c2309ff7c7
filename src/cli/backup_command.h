#pragma once

#include <QString>

namespace velmar {

class SystemSession;

// `--backup FILE`: the status query, then every module's settings read into FILE (- for
// standard output); a file that exists is kept when values are missing, and the backup
// goes beside it. Missing values are named on standard error, a line for each module and
// reason. Returns an ExitStatus.
int RunBackupCommand(SystemSession& session, const QString& file);

} // namespace velmar
