#pragma once

#include "core/system_description.h"

#include <QString>

#include <cstdint>
#include <span>

namespace velmar::sim {

// Locomotive decoder function frames (first data value 40 or 44): the interface module
// passes them on to the track; the simulator remembers the functions per block and
// decoder. Returns false when the frame is not a decoder function frame it understands.
bool ApplyDecoderFrame(SystemDescription& system, std::span<const std::uint8_t> data, QString& note);

// "F0 F3 F21", or "none".
QString DescribeFunctions(DecoderFunctions functions);

} // namespace velmar::sim
