#include "modules/track/kv_panel.h"

namespace velmar {

namespace {

KvPanel panel(const char* caption, bool kvAx, bool kvE, bool neboR, KvGetMode mode = KvGetMode::None)
{
    return KvPanel{QString::fromLatin1(caption), true, kvAx, kvE, neboR, mode, false};
}

} // namespace

KvPanel KvPanelFor(int itemCode, const ModuleRegistry& registry)
{
    switch (itemCode) {
    case kAllKvAx: return panel("KvAx", true, false, false);
    case kAllNebo: return panel("Nebo-r", false, false, true);
    case kAllKvE: return panel("Kv-E", false, true, false);
    case kAllKvxx: return panel("Kvxx", true, false, false, KvGetMode::AllKvxx);
    default: break;
    }
    const bool inTable = itemCode >= 0 && itemCode < static_cast<int>(registry.kvTypeByAddr.size());
    const int type = inTable ? registry.kvTypeByAddr[static_cast<std::size_t>(itemCode)] : int{kKvUnknown};
    switch (type) {
    case kKvE: return panel("Kv-E", false, true, false, KvGetMode::SingleModule);
    case kNeboR: return panel("Nebo-r", false, false, true);
    case kKvAx: {
        // A KvAx module has a master/slave mode that can be read but not set here.
        KvPanel kvAx = panel("KvAx", true, false, false, KvGetMode::SingleModule);
        kvAx.masterSlaveFrame = true;
        return kvAx;
    }
    default: {
        // Nothing known about the module: offer every setting, read none.
        KvPanel unknown = panel("Unknown", true, true, true);
        unknown.typeShown = false;
        return unknown;
    }
    }
}

KvFrameVisibility KvFramesFor(bool kvAx, bool kvE, bool neboR)
{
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
