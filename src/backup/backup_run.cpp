#include "backup/backup_run.h"

#include "backup/backup_file.h"

#include <QDateTime>

namespace velmar {

namespace {

// "42 values read, 2 missing."
QString TallyText(const BackupTally& tally)
{
    return QStringLiteral("%1 values read, %2 missing.").arg(tally.read).arg(tally.missing.size());
}

} // namespace

BackupRunResult RunBackup(Link& link, ModuleRegistry& registry, const StatusHooks& hooks, Progress& progress,
                          const InterfaceBits& interfaceBits, const QString& toolVersion, const QString& path)
{
    BackupRunResult result;
    SystemRead read = ReadWholeSystem(link, registry, hooks, progress);
    if (read.outcome != SystemRead::Outcome::Complete) {
        result.message = OutcomeText(read.outcome) + QStringLiteral(" Nothing was written.");
        return result;
    }
    read.backup.created = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    read.backup.toolVersion = toolVersion;
    read.backup.interfaceBits = interfaceBits;
    QString error;
    if (!SaveBackup(read.backup, path, error)) {
        result.message = error;
        return result;
    }
    result.written = true;
    result.tally = TallyOf(read.backup);
    result.message = QStringLiteral("Backup written to %1.\n").arg(path) + TallyText(result.tally);
    return result;
}

} // namespace velmar
