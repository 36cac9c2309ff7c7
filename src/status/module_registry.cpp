/*
 * Keeps what a status query found in two fixed arrays, one kind per track index and one present
 * flag per power address, and builds the two target lists from them. The query calls one reset,
 * then records each module it finds. Reads go through the bus check, so any other reference reads
 * as absent. BuildKvList and BuildFzList put group entries before single-module entries, with item
 * codes taken from the track index or the power address.
 */
#include "status/module_registry.h"

#include "link/module_kinds.h"

#include <algorithm>

namespace velmar {

namespace {

// A power module counts only below kPowerAddresses with part 0, a track module only when
// fromTrackFields accepts it; any other family, such as Gy, never does, so it can never index
// either array.
bool onBuses(ModuleRef module)
{
    if (module.isPower())
        return module.address >= 0 && module.address < kPowerAddresses && module.part == 0;
    return module.isTrack() && ModuleRef::fromTrackFields(module.address, module.part).has_value();
}

std::vector<ModuleRef> trackModulesIn(int part)
{
    std::vector<ModuleRef> modules;
    for (int address = 0; address < kTrackAddresses; ++address)
        modules.push_back(ModuleRef::track(address, part));
    return modules;
}

} // namespace

void ModuleRegistry::resetForClassicQuery()
{
    // Only primary-part entries are cleared; secondary-part entries keep what a newer query left,
    // and isPresent hides them until the primary is recorded as a KvAx again.
    std::fill_n(kvTypeByAddr.begin(), kTrackAddresses, kKvNone);
    std::fill_n(fzPresentByAddr.begin(), kPowerAddresses, std::int16_t{-1});
}

void ModuleRegistry::resetForNewerQuery()
{
    std::fill_n(kvTypeByAddr.begin(), kTrackIndices, kKvNone);
    std::fill_n(fzPresentByAddr.begin(), kPowerAddresses, std::int16_t{-1});
}

void ModuleRegistry::recordTrackKind(ModuleRef module, KvType kind)
{
    if (module.isTrack() && onBuses(module))
        kvTypeByAddr[static_cast<std::size_t>(module.trackIndex())] = kind;
}

void ModuleRegistry::recordPowerModule(ModuleRef module)
{
    if (module.isPower() && onBuses(module))
        fzPresentByAddr[static_cast<std::size_t>(module.address)] = 1;
}

KvType ModuleRegistry::kindOf(ModuleRef module) const
{
    if (!module.isTrack() || !onBuses(module))
        return kKvNone;
    return static_cast<KvType>(kvTypeByAddr[static_cast<std::size_t>(module.trackIndex())]);
}

bool ModuleRegistry::isPresent(ModuleRef module) const
{
    if (module.isPower())
        return onBuses(module) && fzPresentByAddr[static_cast<std::size_t>(module.address)] == 1;
    // The comparison relies on kKvNone ranking below kKvUnknown and every recognised kind; a Gy
    // module lands here and kindOf gives it kKvNone.
    return kindOf(module) >= kKvUnknown && (!module.isSecondaryPart() || hasTwoParts(module));
}

std::vector<ModuleRef> ModuleRegistry::presentTrackModules() const
{
    std::vector<ModuleRef> modules;
    for (const int part : {0, 1}) {
        for (const ModuleRef module : trackModulesIn(part)) {
            if (isPresent(module))
                modules.push_back(module);
        }
    }
    return modules;
}

std::vector<ModuleRef> ModuleRegistry::presentPowerModules() const
{
    std::vector<ModuleRef> modules;
    for (int address = 0; address < kPowerAddresses; ++address) {
        if (isPresent(ModuleRef::power(address)))
            modules.push_back(ModuleRef::power(address));
    }
    return modules;
}

TargetList BuildKvList(const ModuleRegistry& registry, KvListVariant variant)
{
    const std::vector<ModuleRef> primaries = trackModulesIn(0);
    auto anyOf = [&](KvType kind) {
        return std::any_of(primaries.begin(), primaries.end(),
                           [&](ModuleRef module) { return registry.kindOf(module) == kind; });
    };
    const bool anyKvE = anyOf(kKvE);
    const bool anyNebo = anyOf(kNeboR);
    const bool anyKvAx = anyOf(kKvAx);

    TargetList list;
    auto add = [&](const QString& text, int code) { list.entries.push_back({text, code}); };
    // The list's item code of a single module is its track index.
    auto addModule = [&](ModuleRef module, bool twoParts) { add(module.listText(twoParts), module.trackIndex()); };
    // Only the newer list has the groups that take KvAx modules; the classic list shows a KvAx
    // primary as a plain single module and leaves its secondary part out.
    if (variant == KvListVariant::Newer) {
        if (anyKvE || anyKvAx)
            add(GroupName(kTrackModules, kAllKvxx), kAllKvxx);
        if (anyKvAx)
            add(GroupName(kTrackModules, kAllKvAx), kAllKvAx);
    }
    if (anyKvE)
        add(GroupName(kTrackModules, kAllKvE), kAllKvE);
    if (anyNebo)
        add(GroupName(kTrackModules, kAllNebo), kAllNebo);
    const int groups = static_cast<int>(list.entries.size());

    for (const ModuleRef module : primaries) {
        const KvType kind = registry.kindOf(module);
        if (variant == KvListVariant::Newer && kind == kKvAx) {
            addModule(module, true);
            const ModuleRef secondary = ModuleRef::track(module.address, 1);
            // Each secondary part is listed right after its own primary part, and only when it was
            // recorded as a KvAx too.
            if (registry.kindOf(secondary) == kKvAx)
                addModule(secondary, true);
        } else if (kind >= kKvUnknown) {
            addModule(module, false);
        }
    }

    const int count = static_cast<int>(list.entries.size());
    // With `groups` entries before the first single module, index `groups` selects it; when no
    // single module follows, groups - 1 selects the last group, or -1 on an empty list. Example:
    // two groups and three modules select index 2.
    list.selectedIndex = groups < count ? groups : groups - 1;
    return list;
}

TargetList BuildFzList(const ModuleRegistry& registry)
{
    TargetList list;
    const std::vector<ModuleRef> present = registry.presentPowerModules();
    if (!present.empty())
        list.entries.push_back({GroupName(kPowerModules, kAllFz), kAllFz});
    for (const ModuleRef module : present)
        list.entries.push_back({module.listText(false), module.address});
    list.selectedIndex = list.entries.empty() ? -1 : 0;
    return list;
}

} // namespace velmar
