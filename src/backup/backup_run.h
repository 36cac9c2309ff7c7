#pragma once

#include "backup/system_backup.h"
#include "backup/system_reader.h"

#include <QString>

#include <functional>

namespace velmar {

class Link;
class Progress;
struct ModuleRegistry;
struct StatusHooks;

struct BackupRunResult {
    bool written = false;
    QString path;    // where it was written: the file asked for, or the file beside it
    QString message; // the summary, or why nothing was written
    BackupTally tally;

    bool complete() const { return written && tally.missing.isEmpty(); }
};

// Asked when values are missing and a file of the chosen name exists: true replaces
// it with the incomplete backup, false writes the backup beside it.
using ReplaceWithIncomplete = std::function<bool(const BackupTally& tally, const QString& path)>;

// "Backup…": status query, the read of the whole system, and the file. Nothing is
// written unless the read completed; a cancel or a lost line leaves any older file of
// that name as it was. An existing file is never worse off: a backup with values
// missing takes its place only when `replace` says so, and goes beside it otherwise.
BackupRunResult RunBackup(Link& link, ModuleRegistry& registry, const StatusHooks& hooks, Progress& progress,
                          const InterfaceBits& interfaceBits, const QString& toolVersion, const QString& path,
                          const ReplaceWithIncomplete& replace);

// "layout.incomplete.json" beside "layout.json".
QString IncompleteBackupPath(const QString& path);

} // namespace velmar
