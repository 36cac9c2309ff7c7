/*
 * Runs a backup: it reads the whole system, stamps the result and writes it, then fills a
 * BackupRunResult with an outcome, the path used and a message for the user. RunBackup writes to a
 * file path. When values are missing and a file of that name exists, it asks `replace` whether to
 * overwrite that file or to write beside it under IncompleteBackupPath. RunBackupTo hands the JSON
 * to a `write` callback instead of writing a file. Both share readForBackup, which decides whether
 * a read is worth writing at all, and tellWritten, which sets the final outcome and summary from
 * the tally.
 */
#include "backup/backup_and_restore.h"

#include "backup/backup_file.h"
#include "backup/system_reader.h"
#include "basics/quoted_text.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

namespace velmar {

namespace {

// "42 values read, 2 missing." and the modules whose values could not even be asked for.
QString TallyText(const BackupTally& tally)
{
    // The count sentence is always present; the list of modules the status query did not identify
    // is appended only when there is one, joined with commas.
    QString text = QCoreApplication::translate("velmar::BackupRun", "%1 values read, %2 missing.")
                       .arg(tally.read)
                       .arg(tally.missingValues());
    if (!tally.unidentified.isEmpty())
        text += QCoreApplication::translate("velmar::BackupRun", " Not identified by the status query: %1.")
                    .arg(tally.unidentified.join(QStringLiteral(", ")));
    return text;
}

} // namespace

QString IncompleteBackupPath(const QString& path)
{
    const QString suffix = QStringLiteral(".json");
    // The ending is matched without regard to case, so "Layout.JSON" becomes
    // "Layout.incomplete.json". A path without the ending just gets the suffix appended, so
    // "layout" becomes "layout.incomplete.json".
    const QString stem = path.endsWith(suffix, Qt::CaseInsensitive) ? path.chopped(suffix.size()) : path;
    return stem + QStringLiteral(".incomplete.json");
}

namespace {

// The read of the whole system, stamped, with the values no page accepts set aside;
// empty, with `result` saying why, when the read did not complete. A read that lost
// the line keeps what it read before, as a backup with values missing; `result`'s
// message then begins with the loss.
std::optional<SystemBackup> readForBackup(Link& link, ModuleRegistry& registry, const StatusHooks& hooks,
                                          Progress& progress, const std::optional<InterfaceBits>& interfaceBits,
                                          const QString& toolVersion, BackupRunResult& result)
{
    SystemRead read = ReadWholeSystem(link, registry, hooks, progress);
    // Only a read that got at least one value can be kept after losing the line, so that what came
    // in before the loss is not thrown away.
    const bool somethingRead = TallyOf(read.backup).read > 0;
    // Any other outcome short of Complete, such as a cancel or a lost line with nothing read,
    // returns nothing, and the target file is never touched.
    if (read.outcome != RunOutcome::Complete && !(read.outcome == RunOutcome::LinkFailed && somethingRead)) {
        result.outcome = read.outcome;
        result.message =
            OutcomeText(read.outcome) + QCoreApplication::translate("velmar::BackupRun", " Nothing was written.");
        return std::nullopt;
    }
    // The loss is put first, on its own line, because tellWritten appends its summary to the
    // message. After a complete read the message starts empty.
    if (read.outcome == RunOutcome::LinkFailed)
        result.message = OutcomeText(read.outcome) + QLatin1Char('\n');
    // The stamp is the UTC time at which the read finished, in ISO 8601 form.
    read.backup.created = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    read.backup.toolVersion = toolVersion;
    read.backup.interfaceBits = interfaceBits;
    // The values are set aside here, before returning, so both callers tally and write the backup
    // in the form it will take on disk.
    SetAsideUnacceptedValues(read.backup);
    return std::move(read.backup);
}

void tellWritten(BackupRunResult& result, const QString& where, const BackupTally& tally)
{
    // A written file still counts as Incomplete as soon as any value is missing.
    result.outcome = tally.missing.empty() ? RunOutcome::Complete : RunOutcome::Incomplete;
    result.tally = tally;
    result.message +=
        QCoreApplication::translate("velmar::BackupRun", "Backup written to %1.\n").arg(where) + TallyText(tally);
}

} // namespace

BackupRunResult RunBackup(Link& link, ModuleRegistry& registry, const StatusHooks& hooks, Progress& progress,
                          const std::optional<InterfaceBits>& interfaceBits, const QString& toolVersion,
                          const QString& path, const ReplaceWithIncomplete& replace)
{
    BackupRunResult result;
    // The target is checked before anything is read, so a folder, a device or a folder that takes
    // no new file costs no read of the system.
    if (const QString fault = BackupTargetFault(path); !fault.isEmpty()) {
        result.outcome = RunOutcome::Refused;
        result.message = fault + QCoreApplication::translate("velmar::BackupRun", ". Nothing was read.");
        return result;
    }
    const auto backup = readForBackup(link, registry, hooks, progress, interfaceBits, toolVersion, result);
    if (!backup)
        return result;
    const BackupTally tally = TallyOf(*backup);
    // The backup goes beside the file only when values are missing, a file of that name already
    // exists and `replace` declines. `replace` is never asked about a complete backup or about a
    // new file.
    const bool beside = !tally.missing.empty() && QFileInfo::exists(path) && !replace(tally, path);
    result.path = beside ? IncompleteBackupPath(path) : path;
    QString error;
    // SaveBackup writes through a temporary file, so on failure any file already at result.path
    // stays as it was.
    if (!SaveBackup(*backup, result.path, error)) {
        result.outcome = RunOutcome::WriteFailed;
        result.message = error + QCoreApplication::translate("velmar::BackupRun", ". Nothing was written.");
        return result;
    }
    // The path named here is the one actually written, which may be the side file; the file that
    // was kept is named after it.
    tellWritten(result, QuotedText(result.path), tally);
    if (beside)
        result.message +=
            QCoreApplication::translate("velmar::BackupRun", "\nWith values missing, %1 was kept as it was.")
                .arg(QuotedText(path));
    return result;
}

BackupRunResult RunBackupTo(Link& link, ModuleRegistry& registry, const StatusHooks& hooks, Progress& progress,
                            const std::optional<InterfaceBits>& interfaceBits, const QString& toolVersion,
                            const QString& destination, const WriteBackup& write)
{
    BackupRunResult result;
    const auto backup = readForBackup(link, registry, hooks, progress, interfaceBits, toolVersion, result);
    if (!backup)
        return result;
    QString error;
    // The callback decides where the bytes go, and its error text becomes the whole message as it
    // comes.
    if (!write(BackupToJson(*backup), error)) {
        result.outcome = RunOutcome::WriteFailed;
        result.message = error;
        return result;
    }
    // `destination` is only the name given back and shown, unquoted. Nothing checks it before the
    // read, and no question about replacing is asked.
    result.path = destination;
    tellWritten(result, destination, TallyOf(*backup));
    return result;
}

} // namespace velmar
