#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <random>

namespace velmar::sim {

// One of the line's faults, struck by chance.
enum class Disturbance { BadCheck, StrayBytes, Split, Restart, Silence };

QString DisturbanceName(Disturbance disturbance);

// A noisy line: each frame, with probability `share`, draws one of the faults. The
// draws come from a seeded generator of fixed definition, so the same seed disturbs
// the same frames on every machine and a failure replays exactly.
class LineNoise {
public:
    // `share` 0..1; 0 switches the noise off.
    void set(double share, std::uint32_t seed);
    double share() const { return share_; }
    // Nothing for an undisturbed frame.
    std::optional<Disturbance> draw();

private:
    double share_ = 0.0;
    std::mt19937 generator_;
};

} // namespace velmar::sim
