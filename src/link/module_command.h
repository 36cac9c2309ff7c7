#pragma once

#include "basics/target_list.h"
#include "link/frame.h"
#include "link/module_ref.h"
#include "link/protocol.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace velmar {

class Link;

// One command as a module or the interface module takes it: its code and the values
// that follow the code. A frame carries exactly the values given, so its length
// follows from the command and nobody counts by hand.
class ModuleCommand {
public:
    constexpr explicit ModuleCommand(std::uint8_t code) : code_(code) {}
    constexpr ModuleCommand(std::uint8_t code, std::uint8_t argument) : code_(code), arguments_{argument}, count_(1) {}
    constexpr ModuleCommand(std::uint8_t code, std::uint8_t first, std::uint8_t second)
        : code_(code), arguments_{first, second}, count_(2)
    {}

    constexpr std::uint8_t code() const { return code_; }
    constexpr std::span<const std::uint8_t> arguments() const { return {arguments_.data(), count_}; }

private:
    std::uint8_t code_;
    std::array<std::uint8_t, 2> arguments_{};
    std::size_t count_ = 0;
};

// The command's frame to one module, without the bracketing empty frames. For callers
// that address a module themselves rather than through the selected list entry.
bool SendModuleFrame(Link& link, ModuleRef module, const ModuleCommand& command);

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
    void SendModuleCommand(ModuleFamily family, const ModuleCommand& command);

private:
    // Sends one frame to each target of the selected list entry, in ascending order; false
    // at the first failed exchange. An empty list (no status query yet) is reported.
    bool sendToEach(const TargetSource& source, const std::function<std::vector<int>(int code)>& targetsOf,
                    const std::function<ModuleRef(int target)>& moduleOf, const ModuleCommand& command);

    Link& link_;
    TargetSource trackTargets_;
    KvTypeSource kvTypeByAddr_;
    TargetSource powerTargets_;
};

} // namespace velmar
