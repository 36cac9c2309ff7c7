#include "cli/backup_command.h"

#include "backup/backup_and_restore.h"
#include "cli/command_line_job.h"
#include "cli/console_feedback.h"
#include "cli/status_command.h"
#include "core/system_session.h"

#include <QCoreApplication>

#include <algorithm>

namespace velmar {

namespace {

// The missing values, a line for each module and reason: a module that stopped
// answering costs one line, not one for each of its values.
QStringList groupedMissing(const std::vector<MissingValue>& missing)
{
    std::vector<std::pair<const MissingValue*, int>> groups;
    for (const MissingValue& value : missing) {
        const auto group = std::find_if(groups.begin(), groups.end(), [&value](const auto& group) {
            return group.first->module == value.module && group.first->reason == value.reason;
        });
        if (group == groups.end())
            groups.emplace_back(&value, 1);
        else
            ++group->second;
    }
    QStringList lines;
    for (const auto& [first, count] : groups)
        lines << (count == 1 ? first->text()
                             : QCoreApplication::translate("velmar::BackupCommand", "%1: %2 values: %3")
                                   .arg(first->module)
                                   .arg(count)
                                   .arg(first->reason));
    return lines;
}

} // namespace

int RunBackupCommand(SystemSession& session, const QString& file)
{
    ConsoleProgress progress;
    const StatusHooks hooks = HooksWithProgress(session, progress);
    const QString version = QCoreApplication::applicationVersion();
    // No window showed the interface page's boxes: what they hold is not known.
    const std::optional<InterfaceBits> interfaceBits = session.interfaceBits();
    BackupRunResult result;
    if (file == kStandardStream) {
        const auto toStdout = [](const QByteArray& json, QString&) {
            PrintToStdout(QString::fromUtf8(json));
            return true;
        };
        result = RunBackupTo(session.link(), session.registry(), hooks, progress, interfaceBits, version,
                             QCoreApplication::translate("velmar::BackupCommand", "standard output"), toStdout);
    } else {
        // A script is never asked: an existing file is kept, and an incomplete backup goes beside it.
        const auto keepExisting = [](const BackupTally&, const QString&) { return false; };
        result =
            RunBackup(session.link(), session.registry(), hooks, progress, interfaceBits, version, file, keepExisting);
        if (result.written())
            PrintToStdout(result.path + QLatin1Char('\n'));
    }
    PrintOutcome(result.complete(), result.message);
    for (const QString& missing : groupedMissing(result.tally.missing))
        PrintToStderr(QCoreApplication::translate("velmar::BackupCommand", "missing: ") + missing);
    return ExitStatusOf(result.outcome);
}

} // namespace velmar
