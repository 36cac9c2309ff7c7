#pragma once

namespace velmar::sim {

// Turns SIGINT and SIGTERM into a readable descriptor, so the server's poll() wakes up
// and the program can end cleanly. Returns the descriptor, or -1 on failure.
int InstallStopSignals();

} // namespace velmar::sim
