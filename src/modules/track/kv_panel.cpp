#include "modules/track/kv_panel.h"

namespace velmar {

namespace {

KvPanel panel(const char* caption, KvPanelFlags flags, KvGetMode mode = KvGetMode::None)
{
    return KvPanel{QString::fromLatin1(caption), true, flags, mode, false};
}

constexpr KvPanelFlags kKvAxFrames{.kvAx = true};
constexpr KvPanelFlags kKvEFrames{.kvE = true};
constexpr KvPanelFlags kNeboFrames{.neboR = true};

} // namespace

KvPanel KvPanelFor(int itemCode, const ModuleRegistry& registry)
{
    switch (itemCode) {
    case kAllKvAx: return panel("KvAx", kKvAxFrames);
    case kAllNebo: return panel("Nebo-r", kNeboFrames);
    case kAllKvE: return panel("Kv-E", kKvEFrames);
    case kAllKvxx: return panel("Kvxx", kKvAxFrames, KvGetMode::AllKvxx);
    default: break;
    }
    const auto module = ModuleRef::fromTrackIndex(itemCode);
    return KvPanelForKind(module ? registry.kindOf(*module) : int{kKvUnknown});
}

KvPanel KvPanelForKind(int type)
{
    switch (type) {
    case kKvE: return panel("Kv-E", kKvEFrames, KvGetMode::SingleModule);
    case kNeboR: return panel("Nebo-r", kNeboFrames);
    case kKvAx: {
        // A KvAx module has a master/slave mode that can be read but not set here.
        KvPanel kvAx = panel("KvAx", kKvAxFrames, KvGetMode::SingleModule);
        kvAx.masterSlaveFrame = true;
        return kvAx;
    }
    default: {
        // Nothing known about the module: offer every setting, read none.
        KvPanel unknown = panel("Unknown", {.kvAx = true, .kvE = true, .neboR = true});
        unknown.typeShown = false;
        return unknown;
    }
    }
}

KvFrameVisibility KvFramesFor(KvPanelFlags flags)
{
    const auto [kvAx, kvE, neboR] = flags;
    return KvFrameVisibility{kvAx || kvE, kvE, neboR, kvE || neboR, !kvE && !neboR};
}

bool KvFrameVisibility::shows(KvFrameGroup group) const
{
    switch (group) {
    case KvFrameGroup::Always: return true;
    case KvFrameGroup::KvAxOrKvE: return kvAxOrKvEFrames;
    case KvFrameGroup::KvE: return kvEFrames;
    case KvFrameGroup::NeboR: return neboFrames;
    }
    return true;
}

} // namespace velmar
