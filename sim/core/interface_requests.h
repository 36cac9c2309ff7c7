#pragma once

#include "core/system_description.h"

#include <QString>

#include <cstdint>
#include <span>
#include <vector>

namespace velmar::sim {

// Requests to the interface module itself (first data value 1). Returns the data values
// of the reply; an empty result means a reply without data. `note` receives a line for
// the simulator's log when the request changed something.
std::vector<std::uint8_t> AnswerInterfaceRequest(SystemDescription& system, std::span<const std::uint8_t> data,
                                                 QString& note);

} // namespace velmar::sim
