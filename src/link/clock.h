#pragma once

namespace velmar {

// Monotonic seconds. Every wait of the tool is measured on this clock, so a wait
// lasts its full length whatever the time of day (no end of waits at midnight).
class Clock {
public:
    virtual ~Clock() = default;
    virtual double now() const = 0;
};

class SteadyClock final : public Clock {
public:
    double now() const override;
};

} // namespace velmar
