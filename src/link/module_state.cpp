#include "link/module_state.h"

#include "link/module_kinds.h"
#include "link/version_rules.h"

#include <array>

namespace velmar {

ModuleState ModuleStateFrom(ModuleFamily family, std::uint8_t state)
{
    if (!ModulePresent(state))
        return ModuleState::NotFound;
    if (ModuleIdle(state))
        return ModuleState::Idle;
    if (ModuleFaultOrHold(state)) {
        if (family == kTrackModules)
            return ModuleState::Fault;
        if (family == kPowerModules)
            return ModuleState::Hold;
    }
    return ModuleState::Active;
}

QString ModuleStateText(ModuleState state)
{
    switch (state) {
    case ModuleState::NotFound: return QStringLiteral("Not Found");
    case ModuleState::Idle: return QStringLiteral("Idle");
    case ModuleState::Fault: return QStringLiteral("Fault");
    case ModuleState::Hold: return QStringLiteral("Hold");
    case ModuleState::Active: break;
    }
    return QStringLiteral("Active");
}

QString ModuleStateText(ModuleFamily family, std::uint8_t state)
{
    return ModuleStateText(ModuleStateFrom(family, state));
}

KvTypeOfState KvTypeFromState(std::uint8_t state)
{
    const ModuleKindRow& kind = TrackKindOfModel(TrackModelOf(state));
    return {QString::fromLatin1(kind.name), kind.registryValue};
}

QString SystemStateText(SystemState state)
{
    static const std::array<const char*, 4> kWords{"OK", "Hold", "Fault", "Fault+Hold"};
    return QString::fromLatin1(kWords.at(static_cast<std::size_t>(state) % kWords.size()));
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
