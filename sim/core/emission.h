#pragma once

#include <cstdint>
#include <vector>

namespace velmar::sim {

// Bytes the system sends back, in timed pieces.
struct Emission {
    double delaySeconds = 0; // pause before these bytes, counted from the end of the previous emission
                             // (for the first one: from the moment the request's last byte arrived)
    std::vector<std::uint8_t> bytes;
};

// 19200 baud, 8N1: ten bit times per byte.
inline constexpr double kByteSeconds = 10.0 / 19200.0;

} // namespace velmar::sim
