#include "backup/backup_and_restore.h"

#include "backup/backup_file.h"
#include "backup/system_reader.h"

#include <QDateTime>
#include <QFileInfo>

namespace velmar {

namespace {

// "42 values read, 2 missing."
QString TallyText(const BackupTally& tally)
{
    return QStringLiteral("%1 values read, %2 missing.").arg(tally.read).arg(tally.missing.size());
}

} // namespace

QString IncompleteBackupPath(const QString& path)
{
    const QString suffix = QStringLiteral(".json");
    const QString stem = path.endsWith(suffix, Qt::CaseInsensitive) ? path.chopped(suffix.size()) : path;
    return stem + QStringLiteral(".incomplete.json");
}

BackupRunResult RunBackup(Link& link, ModuleRegistry& registry, const StatusHooks& hooks, Progress& progress,
                          const InterfaceBits& interfaceBits, const QString& toolVersion, const QString& path,
                          const ReplaceWithIncomplete& replace)
{
    BackupRunResult result;
    if (const QString fault = BackupTargetFault(path); !fault.isEmpty()) {
        result.outcome = RunOutcome::Refused;
        result.message = fault + QStringLiteral(". Nothing was read.");
        return result;
    }
    SystemRead read = ReadWholeSystem(link, registry, hooks, progress);
    if (read.outcome != RunOutcome::Complete) {
        result.outcome = read.outcome;
        result.message = OutcomeText(read.outcome) + QStringLiteral(" Nothing was written.");
        return result;
    }
    read.backup.created = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    read.backup.toolVersion = toolVersion;
    read.backup.interfaceBits = interfaceBits;
    SetAsideUnacceptedValues(read.backup);
    const BackupTally tally = TallyOf(read.backup);
    const bool beside = !tally.missing.isEmpty() && QFileInfo::exists(path) && !replace(tally, path);
    result.path = beside ? IncompleteBackupPath(path) : path;
    QString error;
    if (!SaveBackup(read.backup, result.path, error)) {
        result.outcome = RunOutcome::WriteFailed;
        result.message = error + QStringLiteral(". Nothing was written.");
        return result;
    }
    result.outcome = tally.missing.isEmpty() ? RunOutcome::Complete : RunOutcome::Incomplete;
    result.tally = tally;
    result.message = QStringLiteral("Backup written to %1.\n").arg(result.path) + TallyText(result.tally);
    if (beside)
        result.message += QStringLiteral("\nWith values missing, %1 was kept as it was.").arg(path);
    return result;
}

} // namespace velmar
