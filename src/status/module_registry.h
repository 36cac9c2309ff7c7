#pragma once

#include "link/protocol.h"
#include "widgets/target_list.h"

#include <array>
#include <cstdint>

namespace velmar {

// Which modules the last status query found, and of which kind. Only the status
// query writes it; every module command reads it through the selected list entry.
struct ModuleRegistry {
    // -1 none, 0 unrecognised type, 1 Kv-E, 2 Nebo-r, 3 KvAx. 0..15 the module at that
    // bus address (a KvAx: its primary part), 16..31 the secondary part of the KvAx at
    // index - 16; index 32 is never used.
    std::array<std::int16_t, 33> kvTypeByAddr{};
    // -1 not found, 1 present, for the accessory power modules 0..7; index 8 unused.
    std::array<std::int16_t, 9> fzPresentByAddr{};
};

enum class KvListVariant { Classic, Newer };

// The track-module list: group entries first, then one entry per module; the first
// single module is selected.
TargetList BuildKvList(const ModuleRegistry& registry, KvListVariant variant);
// The accessory power-module list: "All" and one entry per module; "All" is selected.
TargetList BuildFzList(const ModuleRegistry& registry);

} // namespace velmar
