#pragma once

#include "core/answer_queue.h"
#include "core/system_description.h"

#include <QString>

#include <cstdint>
#include <span>

namespace velmar::sim {

// A frame to an accessory power module: 0, 64 + address, command, arguments. Writes
// timing and power level, erases, and answers the timing and power queries.
void HandlePowerCommand(SystemDescription& system, std::span<const std::uint8_t> data, AnswerQueue& answers,
                        QString& note);

} // namespace velmar::sim
