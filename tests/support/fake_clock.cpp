/*
 * Time is a plain count of seconds that changes only through advance or set.
 */
#include "fake_clock.h"

double FakeClock::now() const
{
    return now_;
}

void FakeClock::advance(double seconds)
{
    now_ += seconds;
}

void FakeClock::set(double seconds)
{
    now_ = seconds;
}
