#pragma once

#include <QString>

#include <optional>

namespace velmar::sim {

struct SystemDescription;

// One change of the system's state at a set time of the simulator's clock (seconds
// since it began serving; the fake clock in tests): the state of the whole system,
// or a field of one module. What is not given stays as it is.
struct ScheduledChange {
    enum class Family { None, Track, Power, Gy };

    double at = 0.0;
    std::optional<int> status; // 0 OK, 1 Hold, 2 Fault, 3 Fault+Hold: the system's own fault and hold
    Family family = Family::None;
    int address = 0;
    bool secondary = false; // the secondary part of the KvAx at `address`
    std::optional<bool> present;
    std::optional<bool> idle;
    std::optional<bool> fault; // track modules
    std::optional<bool> hold;  // accessory power modules

    // Applies the change and says what it did, for the log: "status Fault", "track 9: fault".
    QString applyTo(SystemDescription& system) const;
};

} // namespace velmar::sim
