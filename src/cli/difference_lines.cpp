/*
 * Turns the differing rows of a restore plan into tab-separated lines, collects them into one
 * string and writes that to standard output in a single call. The returned count feeds the
 * callers' summaries.
 */
#include "cli/difference_lines.h"

#include "cli/console_feedback.h"

namespace velmar {

namespace {

QString valueText(const ReadValue& value)
{
    // A missing value prints as a dash, so each line still has its five tab-separated fields.
    return value.value ? QString::number(*value.value) : QStringLiteral("-");
}

} // namespace

int PrintDifferenceLines(const RestorePlan& plan, const std::vector<RestoreRow>& rows, const DifferenceLabels& labels)
{
    int differing = 0;
    QString lines;
    for (const RestoreRow& row : rows) {
        if (!row.differs())
            continue;
        ++differing;
        lines += QStringLiteral("%1\t%2\t%3\t%4 %5\t%6 %7\n")
                     .arg(plan.modules()[static_cast<std::size_t>(row.moduleInPlan)].name, row.setting,
                          SetName(row.set), labels.first, valueText(row.file), labels.second, valueText(row.now));
    }
    PrintToStdout(lines);
    return differing;
}

} // namespace velmar
