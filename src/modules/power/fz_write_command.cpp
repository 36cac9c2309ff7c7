/*
 * Builds the write command for one power-module setting: the row's write code plus the permanent
 * flag, then device and value for a per-device row, or the value alone otherwise.
 */
#include "modules/power/fz_write_command.h"

#include "link/protocol.h"

namespace velmar {

ModuleCommand FzSettingWrite(FzSetting setting, std::uint8_t device, std::uint8_t value, bool permanent)
{
    const FzSettingRow& row = FzSettingRowOf(setting);
    const auto code = static_cast<std::uint8_t>(row.writeCommand + PermanentFlag(permanent));
    return row.perDevice ? ModuleCommand(code, device, value) : ModuleCommand(code, value);
}

} // namespace velmar
