#pragma once

#include "status/status_result.h"

namespace velmar {

class Link;
class ModuleRegistry;
struct OpeningAnswers;
struct StatusAsking;
struct StatusHooks;

// The classic status questions, each answered with one bit per module: remaining
// capacity, DIP switches, track-module presence, type and state, accessory
// power-module presence. Registers the modules found and rebuilds both target lists;
// returns what it found. An exchange that fails or a reply that does not repeat its
// question leaves what it would have told unknown; `asking`
// says how often such a question is asked again and collects the modules left unknown.
StatusResult RunClassicQuery(Link& link, ModuleRegistry& registry, const StatusHooks& hooks,
                             const OpeningAnswers& answers, StatusAsking& asking);

} // namespace velmar
