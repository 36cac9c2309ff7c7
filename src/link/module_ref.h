#pragma once

#include "link/protocol.h"

#include <compare>
#include <optional>

namespace velmar {

// One module on the system's buses: its family, its bus address and, for a KvAx track
// module, which of its two parts. Everything that names a single module passes this
// rather than a bare number, so "which module" is never worked out by hand.
struct ModuleRef {
    ModuleFamily family = kTrackModules;
    int address = 0; // track modules 0..15, accessory power modules 0..7
    int part = 0;    // 1: the secondary part of a KvAx track module; 0 otherwise

    static constexpr ModuleRef track(int address, int part = 0) { return {kTrackModules, address, part}; }
    static constexpr ModuleRef power(int address) { return {kPowerModules, address, 0}; }

    // The track-module index of the registry and the list's item codes: the address
    // for a primary part, address + 16 for a secondary part.
    static constexpr std::optional<ModuleRef> fromTrackIndex(int index)
    {
        if (index < 0 || index >= kTrackIndices)
            return std::nullopt;
        return track(index % kTrackAddresses, index / kTrackAddresses);
    }
    constexpr int trackIndex() const { return address + kTrackAddresses * part; }

    constexpr bool isTrack() const { return family == kTrackModules; }
    constexpr bool isPower() const { return family == kPowerModules; }
    constexpr bool isSecondaryPart() const { return part == 1; }
    // The same module's primary part (itself for a module that has one part only).
    constexpr ModuleRef primaryPart() const { return {family, address, 0}; }

    constexpr auto operator<=>(const ModuleRef&) const = default;
};

} // namespace velmar
