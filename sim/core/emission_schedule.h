#pragma once

#include "core/emission.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

namespace velmar::sim {

// Puts emissions on a time line, in seconds of whatever clock the front end keeps.
// The line carries one byte after the other, so a reply never overtakes the one before.
class EmissionSchedule {
public:
    // `now`: when the request's last byte arrived.
    void add(double now, const std::vector<Emission>& emissions);
    std::optional<double> nextArrival() const;
    // Removes and returns every byte that has arrived by `now`, in order.
    std::vector<std::uint8_t> takeArrived(double now);
    bool empty() const { return pending_.empty(); }
    void clear() { pending_.clear(); }

private:
    struct Timed {
        double arrival;
        std::vector<std::uint8_t> bytes;
    };
    std::deque<Timed> pending_;
};

} // namespace velmar::sim
