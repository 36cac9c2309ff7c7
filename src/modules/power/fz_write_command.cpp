#include "modules/power/fz_write_command.h"

#include "link/protocol.h"

namespace velmar {

namespace {

std::uint8_t WriteCode(PowerCommand command, bool permanent)
{
    return static_cast<std::uint8_t>(command + PermanentFlag(permanent));
}

} // namespace

ModuleCommand FzDefaultTimingWrite(std::uint8_t timing, bool permanent)
{
    return ModuleCommand(WriteCode(kWriteTiming, permanent), timing);
}

ModuleCommand FzDeviceTimingWrite(std::uint8_t device, std::uint8_t timing, bool permanent)
{
    return ModuleCommand(WriteCode(kWriteTiming, permanent), device, timing);
}

ModuleCommand FzDevicePowerWrite(std::uint8_t device, std::uint8_t level, bool permanent)
{
    return ModuleCommand(WriteCode(kWritePower, permanent), device, level);
}

} // namespace velmar
