#pragma once

#include "backup/configuration_reader.h"
#include "backup/system_backup.h"

namespace velmar {

class Link;
class Progress;
struct ModuleRegistry;
struct StatusHooks;

struct SystemRead {
    enum class Outcome {
        Complete,
        PortClosed, // "Selecteer communicatie poort" was shown
        NoSystem,   // the interface module did not answer the status query
        LinkFailed,
        Cancelled,
    };
    Outcome outcome = Outcome::Complete;
    SystemBackup backup; // what was read; meaningful only when complete
};

// Runs the status query, then reads the settings of every registered module. Fills
// everything of the backup but its date, the tool's version and the interface bits,
// which the caller knows.
SystemRead ReadWholeSystem(Link& link, ModuleRegistry& registry, const StatusHooks& hooks, Progress& progress);

// A sentence for the user about a read or a run that did not complete.
QString OutcomeText(SystemRead::Outcome outcome);

} // namespace velmar
