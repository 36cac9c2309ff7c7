#include "link/module_state.h"

#include "link/version_rules.h"

namespace velmar {

QString ModuleStateText(ModuleFamily family, std::uint8_t state)
{
    if (ModuleIdle(state))
        return QStringLiteral("Idle");
    if (ModuleFaultOrHold(state)) {
        if (family == kTrackModules)
            return QStringLiteral("Fault");
        if (family == kPowerModules)
            return QStringLiteral("Hold");
    }
    return QStringLiteral("Active");
}

KvTypeOfState KvTypeFromState(std::uint8_t state)
{
    switch (TrackModelOf(state)) {
    case kModelKvE: return {QStringLiteral("Kv-E"), kKvE};
    case kModelKvAx: return {QStringLiteral("KvAx"), kKvAx};
    case kModelNeboR: return {QStringLiteral("Nebo-r"), kNeboR};
    default: return {QStringLiteral("Unknown"), kKvUnknown};
    }
}

QString WbTypeCaption(int typeCode)
{
    switch (typeCode) {
    case kWbE: return QStringLiteral("Wb-E");
    case kWbL: return QStringLiteral("Wb-L");
    case kWbG: return QStringLiteral("Wb-G");
    case kNebo: return QStringLiteral("Nebo");
    default: return QStringLiteral("Unknown");
    }
}

QString ModuleVersionText(int version)
{
    return version == 0 ? QStringLiteral("Unknown") : VersionText(version);
}

} // namespace velmar
