/*
 * Maps an interface type code to the start of the system-version box and to the interface-page
 * panels that fit it.
 */
#include "status/interface_model.h"

namespace velmar {

std::optional<QString> SysVerModelText(int typeCode)
{
    switch (typeCode) {
    case kWbE: return QStringLiteral("Wb-E");
    case kWbL:
    case kWbG:
    case kNebo: return WbTypeCaption(typeCode) + QLatin1Char(' ');
    default: return std::nullopt;
    }
}

WbFrameFlags WbFramesFor(int typeCode, int systemVersion)
{
    switch (typeCode) {
    case kWbE: return {false, false, false};
    case kWbL:
    // The newer panel depends on the system version: Wb-L at 1010 gets none and at 1011 gets it,
    // and -1 never does.
    case kWbG: return {true, true, systemVersion > 1010};
    case kNebo: return {true, false, systemVersion > 1020};
    // An unknown code shows every panel.
    default: return {true, true, true};
    }
}

} // namespace velmar
