#pragma once

#include <QString>

#include <optional>

namespace velmar {

class SystemSession;

// The FzAq address of --report: "4" or "fz4". Empty, with `error` set, for anything else.
std::optional<int> ParseReportModule(const QString& text, QString& error);

// `--report N [--permanent]`: the status query, then the configuration report of the
// FzAq module at N on standard output, exactly as the page's result box shows it and
// "Save Result…" writes it (lines ending in CR LF). Its values are read as a backup
// reads them: a read whose reply was damaged is asked again. kExitRefused when the
// query found no FzAq module at N; kExitNotDone when the line was lost or answers are
// missing.
int RunReportCommand(SystemSession& session, const QString& module, bool permanent);

} // namespace velmar
