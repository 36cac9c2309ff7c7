#pragma once

#include "backup/progress.h"
#include "backup/run_outcome.h"
#include "backup/system_backup.h"

#include <functional>
#include <vector>

namespace velmar {

class Link;

// How often a write that may not have reached its module is written again.
inline constexpr int kWriteRetries = 3;

// One value to write, and what became of it.
struct CheckedWrite {
    CheckedWrite(std::function<bool()> send, int wanted) : write(std::move(send)), value(wanted) {}

    std::function<bool()> write; // the Set; false when its exchange failed
    int value = 0;               // what it writes
    int tries = 0;               // how often it was sent
    bool heard = false;          // the exchange of one of its writes went through
    ReadValue back;              // what the last read-back showed

    bool verified() const { return back.value == value; }
    // Its exchanges all failed and the module does not hold the value: the write may
    // never have reached it.
    bool worthWritingAgain() const { return !heard && !verified(); }
};

// Reads back what `writes` wrote, filling in each `back`: Complete, or why it stopped.
using ReadBack = std::function<RunOutcome(std::vector<CheckedWrite>& writes)>;

// Writes each value, then reads them back. A write whose reply was lost may or may not
// have reached the module; writing the same value twice is harmless, so such a write
// that does not read back as written is written again and read back again, up to
// kWriteRetries times. A write whose exchange went through is not repeated: what then
// reads back is what the module keeps. The failures of the writes go only to the
// message log, as the read-back tells what became of them. Stops when the read-back
// does (the line is lost) or the user cancels between writes.
RunOutcome WriteAndReadBack(Link& link, Progress& progress, std::vector<CheckedWrite>& writes,
                            const ReadBack& readBack);

} // namespace velmar
