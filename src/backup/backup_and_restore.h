#pragma once

// The backup's front door: everything the window and the command line do with a whole
// system goes through here, and they only present what comes back. Each step answers
// with a RunOutcome.
//
//   back up:          RunBackup       status query, the read of every module, the file
//   prepare restore:  PrepareRestore  the file, the read of the system now, the plan
//   restore:          RunRestore      write the chosen values and read each back

#include "backup/restore_plan.h"
#include "backup/run_outcome.h"
#include "backup/system_backup.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace velmar {

class Link;
class Progress;
class ModuleRegistry;
struct StatusHooks;

struct BackupRunResult {
    // Complete; Incomplete: written with values missing; Refused: the file cannot be
    // written there, and nothing was read; WriteFailed: it could not be written after
    // all; or why the read did not complete.
    RunOutcome outcome = RunOutcome::Complete;
    QString path;    // where it was written: the file asked for, or the file beside it
    QString message; // the summary, or why nothing was written
    BackupTally tally;

    bool written() const { return outcome == RunOutcome::Complete || outcome == RunOutcome::Incomplete; }
    bool complete() const { return outcome == RunOutcome::Complete; }
};

// Asked when values are missing and a file of the chosen name exists: true replaces
// it with the incomplete backup, false writes the backup beside it.
using ReplaceWithIncomplete = std::function<bool(const BackupTally& tally, const QString& path)>;

// "Backup…": status query, the read of the whole system, and the file. Nothing is
// read when the file cannot be written there (BackupTargetFault); nothing is
// written after a cancel. A line lost in the middle of the read keeps what was read
// before it, as a backup with values missing (Incomplete, its message beginning with
// the loss). An existing file is never worse off: a backup with values missing takes
// its place only when `replace` says so, and goes beside it otherwise.
// `interfaceBits`: the boxes of the interface page; none where no window shows them.
BackupRunResult RunBackup(Link& link, ModuleRegistry& registry, const StatusHooks& hooks, Progress& progress,
                          const std::optional<InterfaceBits>& interfaceBits, const QString& toolVersion,
                          const QString& path, const ReplaceWithIncomplete& replace);

// Takes the file's bytes somewhere other than a file (the command line's standard
// output); false, with `error` saying why, when they could not go there.
using WriteBackup = std::function<bool(const QByteArray& json, QString& error)>;

// The same, with the backup, complete or not, handed to `write`; `destination` names
// it in the summary ("standard output").
BackupRunResult RunBackupTo(Link& link, ModuleRegistry& registry, const StatusHooks& hooks, Progress& progress,
                            const std::optional<InterfaceBits>& interfaceBits, const QString& toolVersion,
                            const QString& destination, const WriteBackup& write);

// "layout.incomplete.json" beside "layout.json".
QString IncompleteBackupPath(const QString& path);

struct PreparedRestore {
    // Complete; Refused: the file was refused whole (no plan), or values of it were
    // (they are named in the file's `refused` and left alone); or why the read of the
    // system did not complete.
    RunOutcome outcome = RunOutcome::Complete;
    // The file paired with the system as read now; its otherSystem() and the file's
    // `refused` are the warnings to show before anything is written.
    std::optional<RestorePlan> plan;
    // Without a plan: why, line by line, ending with what was not done.
    QStringList message;
};

// Asked once the file is accepted, before the system is read: what shows the read's
// progress (and a chance to tell what the file had refused).
using ReadingProgress = std::function<Progress&(const SystemBackup& file)>;

// "Restore…" up to the table: loads and checks the file, then reads the whole system
// as it is now and pairs the two. Nothing is sent when the file is refused, nothing is
// written in any case.
PreparedRestore PrepareRestore(Link& link, ModuleRegistry& registry, const StatusHooks& hooks, const QString& path,
                               const ReadingProgress& reading);
// The same for a file already loaded and checked (the command line's standard input).
PreparedRestore PrepareRestore(Link& link, ModuleRegistry& registry, const StatusHooks& hooks, SystemBackup file,
                               const ReadingProgress& reading);
// A file refused whole: why, and that nothing was sent.
PreparedRestore RefusedRestore(const QString& error);

// Which of the two sets a restore writes, and whether it writes a value the module
// holds already: each permanent write wears the module's memory and costs time, so by
// default only the values that differ are written.
struct SetsToWrite {
    bool active = true;
    bool permanent = true;
    bool allValues = false;

    bool includes(SettingsSet set) const { return set == SettingsSet::Active ? active : permanent; }
};

enum class RowResult {
    LeftAlone,   // its module or set was not chosen, or the file has no value for it
    AlreadyHeld, // chosen, but the module holds the file's value already
    NotWritten,  // chosen, but the run stopped before it
    Written,     // written, the read-back not yet done when the run stopped
    Verified,    // written and read back with the same value
    Mismatch,    // written, and the read-back differs or did not come
};

struct RestoreResult {
    // Complete; Incomplete: a value did not verify, or a module of the file had no
    // target; Refused: all else verified, but the file had values refused; or why the
    // run stopped (PortClosed, LinkFailed, Cancelled).
    RunOutcome outcome = RunOutcome::Complete;
    std::vector<RowResult> results; // one per row of the plan's table
    QString text;                   // the summary for the user
    bool everythingVerified() const;
};

// Writes the chosen values with the Set commands, then reads each back with the same
// Get as the pages (an accessory power module: its whole set, once written); a write
// whose reply was lost is written again when it did not take (see checked_writes.h).
// Stops when a read-back fails after its retries (the line is lost) and says what was
// and was not written and verified.
RestoreResult RunRestore(Link& link, const RestorePlan& plan, const std::vector<RestoreRow>& rows, SetsToWrite sets,
                         Progress& progress);

} // namespace velmar
