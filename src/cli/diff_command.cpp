#include "cli/diff_command.h"

#include "backup/backup_file.h"
#include "backup/restore_plan.h"
#include "cli/command_line_job.h"
#include "cli/console_feedback.h"
#include "cli/difference_lines.h"

#include <QCoreApplication>

namespace velmar {

namespace {

// The modules of `plan`'s file that have no match in the other: none at their
// address, or one of another kind.
QString linesOfUnmatched(const RestorePlan& plan, const QString& fileName, int& count)
{
    QString lines;
    for (const RestoreModule& module : plan.modules()) {
        if (module.target)
            continue;
        ++count;
        lines += QStringLiteral("%1\tonly in %2\n").arg(module.name, fileName);
    }
    return lines;
}

} // namespace

int RunDiffCommand(const QString& pathA, const QString& pathB)
{
    QString error;
    auto a = LoadBackup(pathA, error);
    auto b = a ? LoadBackup(pathB, error) : std::nullopt;
    if (!a || !b) {
        PrintToStderr(error);
        return kExitRefused;
    }

    // The restore's pairing of modules, with B standing for the system: A's modules
    // are matched by address and kind, and the rows hold A's value and B's.
    const RestorePlan aAgainstB(*a, *b);
    const RestorePlan bAgainstA(std::move(*b), std::move(*a));
    std::vector<RestoreRow> paired;
    for (const RestoreRow& row : aAgainstB.rows()) {
        if (aAgainstB.modules()[static_cast<std::size_t>(row.moduleInPlan)].target)
            paired.push_back(row);
    }
    const int differing = PrintDifferenceLines(aAgainstB, paired, {QStringLiteral("A"), QStringLiteral("B")});
    int unmatched = 0;
    PrintToStdout(linesOfUnmatched(aAgainstB, QStringLiteral("A"), unmatched) +
                  linesOfUnmatched(bAgainstA, QStringLiteral("B"), unmatched));

    if (differing == 0 && unmatched == 0) {
        PrintNote(
            QCoreApplication::translate("velmar::DiffCommand", "%1 values compared, all the same.").arg(paired.size()));
        return kExitDone;
    }
    PrintNote(
        QCoreApplication::translate("velmar::DiffCommand", "%1 of %2 values differ; %3 modules stand in one file only.")
            .arg(differing)
            .arg(paired.size())
            .arg(unmatched));
    return kExitNotDone;
}

} // namespace velmar
