#pragma once

#include "backup/configuration_reader.h"
#include "backup/restore_plan.h"

#include <QString>

#include <vector>

namespace velmar {

class Link;
class Progress;

// Which of the two sets a restore writes, and whether it writes a value the module
// holds already: each permanent write wears the module's memory and costs time, so by
// default only the values that differ are written.
struct SetsToWrite {
    bool active = true;
    bool permanent = true;
    bool allValues = false;

    bool includes(SettingsSet set) const { return set == SettingsSet::Active ? active : permanent; }
};

enum class RowResult {
    LeftAlone,  // its module or set was not chosen, or the file has no value for it
    AlreadyHeld, // chosen, but the module holds the file's value already
    NotWritten, // chosen, but the run stopped before it
    Written,    // written, the read-back not yet done when the run stopped
    Verified,   // written and read back with the same value
    Mismatch,   // written, and the read-back differs or did not come
};

struct RestoreResult {
    RunOutcome outcome = RunOutcome::Complete;
    std::vector<RowResult> results; // one per row of the plan's table
    QString text;                   // the summary for the user
    bool everythingVerified() const;
};

// Writes the chosen values with the Set commands, then reads each back with the same
// Get as the pages (an accessory power module: its whole set, once written). Stops at
// the first failed exchange and says what was and was not written and verified.
RestoreResult RunRestore(Link& link, const RestorePlan& plan, const std::vector<RestoreRow>& rows, SetsToWrite sets,
                         Progress& progress);

} // namespace velmar
