#pragma once

#include "link/module_ref.h"
#include "link/protocol.h"
#include "status/interface_description.h"
#include "status/status_result.h"

#include <QStringList>

#include <vector>

namespace velmar {

// One module that a status query found there.
struct ListedModule {
    ModuleRef module;      // of the family kTrackModules, kPowerModules or kGyModules
    bool twoParts = false; // a KvAx: its list entries read "3.0" and "3.1"
    KvType kind = kKvNone; // a track module's kind (a secondary part: its primary part's)
    ModuleStatus status;
};

// What a status query found, as one record: the system and the modules that are there
// (a module that did not answer or was not found is left out).
struct StatusListing : InterfaceDescription {
    StatusView view = StatusView::Newer;
    OpeningAnswers system;
    // The classic view only.
    std::optional<int> remainingCapacity;
    std::array<std::optional<bool>, kDipSwitches> dipSwitchOn{};
    std::vector<ListedModule> modules;
    // What the query asked and got no valid answer to: "Track 3", "FzAq 2", "Gy 7",
    // or in the classic view a whole question ("track modules", "FzAq modules" …).
    QStringList unanswered;
};

StatusListing ListStatus(const StatusResult& result);

} // namespace velmar
