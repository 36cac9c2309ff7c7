#pragma once

#include "backup/run_outcome.h"
#include "backup/system_backup.h"

#include <QString>

namespace velmar {

class Link;
class Progress;
class ModuleRegistry;
struct StatusHooks;

struct SystemRead {
    // Complete, PortClosed, NoSystem, LinkFailed or Cancelled.
    RunOutcome outcome = RunOutcome::Complete;
    // What was read: whole when complete; when the line was lost, every module the
    // status query found, those values missing that were not read.
    SystemBackup backup;
};

// Runs the status query, then reads the settings of every registered module. Fills
// everything of the backup but its date, the tool's version and the interface bits,
// which the caller knows.
SystemRead ReadWholeSystem(Link& link, ModuleRegistry& registry, const StatusHooks& hooks, Progress& progress);

// A sentence for the user about a read or a run that did not complete.
QString OutcomeText(RunOutcome outcome);

} // namespace velmar
