#pragma once

#include "link/fz_setting_table.h"
#include "link/module_command.h"

#include <cstdint>

namespace velmar {

// The write of one accessory power-module setting, as the FzAq page sends it and a
// restore and --set repeat it, into the active set or, with `permanent`, the permanent
// set. `device` goes with a per-device setting only: default and device timing share
// one code, and the module tells them apart by the number of values that follow it.
ModuleCommand FzSettingWrite(FzSetting setting, std::uint8_t device, std::uint8_t value, bool permanent);

} // namespace velmar
