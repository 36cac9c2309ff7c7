#pragma once

#include "link/clock.h"

// A clock that moves only when told to, so time-outs in tests cost no real time.
class FakeClock : public velmar::Clock {
public:
    double now() const override;
    void advance(double seconds);
    void set(double seconds);

private:
    double now_ = 0.0;
};
