/*
 * Turns the state byte of a module answer into a ModuleState, and a SystemState into its name. It
 * also gives the display words for both. The words are marked for translation in the status
 * windows' context, but the Text functions return them untranslated. The track kind of a state
 * byte is found through the model code in its low bits.
 */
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
    // For a Gy module this bit is ignored and the byte reads as Active. For example, byte 40
    // (present plus bit 32) is Fault for a track module and Hold for a power module.
    if (ModuleFaultOrHold(state)) {
        if (family == kTrackModules)
            return ModuleState::Fault;
        if (family == kPowerModules)
            return ModuleState::Hold;
    }
    return ModuleState::Active;
}

const char* ModuleStateName(ModuleState state)
{
    switch (state) {
    case ModuleState::NotFound: return QT_TRANSLATE_NOOP("velmar::StatusWindow", "Not Found");
    case ModuleState::Idle: return QT_TRANSLATE_NOOP("velmar::StatusWindow", "Idle");
    case ModuleState::Fault: return QT_TRANSLATE_NOOP("velmar::StatusWindow", "Fault");
    case ModuleState::Hold: return QT_TRANSLATE_NOOP("velmar::StatusWindow", "Hold");
    case ModuleState::Active: break;
    }
    // Active is returned after the switch, which also covers any value outside the enum.
    return QT_TRANSLATE_NOOP("velmar::StatusWindow", "Active");
}

QString ModuleStateText(ModuleState state)
{
    return QString::fromLatin1(ModuleStateName(state));
}

QString ModuleStateText(ModuleFamily family, std::uint8_t state)
{
    return ModuleStateText(ModuleStateFrom(family, state));
}

KvTypeOfState KvTypeFromState(std::uint8_t state)
{
    // TrackModelOf keeps the low three bits. A model code that no row has, such as 5, gives the
    // Unknown row with kKvUnknown.
    const ModuleKindRow& kind = TrackKindOfModel(TrackModelOf(state));
    return {QString::fromLatin1(kind.name), kind.registryValue};
}

const char* SystemStateName(SystemState state)
{
    static constexpr std::array kNames{
        QT_TRANSLATE_NOOP("velmar::StatusWindow", "OK"), QT_TRANSLATE_NOOP("velmar::StatusWindow", "Hold"),
        QT_TRANSLATE_NOOP("velmar::StatusWindow", "Fault"), QT_TRANSLATE_NOOP("velmar::StatusWindow", "Fault+Hold")};
    // The modulo keeps the index within the four names. SystemStateOf already yields only 0..3,
    // taken from two header bits.
    return kNames.at(static_cast<std::size_t>(state) % kNames.size());
}

QString SystemStateText(SystemState state)
{
    return QString::fromLatin1(SystemStateName(state));
}

QString ModuleVersionText(int version)
{
    return version == 0 ? QStringLiteral("Unknown") : VersionText(version);
}

} // namespace velmar
