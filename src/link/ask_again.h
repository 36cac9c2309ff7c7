#pragma once

#include "link/link.h"
#include "ports/serial_port.h"

namespace velmar {

// How often a read whose exchange failed is asked again before its value counts as
// missing and the line as lost.
inline constexpr int kReadRetries = 3;

// A read changes nothing on the module, so one whose exchange failed (no reply, or a
// damaged one, which is never taken as a value) can simply be asked again. Runs
// `attempt` until `failed` says no, at most `retries` more times; the failures of all
// but the last attempt go only to the message log. A port that went away ends it.
template <typename Attempt, typename Failed>
auto AskWithRetries(Link& link, int retries, Attempt attempt, Failed failed)
{
    for (int i = 0; i < retries; ++i) {
        auto quiet = link.quietFailures();
        auto result = attempt();
        if (!failed(result) || !link.port().isOpen())
            return result;
    }
    return attempt();
}

} // namespace velmar
