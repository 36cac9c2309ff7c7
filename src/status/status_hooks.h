#pragma once

#include "link/module_kinds.h"
#include "status/module_registry.h"

#include <QString>

#include <functional>

namespace velmar {

// What the status query changes outside its own windows; the main window wires these
// to the pages.
struct StatusHooks {
    std::function<void(KvListVariant)> rebuildKvList;
    std::function<void()> rebuildFzList;
    std::function<void(const WbFrameFlags& flags)> showWbFrames;
    // The interface model by its InterfaceTypeCode (-1: none received).
    std::function<void(int interfaceType)> showWbType;
    // Optional: told before each module is asked, "Track 3" as `done` of `total`.
    std::function<void(const QString& what, int done, int total)> progress;
};

} // namespace velmar
