#pragma once

#include "link/module_ref.h"
#include "link/module_state.h"
#include "link/protocol.h"

#include <QDateTime>
#include <QString>

#include <variant>
#include <vector>

namespace velmar {

// The system's state as the watch read it: `heldByStop` when the question carried
// the stop bit and the system answered with a hold, which is then this tool's own.
struct SystemReading {
    SystemState state = SystemState::Ok;
    bool heldByStop = false;

    bool operator==(const SystemReading&) const = default;
};

// A registered module and its state. `kind` is what the registry says the module is
// (a track module's KvType; kKvNone for an accessory power module).
struct ModuleReading {
    ModuleRef module;
    KvType kind = kKvNone;
    ModuleState state = ModuleState::Active;
};

struct SystemChange {
    SystemReading from;
    SystemReading to;
};

struct ModuleChange {
    ModuleRef module;
    KvType kind = kKvNone;
    ModuleState from = ModuleState::Active;
    ModuleState to = ModuleState::Active;
};

// The line stopped answering, or its device went away (`device` names it); or it
// answers again.
struct LineChange {
    bool lost = true;
    QString device;
};

// One change the watch saw, and when.
struct WatchEvent {
    QDateTime time;
    std::variant<SystemChange, ModuleChange, LineChange> what;
};

// The whole state, as first read once the watch began.
struct WatchSnapshot {
    QDateTime time;
    SystemReading system;
    std::vector<ModuleReading> modules;
};

} // namespace velmar
