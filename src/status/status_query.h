#pragma once

#include "status/module_registry.h"
#include "status/opening_exchanges.h"
#include "status/status_asking.h"
#include "status/status_hooks.h"
#include "status/status_result.h"

#include <optional>

namespace velmar {

class Link;

// The status query without its window: the opening exchanges, then the classic
// questions (asked for, or all the interface module knows) or the newer ones. Fills
// the registry and calls the hooks as "Status" does. Empty when the interface module
// did not answer at all; nothing has changed then. `asking` says how often a question
// is asked again and collects the modules that stayed unidentified.
std::optional<StatusResult> RunStatusQuery(Link& link, ModuleRegistry& registry, const StatusHooks& hooks,
                                           bool classicFlag, StatusAsking& asking);

} // namespace velmar
