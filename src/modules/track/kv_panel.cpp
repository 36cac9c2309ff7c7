#include "modules/track/kv_panel.h"

#include "link/module_kinds.h"

namespace velmar {

namespace {

KvPanel panel(const QString& caption, KvPanelFlags flags, KvGetMode mode = KvGetMode::None)
{
    return KvPanel{caption, true, flags, mode, false};
}

// The frames of the settings a kind has; all of them for a kind not known.
KvPanelFlags framesOf(int type)
{
    switch (type) {
    case kKvE: return {.kvE = true};
    case kNeboR: return {.neboR = true};
    case kKvAx: return {.kvAx = true};
    default: return {.kvAx = true, .kvE = true, .neboR = true};
    }
}

} // namespace

KvPanel KvPanelFor(int itemCode, const ModuleRegistry& registry)
{
    // The Kv-E and KvAx modules together: no kind of its own.
    if (itemCode == kAllKvxx)
        return panel(QStringLiteral("Kvxx"), framesOf(kKvAx), KvGetMode::AllKvxx);
    // A group of one kind shows its frames and reads none.
    if (const ModuleKindRow* kind = TrackKindOfGroup(itemCode))
        return panel(QString::fromLatin1(kind->name), framesOf(kind->registryValue));
    const auto module = ModuleRef::fromTrackIndex(itemCode);
    return KvPanelForKind(module ? registry.kindOf(*module) : int{kKvUnknown});
}

KvPanel KvPanelForKind(int type)
{
    KvPanel kind = panel(TrackKindName(type), framesOf(type));
    switch (type) {
    case kKvE: kind.getMode = KvGetMode::SingleModule; break;
    case kNeboR: break;
    case kKvAx:
        // A KvAx module has a master/slave mode that can be read but not set here.
        kind.getMode = KvGetMode::SingleModule;
        kind.masterSlaveFrame = true;
        break;
    default:
        // Nothing known about the module: offer every setting, read none.
        kind.typeShown = false;
        break;
    }
    return kind;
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
