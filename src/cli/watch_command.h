#pragma once

#include "status/layout_watch.h"

#include <optional>
#include <vector>

namespace velmar {

class SystemSession;
struct CommandLineJob;

// `--watch [--json] [--interval S] [--modules-every S]`: watches the layout until
// SIGINT, SIGTERM or SIGHUP, with port 1 open. Whenever the line answers first (at
// start, or after it was lost) the status query learns the modules, and every module it
// lists is watched. The whole state is a first line on standard output, then a line per
// change, each with its local time; a lost line is told, and the port is opened again
// when the same adapter is back. kExitDone once a signal ended it; the first line that
// standard output does not take ends it too (RunCommandLine then gives kExitNotWritten).
int RunWatchCommand(SystemSession& session, const CommandLineJob& job);

// The modules the status query lists (Gy modules included), run on the console as
// --status runs it; none when the interface module did not answer.
std::optional<std::vector<WatchedModule>> FindWatchedModules(SystemSession& session);

} // namespace velmar
