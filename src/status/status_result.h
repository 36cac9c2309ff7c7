#pragma once

#include "link/module_state.h"
#include "link/protocol.h"
#include "status/opening_exchanges.h"

#include <array>
#include <cstdint>
#include <optional>

namespace velmar {

// Which questions a status query asked: the classic ones, each answered with one bit
// per module, or the newer ones, each module on its own.
enum class StatusView : std::uint8_t { Classic, Newer };

// Whether a module is there, as far as the query learnt it.
enum class Presence : std::uint8_t {
    NotAsked, // not asked (yet): the newer questions ask a secondary part only of a KvAx that is there
    NoAnswer, // asked, and no valid answer came
    NotFound,
    There,
    // A secondary part that answered as something other than a KvAx: a faulty answer.
    WrongKind,
};

// What the status query found at one module's place.
struct ModuleStatus {
    Presence presence = Presence::NotAsked;
    // A track module's kind: kKvNone where the query knows none is there, kKvUnknown
    // where it could not tell (or the module reports a model this tool does not know).
    KvType kind = kKvUnknown;
    // Of a module that is there; none where the classic questions told only that it is.
    std::optional<ModuleState> state;
    // Of a module that is there, as the newer questions tell it: 0 when the module
    // does not tell its version, -1 where none came (the classic view tells none).
    int version = -1;
};

// What one status query found, as values; the status windows, the command line and
// the backup each word or read them as they need.
struct StatusResult {
    StatusView view = StatusView::Newer;
    OpeningAnswers system;
    // The classic view only.
    std::optional<int> remainingCapacity;
    std::array<std::optional<bool>, kDipSwitches> dipSwitchOn{};
    // By track index: 0..15 the primary part of the module at that address, 16..31 the
    // secondary part of the KvAx at index - 16 (the classic view asks no secondary part).
    std::array<ModuleStatus, kTrackIndices> track{};
    std::array<ModuleStatus, kPowerAddresses> power{};
    // The newer view only.
    std::array<ModuleStatus, kGyAddresses> gy{};
};

} // namespace velmar
