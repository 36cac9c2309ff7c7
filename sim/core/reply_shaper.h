#pragma once

#include "core/emission.h"
#include "core/fault_switches.h"

#include <QStringList>

#include <cstdint>
#include <vector>

namespace velmar::sim {

// Turns one reply frame into what goes on the line: applies the pending faults (and
// counts them down), and spreads the bytes over time when wire time is emulated.
// `requestBytes` is the length of the request the reply answers; `applied` collects a
// word for each fault that struck.
std::vector<Emission> ShapeReply(std::vector<std::uint8_t> reply, std::size_t requestBytes, FaultSwitches& faults,
                                 QStringList& applied);

} // namespace velmar::sim
