/*
 * Reads steady_clock, which never runs backwards, as seconds held in a double.
 */
#include "link/clock.h"

#include <chrono>

namespace velmar {

double SteadyClock::now() const
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

} // namespace velmar
