#pragma once

#include "link/protocol.h"

#include <QString>

#include <cstdint>

namespace velmar {

// "Idle" (tested first), else "Fault" for a track module or "Hold" for an accessory
// power module when the state has its fault-or-hold bit (a Gy module has no such
// bit), else "Active". `family` is kTrackModules, kPowerModules or kGyModules.
QString ModuleStateText(ModuleFamily family, std::uint8_t state);

// The type a track module reports in its state byte.
struct KvTypeOfState {
    QString text;
    KvType type;
};
KvTypeOfState KvTypeFromState(std::uint8_t state);

// The interface model's name: "Wb-E", "Wb-L", "Wb-G", "Nebo", or "Unknown" for any
// other code, also for none (-1).
QString WbTypeCaption(int typeCode);

// A module's version as shown: "Unknown" for 0, which a module sends when it does not tell.
QString ModuleVersionText(int version);

} // namespace velmar
