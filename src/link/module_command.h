#pragma once

#include "link/frame.h"
#include "link/protocol.h"
#include "widgets/target_list.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace velmar {

class Link;

// One command frame to one module, without the bracketing empty frames: the track
// module at index 0..31, or the accessory power module at address 0..7. For callers
// that address modules themselves rather than through the selected list entry.
bool SendTrackModuleFrame(Link& link, int index, std::uint8_t argumentCount, std::uint8_t command,
                          std::uint8_t firstArgument, std::uint8_t secondArgument = 0);
bool SendPowerModuleFrame(Link& link, int address, std::uint8_t argumentCount, std::uint8_t command,
                          std::uint8_t firstArgument = 0, std::uint8_t secondArgument = 0);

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
    // Sends one frame to each target of the selected list entry, in ascending order; false
    // at the first failed exchange. An empty list (no status query yet) is reported.
    bool sendToEach(const TargetSource& source, const std::function<std::vector<int>(int code)>& targetsOf,
                    const std::function<DataValues(int target)>& frameFor, std::uint8_t argumentCount);

    Link& link_;
    TargetSource trackTargets_;
    KvTypeSource kvTypeByAddr_;
    TargetSource powerTargets_;
};

} // namespace velmar
