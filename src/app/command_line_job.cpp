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

constexpr int kSuccess = 0;
constexpr int kIncomplete = 1;

int backup(MainWindow& window, const QString& file)
{
    ConsoleProgress progress;
    const BackupRunResult result =
        RunBackup(window.link(), window.registry(), window.statusHooks(), progress, window.interfaceBits(),
                  QCoreApplication::applicationVersion(), file);
    PrintToStderr(result.message);
    for (const QString& missing : result.tally.missing)
        PrintToStderr(QStringLiteral("missing: ") + missing);
    return result.written && result.tally.missing.isEmpty() ? kSuccess : kIncomplete;
}

QString valueText(const ReadValue& value)
{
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
        std::printf("%s\t%s\t%s\tfile %s\tnow %s\n", qPrintable(plan.modules()[static_cast<std::size_t>(row.module)].name),
                    qPrintable(row.setting), qPrintable(SetName(row.set)), qPrintable(valueText(row.file)),
                    qPrintable(valueText(row.now)));
    }
    std::fflush(stdout);
    PrintToStderr(QStringLiteral("%1 of %2 values differ.").arg(differing).arg(rows.size()));
}

int restore(MainWindow& window, const QString& path, bool yes)
{
    QString error;
    auto file = LoadBackup(path, error);
    if (!file) {
        PrintToStderr(error);
        PrintToStderr(QStringLiteral("Nothing was sent."));
        return kIncomplete;
    }
    ConsoleProgress progress;
    SystemRead now = ReadWholeSystem(window.link(), window.registry(), window.statusHooks(), progress);
    if (now.outcome != SystemRead::Outcome::Complete) {
        PrintToStderr(OutcomeText(now.outcome) + QStringLiteral(" Nothing was written."));
        return kIncomplete;
    }
    const RestorePlan plan(std::move(*file), std::move(now.backup));
    bool skipped = false;
    for (const RestoreModule& module : plan.modules()) {
        if (!module.target) {
            skipped = true;
            PrintToStderr(QStringLiteral("skipped: %1, %2 at its address").arg(module.name, module.presence));
        }
    }
    const std::vector<RestoreRow> rows = plan.rows();
    printDifferences(plan, rows);
    if (!yes) {
        PrintToStderr(QStringLiteral("Nothing was written; give --yes to write."));
        return kSuccess;
    }
    const RestoreResult result = RunRestore(window.link(), plan, rows, SetsToWrite{}, progress);
    PrintToStderr(result.text);
    return result.everythingVerified() && !skipped ? kSuccess : kIncomplete;
}

} // namespace

int RunCommandLineJob(MainWindow& window, const CommandLineJob& job)
{
    QString reason;
    if (!window.link().port().isOpen() && !window.link().port().open(1, &reason)) {
        PrintToStderr(reason);
        return kIncomplete;
    }
    const int status = job.kind == CommandLineJob::Kind::Backup ? backup(window, job.file)
                                                                : restore(window, job.file, job.yes);
    window.link().port().close();
    return status;
}

} // namespace velmar
