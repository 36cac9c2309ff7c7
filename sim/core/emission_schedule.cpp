/*
 * Turns each reply's relative delays into absolute arrival times on one queue, then hands out the
 * bytes whose time has come; nextArrival tells the front end when to wake next.
 */
#include "core/emission_schedule.h"

#include <algorithm>

namespace velmar::sim {

void EmissionSchedule::add(double now, const std::vector<Emission>& emissions)
{
    double t = now;
    for (const Emission& e : emissions) {
        t += e.delaySeconds;
        if (!pending_.empty())
            t = std::max(t, pending_.back().arrival);
        pending_.push_back({t, e.bytes});
    }
}

std::optional<double> EmissionSchedule::nextArrival() const
{
    if (pending_.empty())
        return std::nullopt;
    return pending_.front().arrival;
}

std::vector<std::uint8_t> EmissionSchedule::takeArrived(double now)
{
    std::vector<std::uint8_t> arrived;
    while (!pending_.empty() && pending_.front().arrival <= now) {
        arrived.insert(arrived.end(), pending_.front().bytes.begin(), pending_.front().bytes.end());
        pending_.pop_front();
    }
    return arrived;
}

} // namespace velmar::sim
