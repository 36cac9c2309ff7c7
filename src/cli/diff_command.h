#pragma once

#include <QString>

namespace velmar {

// `--diff A B`: compares two backup files, no port involved. Every value that differs
// goes to standard output by module, setting and set with its value in A and in B,
// then every module that stands in one file only (or as another kind in the other).
// Returns kExitDone when they hold the same, kExitNotDone when they differ, and
// kExitRefused when a file is refused (with the reason on standard error).
int RunDiffCommand(const QString& pathA, const QString& pathB);

} // namespace velmar
