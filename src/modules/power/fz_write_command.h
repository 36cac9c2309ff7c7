#pragma once

#include "link/module_command.h"

#include <cstdint>

namespace velmar {

// The writes of an accessory power module's settings, as the FzAq page sends them and
// a restore repeats them, into the active set or, with `permanent`, the permanent set.
// Default and device timing share one code: the module tells them apart by the number
// of values that follow it.
ModuleCommand FzDefaultTimingWrite(std::uint8_t timing, bool permanent);
ModuleCommand FzDeviceTimingWrite(std::uint8_t device, std::uint8_t timing, bool permanent);
ModuleCommand FzDevicePowerWrite(std::uint8_t device, std::uint8_t level, bool permanent);

} // namespace velmar
