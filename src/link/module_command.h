#pragma once

#include "link/protocol.h"
#include "widgets/target_list.h"

#include <cstdint>
#include <functional>

namespace velmar {

class Link;

// Turns one module command into frames and sends it to the interface module, to the
// selected module, or to every registered module of the selected group; the only
// place that knows how a module address is packed into a frame.
class ModuleCommandDispatcher {
public:
    using TargetSource = std::function<TargetSelection()>;
    using KvTypeSource = std::function<int(int index)>; // kvTypeByAddr

    explicit ModuleCommandDispatcher(Link& link) : link_(link) {}

    void setTrackTargets(TargetSource targets, KvTypeSource kvTypeByAddr);
    void setPowerTargets(TargetSource targets);

    // Brackets the command with empty frames and stops at the first failed exchange.
    void SendModuleCommand(std::uint8_t family, std::uint8_t argumentCount, std::uint8_t command,
                           std::uint8_t firstArgument, std::uint8_t secondArgument);

private:
    bool sendToTrackModules(std::uint8_t argumentCount, std::uint8_t command, std::uint8_t first,
                            std::uint8_t second);
    bool sendToPowerModules(std::uint8_t argumentCount, std::uint8_t command, std::uint8_t first,
                            std::uint8_t second);
    bool reportUnregistered();

    Link& link_;
    TargetSource trackTargets_;
    KvTypeSource kvTypeByAddr_;
    TargetSource powerTargets_;
};

} // namespace velmar
