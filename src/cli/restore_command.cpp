/*
 * Runs a restore from the command line. The file, or standard input when the argument is "-", is
 * loaded and paired with what the system holds now. Refusals and skipped modules go to standard
 * error and the differing values to standard output. Without --yes it stops there, answering with
 * the status the write would likely end in. With --yes RunRestore writes the rows and --all is
 * passed on as allValues. --strict adds two refusals: a file from another system, and a file that
 * holds no licence.
 */
#include "cli/restore_command.h"

#include "backup/backup_and_restore.h"
#include "backup/backup_file.h"
#include "basics/file_access.h"
#include "cli/command_line_job.h"
#include "cli/console_feedback.h"
#include "cli/difference_lines.h"
#include "cli/status_command.h"
#include "core/system_session.h"

#include <QCoreApplication>
#include <QFile>

namespace velmar {

namespace {

// All of standard input, as much as the tool reads of a file.
std::optional<QByteArray> readStandardInput(QString& error)
{
    QFile input;
    std::optional<QByteArray> bytes;
    if (input.open(stdin, QIODevice::ReadOnly))
        bytes = ReadBounded(input, error);
    else
        error = input.errorString();
    // A failed open and a failed read end in the same message, prefixed with "standard input".
    if (!bytes)
        error = QCoreApplication::translate("velmar::RestoreCommand", "standard input: cannot be read: %1").arg(error);
    return bytes;
}

PreparedRestore prepareRestore(SystemSession& session, const QString& file, const StatusHooks& hooks,
                               const ReadingProgress& reading)
{
    // A named file is loaded inside PrepareRestore; only standard input is read and parsed here,
    // under the name "standard input" for its messages.
    if (file != kStandardStream)
        return PrepareRestore(session.link(), session.registry(), hooks, file, reading);
    QString error;
    const auto bytes = readStandardInput(error);
    auto loaded =
        bytes ? ParseBackup(*bytes, QCoreApplication::translate("velmar::RestoreCommand", "standard input"), error)
              : std::nullopt;
    // A refusal still travels as a PreparedRestore, so the caller prints its message and exit
    // status the same way for both paths.
    if (!loaded)
        return RefusedRestore(error);
    return PrepareRestore(session.link(), session.registry(), hooks, std::move(*loaded), reading);
}

} // namespace

int RunRestoreCommand(SystemSession& session, const CommandLineJob& job)
{
    ConsoleProgress progress;
    // Called once the file is parsed: each entry the file refused is reported and left alone, then
    // the console progress is handed on for the reads of the system.
    const auto reading = [&progress](const SystemBackup& file) -> Progress& {
        for (const QString& refused : file.refused)
            PrintToStderr(QCoreApplication::translate("velmar::RestoreCommand", "refused, left alone: ") + refused);
        return progress;
    };
    const PreparedRestore prepared =
        prepareRestore(session, job.arguments.value(0), HooksWithProgress(session, progress), reading);
    if (!prepared.plan) {
        for (const QString& line : prepared.message)
            PrintToStderr(line);
        return ExitStatusOf(prepared.outcome);
    }
    const RestorePlan& plan = *prepared.plan;
    // A file from another system is only a warning unless --strict is given.
    if (const QString other = plan.otherSystem(); !other.isEmpty()) {
        PrintToStderr(other);
        if (job.strict) {
            PrintToStderr(QCoreApplication::translate(
                "velmar::RestoreCommand", "Nothing was written: --strict refuses a file from another system."));
            return kExitRefused;
        }
    }
    // A licence the file does not hold cannot show that it comes from this system.
    if (job.strict && !plan.file().licence) {
        PrintToStderr(QCoreApplication::translate(
            "velmar::RestoreCommand", "Nothing was written: --strict refuses a file that holds no licence."));
        return kExitRefused;
    }
    int skipped = 0;
    // A module with no target in the system is named with what stands at its address, counted, and
    // left out of the restore.
    for (const RestoreModule& module : plan.modules()) {
        if (module.target)
            continue;
        ++skipped;
        PrintToStderr(QCoreApplication::translate("velmar::RestoreCommand", "skipped: %1, %2 at its address")
                          .arg(module.name, module.presence));
    }
    const std::vector<RestoreRow> rows = plan.rows();
    const int differing = PrintDifferenceLines(plan, rows, {QStringLiteral("file"), QStringLiteral("now")});
    PrintNote(QCoreApplication::translate("velmar::RestoreCommand", "%1 of %2 values differ.")
                  .arg(differing)
                  .arg(rows.size()));
    // Without --yes nothing is written, but the exit status still reflects how the write would go.
    if (!job.yes) {
        PrintNote(QCoreApplication::translate("velmar::RestoreCommand", "Nothing was written; give --yes to write."));
        // As the write would end: a module that would be skipped leaves the restore short.
        const int status = ExitStatusOf(prepared.outcome);
        // Example: preparation went well but one module was skipped, so the status is
        // kExitNotDone, because a write would leave that module unrestored.
        return status == kExitDone && skipped > 0 ? kExitNotDone : status;
    }
    // The same rows that were printed are written, so what was shown is what goes out.
    const RestoreResult result = RunRestore(session.link(), plan, rows, SetsToWrite{.allValues = job.all}, progress);
    PrintOutcome(result.outcome == RunOutcome::Complete, result.text);
    return ExitStatusOf(result.outcome);
}

} // namespace velmar
