#include "backup/backup_and_restore.h"

#include "backup/backup_file.h"
#include "backup/system_reader.h"

namespace velmar {

PreparedRestore PrepareRestore(Link& link, ModuleRegistry& registry, const StatusHooks& hooks, const QString& path,
                               const ReadingProgress& reading)
{
    PreparedRestore prepared;
    QString error;
    auto file = LoadBackup(path, error);
    if (!file) {
        prepared.outcome = RunOutcome::Refused;
        prepared.message = QStringList{error, QStringLiteral("Nothing was sent.")};
        return prepared;
    }
    SystemRead now = ReadWholeSystem(link, registry, hooks, reading(*file));
    if (now.outcome != RunOutcome::Complete) {
        prepared.outcome = now.outcome;
        prepared.message = QStringList{OutcomeText(now.outcome) + QStringLiteral(" Nothing was written.")};
        return prepared;
    }
    prepared.outcome = file->refused.isEmpty() ? RunOutcome::Complete : RunOutcome::Refused;
    prepared.plan.emplace(std::move(*file), std::move(now.backup));
    return prepared;
}

} // namespace velmar
