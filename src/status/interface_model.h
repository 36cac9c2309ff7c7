#pragma once

#include "link/module_state.h" // WbTypeCaption, the caption of `lblWbtype`
#include "link/protocol.h"

#include <QString>

#include <optional>

namespace velmar {

// Which panels of the interface page fit a model: the configuration frame, the
// extended bits (38k4, Fz64, DCC FA, Ret.Report, Debug.M) and the newer option bits.
struct WbFrameFlags {
    bool config = true;
    bool extended = true;
    bool newer = true;
    friend bool operator==(const WbFrameFlags&, const WbFrameFlags&) = default;
};

// What the status window's system-version box starts with for a known model (the
// version is appended directly, so "Wb-E" carries no space); none for an unknown one.
std::optional<QString> SysVerModelText(int typeCode);

// The panels for a model at a system version (-1: none received).
WbFrameFlags WbFramesFor(int typeCode, int systemVersion);

} // namespace velmar
