#pragma once

#include "link/module_ref.h"
#include "link/protocol.h"
#include "status/interface_description.h"
#include "status/status_query.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace velmar {

// One module that a status query found there, with the texts of its status window row.
struct ListedModule {
    ModuleRef module;      // of the family kTrackModules, kPowerModules or kGyModules
    bool twoParts = false; // a KvAx: its list entries read "3.0" and "3.1"
    QString kind;          // track modules: the window's type text; the family's name for the others
    QString state;         // "Active", "Idle", "Fault", "Hold", "OK", "Error" …
    QString version;       // empty in the classic view, which tells none
};

// What the status windows show, as one record: the system line and the modules that
// are there (a module that did not answer or was not found is left out).
struct StatusListing : InterfaceDescription {
    bool classic = false;
    QString systemStatus;
    // The classic view only; empty when not told.
    QString remainingCapacity;
    std::array<QString, 4> dipSwitches;
    std::vector<ListedModule> modules;
    // What the query asked and got no valid answer to: "Track 3", "FzAq 2", "Gy 7",
    // or in the classic view a whole question ("track modules", "FzAq modules" …).
    QStringList unanswered;
};

StatusListing ListStatus(const StatusFindings& findings);

} // namespace velmar
