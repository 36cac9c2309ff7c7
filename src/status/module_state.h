#pragma once

#include "status/module_registry.h"

#include <QString>

#include <cstdint>

namespace velmar {

// The three module families of the newer status question; the selector of each
// module is its family base plus its address.
enum class ModuleFamily { Track, Power, Gy };

// The state byte of a module's answer. Bit 3 says the module is there at all.
bool ModulePresent(std::uint8_t state);

// "Idle" (bit 4, tested first), else "Fault" for a track module or "Hold" for an
// accessory power module when bit 5 is set (a Gy module has no such bit), else "Active".
QString ModuleStateText(ModuleFamily family, std::uint8_t state);

// The type a track module reports in the low three bits of its state byte.
struct KvTypeOfState {
    QString text;
    KvType type;
};
KvTypeOfState KvTypeFromState(std::uint8_t state);

// A module's version as shown: "Unknown" for 0, which a module sends when it does not tell.
QString ModuleVersionText(int version);

} // namespace velmar
