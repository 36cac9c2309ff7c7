#pragma once

#include "backup/restore_plan.h"

#include <QString>

#include <vector>

namespace velmar {

// What the two values of a difference line are called: "file" and "now" for a
// restore, "A" and "B" for two files compared.
struct DifferenceLabels {
    QString first;
    QString second;
};

// The rows whose values differ, one tab-separated line each on standard output (the
// part a script reads): module, setting, set, the first value, the second value.
// Returns how many were printed.
int PrintDifferenceLines(const RestorePlan& plan, const std::vector<RestoreRow>& rows, const DifferenceLabels& labels);

} // namespace velmar
