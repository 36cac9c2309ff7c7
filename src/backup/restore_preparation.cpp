/*
 * Gets a restore ready without writing anything. The path form loads the file and refuses with the
 * loader's error when that fails. Both forms then read the whole system, with the progress
 * `reading` makes for this file, and build a RestorePlan from the file and that read. A read that
 * does not complete returns its outcome and message with no plan. A file that loaded with refused
 * values still gets a plan, but its outcome is Refused.
 */
#include "backup/backup_and_restore.h"

#include "backup/backup_file.h"
#include "backup/system_reader.h"

#include <QCoreApplication>

namespace velmar {

PreparedRestore RefusedRestore(const QString& error)
{
    PreparedRestore prepared;
    prepared.outcome = RunOutcome::Refused;
    prepared.message =
        QStringList{error, QCoreApplication::translate("velmar::RestorePreparation", "Nothing was sent.")};
    return prepared;
}

PreparedRestore PrepareRestore(Link& link, ModuleRegistry& registry, const StatusHooks& hooks, const QString& path,
                               const ReadingProgress& reading)
{
    QString error;
    auto file = LoadBackup(path, error);
    if (!file)
        return RefusedRestore(error);
    return PrepareRestore(link, registry, hooks, std::move(*file), reading);
}

PreparedRestore PrepareRestore(Link& link, ModuleRegistry& registry, const StatusHooks& hooks, SystemBackup file,
                               const ReadingProgress& reading)
{
    PreparedRestore prepared;
    SystemRead now = ReadWholeSystem(link, registry, hooks, reading(file));
    if (now.outcome != RunOutcome::Complete) {
        prepared.outcome = now.outcome;
        prepared.message =
            QStringList{OutcomeText(now.outcome) +
                        QCoreApplication::translate("velmar::RestorePreparation", " Nothing was written.")};
        return prepared;
    }
    // Refused here still carries a plan, so the values the file could offer can be restored.
    prepared.outcome = file.refused.isEmpty() ? RunOutcome::Complete : RunOutcome::Refused;
    prepared.plan.emplace(std::move(file), std::move(now.backup));
    return prepared;
}

} // namespace velmar
