#pragma once

#include "basics/target_list.h"
#include "link/module_ref.h"
#include "link/protocol.h"

#include <array>
#include <cstdint>
#include <vector>

namespace velmar {

// Which modules the last status query found, and of which kind. Only the status
// query writes it; every module command reads it through the selected list entry.
class ModuleRegistry {
public:
    // What the status query writes. Each query first forgets what an earlier one found
    // of the modules it asks: the classic query asks no secondary parts, so what a newer
    // query left there stays.
    void resetForClassicQuery();
    void resetForNewerQuery();
    // Ignored for a module that is not on the buses.
    void recordTrackKind(ModuleRef module, KvType kind);
    void recordPowerModule(ModuleRef module);

    // The kind of a track module as the query left it: kKvNone when nothing is known
    // there (also for a module that is not on the buses).
    KvType kindOf(ModuleRef module) const;
    // A KvAx: both its parts are written with their part number.
    bool hasTwoParts(ModuleRef module) const { return kindOf(module.primaryPart()) == kKvAx; }
    // The query found the module: a track module of any kind (a secondary part only
    // behind a KvAx primary part that answered), or an accessory power module.
    bool isPresent(ModuleRef module) const;
    // The track modules found, primary parts 0..15 first, then the secondary parts.
    std::vector<ModuleRef> presentTrackModules() const;
    // The accessory power modules found, in rising address order.
    std::vector<ModuleRef> presentPowerModules() const;

private:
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
