/*
 * Decodes the state byte of a module's answer into presence, a state text and a track type, and
 * formats module versions.
 */
#include "status/module_state.h"

#include "status/version_rules.h"

namespace velmar {

bool ModulePresent(std::uint8_t state)
{
    return state & 8;
}

QString ModuleStateText(ModuleFamily family, std::uint8_t state)
{
    if (state & 16)
        return QStringLiteral("Idle");
    if (state & 32) {
        if (family == ModuleFamily::Track)
            return QStringLiteral("Fault");
        if (family == ModuleFamily::Power)
            return QStringLiteral("Hold");
    }
    return QStringLiteral("Active");
}

KvTypeOfState KvTypeFromState(std::uint8_t state)
{
    // Only the low three bits count: a state of 9 is a present (bit 3) KvAx, and the values 3 to 7
    // read as Unknown.
    switch (state % 8) {
    case 0:
        return {QStringLiteral("Kv-E"), kKvE};
    case 1:
        return {QStringLiteral("KvAx"), kKvAx};
    case 2:
        return {QStringLiteral("Nebo-r"), kNeboR};
    default:
        return {QStringLiteral("Unknown"), kKvUnknown};
    }
}

QString ModuleVersionText(int version)
{
    return version == 0 ? QStringLiteral("Unknown") : VersionText(version);
}

} // namespace velmar
