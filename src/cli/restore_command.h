#pragma once

namespace velmar {

class SystemSession;
struct CommandLineJob;

// `--restore FILE [--yes [--all]] [--strict]`: the file loaded and paired with what the
// system holds now, the differences printed; with --yes they are written and read back.
// FILE - is standard input. Returns an ExitStatus.
int RunRestoreCommand(SystemSession& session, const CommandLineJob& job);

} // namespace velmar
