/*
 * Runs a --backup or --restore job on the main window's link and module registry without showing
 * the window. RunCommandLineJob opens the port if needed, runs the job its kind names, and closes
 * the port afterwards whatever the result. What a script reads goes to standard output, and every
 * message goes to standard error. A restore loads the file, reads the whole system, builds a
 * RestorePlan from both, prints the differing values, and writes only when --yes was given.
 */
#include "app/command_line_job.h"

#include "app/console_feedback.h"
#include "app/main_window.h"
#include "backup/backup_file.h"
#include "backup/backup_run.h"
#include "backup/restore_plan.h"
#include "backup/restore_run.h"
#include "backup/system_reader.h"
#include "link/link.h"
#include "link/serial_port.h"

#include <QCoreApplication>

#include <cstdio>

namespace velmar {

namespace {

int backup(MainWindow& window, const QString& file)
{
    ConsoleProgress progress;
    // A script is never asked: an existing file is kept, and an incomplete backup goes beside it.
    const auto keepExisting = [](const BackupTally&, const QString&) { return false; };
    const BackupRunResult result =
        RunBackup(window.link(), window.registry(), window.statusHooks(), progress, window.interfaceBits(),
                  QCoreApplication::applicationVersion(), file, keepExisting);
    // Only the path of a written file goes to standard output, so a script can capture it; the
    // message and each missing setting go to standard error.
    if (result.written) {
        std::printf("%s\n", qPrintable(result.path));
        std::fflush(stdout);
    }
    PrintToStderr(result.message);
    for (const QString& missing : result.tally.missing)
        PrintToStderr(QStringLiteral("missing: ") + missing);
    // A backup written with settings missing still ends as incomplete.
    return result.complete() ? kJobDone : kJobIncomplete;
}

QString valueText(const ReadValue& value)
{
    // A value that was not read prints as "-".
    return value.value ? QString::number(*value.value) : QStringLiteral("-");
}

// The differences, one line each, on standard output: the part a script reads.
void printDifferences(const RestorePlan& plan, const std::vector<RestoreRow>& rows)
{
    int differing = 0;
    for (const RestoreRow& row : rows) {
        if (!row.differs())
            continue;
        ++differing;
        // One tab-separated line per differing row: module name, setting, set, the file's value
        // and the system's value now.
        std::printf("%s\t%s\t%s\tfile %s\tnow %s\n", qPrintable(plan.modules()[static_cast<std::size_t>(row.module)].name),
                    qPrintable(row.setting), qPrintable(SetName(row.set)), qPrintable(valueText(row.file)),
                    qPrintable(valueText(row.now)));
    }
    std::fflush(stdout);
    // The count goes to standard error; for example, 3 differing rows of 120 print "3 of 120
    // values differ."
    PrintToStderr(QStringLiteral("%1 of %2 values differ.").arg(differing).arg(rows.size()));
}

int restore(MainWindow& window, const CommandLineJob& job)
{
    QString error;
    auto file = LoadBackup(job.file, error);
    if (!file) {
        PrintToStderr(error);
        PrintToStderr(QStringLiteral("Nothing was sent."));
        // A file that does not load is refused before anything is read from the system.
        return kJobRefused;
    }
    for (const QString& refused : file->refused)
        PrintToStderr(QStringLiteral("refused, left alone: ") + refused);
    ConsoleProgress progress;
    SystemRead now = ReadWholeSystem(window.link(), window.registry(), window.statusHooks(), progress);
    // With only part of the system read, the differences would not hold, so nothing is compared or
    // written.
    if (now.outcome != SystemRead::Outcome::Complete) {
        PrintToStderr(OutcomeText(now.outcome) + QStringLiteral(" Nothing was written."));
        return kJobIncomplete;
    }
    const RestorePlan plan(std::move(*file), std::move(now.backup));
    if (const QString other = plan.otherSystem(); !other.isEmpty())
        PrintToStderr(other);
    // Refused values in the file turn an otherwise successful run into kJobRefused, also when
    // nothing is written.
    const int refusedStatus = plan.file().refused.isEmpty() ? kJobDone : kJobRefused;
    bool skipped = false;
    for (const RestoreModule& module : plan.modules()) {
        // A module without a target is only reported here; at the end it makes a write incomplete.
        if (!module.target) {
            skipped = true;
            PrintToStderr(QStringLiteral("skipped: %1, %2 at its address").arg(module.name, module.presence));
        }
    }
    const std::vector<RestoreRow> rows = plan.rows();
    printDifferences(plan, rows);
    if (!job.yes) {
        PrintToStderr(QStringLiteral("Nothing was written; give --yes to write."));
        return refusedStatus;
    }
    const RestoreResult result =
        RunRestore(window.link(), plan, rows, SetsToWrite{.allValues = job.all}, progress);
    PrintToStderr(result.text);
    // Success needs every value verified and no module skipped; the status is then kJobDone, or
    // kJobRefused when the file had refused values.
    return result.everythingVerified() && !skipped ? refusedStatus : kJobIncomplete;
}

} // namespace

int RunCommandLineJob(MainWindow& window, const CommandLineJob& job)
{
    QString reason;
    // The port is opened only when it is not open already; a failure to open ends the job as
    // incomplete, with the reason.
    if (!window.link().port().isOpen() && !window.link().port().open(1, &reason)) {
        PrintToStderr(reason);
        return kJobIncomplete;
    }
    const int status =
        job.kind == CommandLineJob::Kind::Backup ? backup(window, job.file) : restore(window, job);
    // Closed after either job, whatever its status.
    window.link().port().close();
    return status;
}

} // namespace velmar
