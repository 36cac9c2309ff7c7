#pragma once

#include "link/module_ref.h"
#include "status/status_result.h"

#include <cstdint>
#include <optional>

namespace velmar {

class Link;
class ModuleRegistry;
struct OpeningAnswers;
struct StatusAsking;
struct StatusHooks;

// What a module answers about itself.
struct ModuleAnswer {
    std::uint8_t state;
    int version;
};

// The answer of `module` to kAskModuleState, when it counts: it must repeat the
// module's selector, or it belongs to another module. A question without such an
// answer is asked again `retries` times.
std::optional<ModuleAnswer> AskModule(Link& link, ModuleRef module, int retries);

// Asks every module one by one: the sixteen track-module addresses (and the secondary
// part of every KvAx), the eight accessory power modules and the sixteen Gy modules.
// Registers the modules found and rebuilds both target lists; returns what it found.
// A module whose answer does not count is left without an answer; `asking` says
// how often such a question is asked again and collects the modules left unknown.
StatusResult RunNewerQuery(Link& link, ModuleRegistry& registry, const StatusHooks& hooks,
                           const OpeningAnswers& answers, StatusAsking& asking);

} // namespace velmar
