#pragma once

#include "core/answer_queue.h"
#include "core/system_description.h"

#include <QString>

#include <cstdint>
#include <span>

namespace velmar::sim {

// A frame to a track module: 0, 32 + address, 16 × part + command, parameter byte[, value].
// Set writes, Get queues the module's answer, "Erase All" restores the defaults.
void HandleTrackCommand(SystemDescription& system, std::span<const std::uint8_t> data, AnswerQueue& answers,
                        QString& note);

} // namespace velmar::sim
