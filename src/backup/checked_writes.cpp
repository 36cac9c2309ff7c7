/*
 * Writes a batch of values in rounds. Each round sends every write that is still worth sending and
 * then reads all of them back. The rounds stop when nothing is worth writing again or after round
 * kWriteRetries. They also stop as soon as the read-back, a cancel or a closed port ends the run.
 */
#include "backup/checked_writes.h"

#include "link/link.h"
#include "ports/serial_port.h"

#include <algorithm>

namespace velmar {

RunOutcome WriteAndReadBack(Link& link, Progress& progress, std::vector<CheckedWrite>& writes, const ReadBack& readBack)
{
    // Round 0 writes everything. Rounds 1 to kWriteRetries resend only writes whose exchanges all
    // failed and that did not read back, so a write is sent at most kWriteRetries + 1 times, which
    // is 4.
    for (int round = 0;; ++round) {
        for (CheckedWrite& write : writes) {
            if (round > 0 && !write.worthWritingAgain())
                continue;
            if (progress.cancelRequested())
                return RunOutcome::Cancelled;
            auto quiet = link.quietFailures();
            ++write.tries;
            // Once `heard` is true it stays true, so a later failed exchange does not make a write
            // that got through worth resending.
            write.heard = write.write() || write.heard;
            if (!link.port().isOpen())
                return RunOutcome::LinkFailed;
        }
        if (const RunOutcome outcome = readBack(writes); outcome != RunOutcome::Complete)
            return outcome;
        if (round == kWriteRetries ||
            std::none_of(writes.begin(), writes.end(), [](const CheckedWrite& w) { return w.worthWritingAgain(); }))
            return RunOutcome::Complete;
    }
}

} // namespace velmar
