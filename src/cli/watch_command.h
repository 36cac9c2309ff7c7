#pragma once

namespace velmar {

class SystemSession;
struct CommandLineJob;

// `--watch [--json] [--interval S] [--modules-every S]`: runs the status query so the
// modules are registered, then watches the layout until SIGINT or SIGTERM, with the
// port of `window` open: the whole state as a first line on standard output, then a
// line per change, each with its local time; a lost line is told, and the port is
// opened again when the same adapter is back. kExitDone once a signal ended it.
int RunWatchCommand(SystemSession& session, const CommandLineJob& job);

} // namespace velmar
