#pragma once

#include "link/protocol.h"

#include <QString>

#include <cstdint>

namespace velmar {

// The state of the whole system, as the header of every reply carries it.
enum class SystemState : std::uint8_t { Ok = 0, Hold = 1, Fault = 2, FaultHold = 3 };
inline SystemState SystemStateOf(const ReplyBytes& reply)
{
    return static_cast<SystemState>(SystemStatusOf(reply));
}
constexpr bool IsHeld(SystemState state)
{
    return state == SystemState::Hold || state == SystemState::FaultHold;
}
// "OK", "Hold", "Fault", "Fault+Hold". The status windows show the name translated in
// their own context, so it is marked for translation there.
const char* SystemStateName(SystemState state);
QString SystemStateText(SystemState state);

// What a module's state byte says.
enum class ModuleState : std::uint8_t { NotFound, Active, Idle, Fault, Hold };
// Not there without its present bit; else Idle (tested first), else Fault for a track
// module or Hold for an accessory power module when the state has its fault-or-hold
// bit (a Gy module has no such bit), else Active. `family` is kTrackModules,
// kPowerModules or kGyModules.
ModuleState ModuleStateFrom(ModuleFamily family, std::uint8_t state);
// "Not Found", "Active", "Idle", "Fault", "Hold"; marked for the status windows like
// SystemStateName.
const char* ModuleStateName(ModuleState state);
QString ModuleStateText(ModuleState state);
// The word for what a module's state byte says.
QString ModuleStateText(ModuleFamily family, std::uint8_t state);

// The type a track module reports in its state byte.
struct KvTypeOfState {
    QString text;
    KvType type;
};
KvTypeOfState KvTypeFromState(std::uint8_t state);

// A module's version as shown: "Unknown" for 0, which a module sends when it does not tell.
QString ModuleVersionText(int version);

} // namespace velmar
