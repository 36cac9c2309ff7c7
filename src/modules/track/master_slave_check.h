#pragma once

#include "modules/track/kv_setting_access.h"

#include <cstdint>

namespace velmar {

class Link;
class ModuleRegistry;

// Asks every registered Kv-E and KvAx module for its master/slave mode, judges the
// number of masters and, when there is one and the user agrees, lists the state of
// every module's clock signal.
class MasterSlaveCheck {
public:
    MasterSlaveCheck(Link& link, const ModuleRegistry& registry) : link_(link), registry_(registry) {}

    // The whole check, as one sequence of exchanges; the outcome is shown in message boxes.
    void run();

private:
    // Exchanges the module's query frame, then empty frames until its answer comes.
    KvRead ask(ModuleRef module, std::uint8_t parameterByte);
    void runClockPass();

    Link& link_;
    const ModuleRegistry& registry_;
};

} // namespace velmar
