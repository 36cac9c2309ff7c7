#pragma once

#include "status/module_registry.h"

#include <QString>

#include <functional>

namespace velmar {

// What the status query changes outside its own windows; the main window wires these
// to the pages.
struct StatusHooks {
    std::function<void(KvListVariant)> rebuildKvList;
    std::function<void()> rebuildFzList;
    std::function<void(bool config, bool extended, bool newer)> showWbFrames;
    std::function<void(const QString& caption)> showWbType;
};

} // namespace velmar
