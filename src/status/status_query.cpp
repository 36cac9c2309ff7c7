/*
 * Runs one whole status query inside a single link sequence that lasts until it returns.
 */
#include "status/status_query.h"

#include "link/link.h"
#include "status/classic_query.h"
#include "status/newer_query.h"
#include "status/opening_exchanges.h"

namespace velmar {

std::optional<StatusResult> RunStatusQuery(Link& link, ModuleRegistry& registry, const StatusHooks& hooks,
                                           bool classicFlag, StatusAsking& asking)
{
    auto sequence = link.beginSequence();
    const auto answers = RunOpeningExchanges(link, asking.retries);
    if (!answers)
        return std::nullopt;
    // A protocol version left at -1 because none came is also at or below the classic limit, so it
    // picks the classic questions.
    if (ClassicViewChosen(classicFlag, answers->protocolVersion))
        return RunClassicQuery(link, registry, hooks, *answers, asking);
    return RunNewerQuery(link, registry, hooks, *answers, asking);
}

} // namespace velmar
