#pragma once

#include "backup/system_backup.h"
#include "backup/system_reader.h"

#include <QString>

namespace velmar {

class Link;
class Progress;
struct ModuleRegistry;
struct StatusHooks;

struct BackupRunResult {
    bool written = false;
    QString message; // the summary, or why nothing was written
    BackupTally tally;
};

// "Backup…": status query, the read of the whole system, and the file. Nothing is
// written unless the read completed; a cancel or a lost line leaves any older file of
// that name as it was.
BackupRunResult RunBackup(Link& link, ModuleRegistry& registry, const StatusHooks& hooks, Progress& progress,
                          const InterfaceBits& interfaceBits, const QString& toolVersion, const QString& path);

} // namespace velmar
