#pragma once

#include "link/frame.h"
#include "link/protocol.h"

#include <cstdint>

namespace velmar {

// The five function groups of the test panel, in the order of its buttons.
enum class FunctionGroup : std::uint8_t { F1toF4Light = 0, F5toF8 = 1, F9toF12 = 2, F13toF20 = 3, F21toF28 = 4 };

constexpr int kMaxBlock = 127;

struct DecoderFunctionFrame {
    std::uint8_t count;
    DataValues values;
};

// The frame that switches the functions of one group of a locomotive decoder. Bit k
// of `pattern` is the k-th function of the group (for F1..F4+L bit 4 is the light).
// The decoder number goes out as DecoderNumberToValues packs it.
// Requires block 0..kMaxBlock and decoder 0..kMaxDecoderNumber.
DecoderFunctionFrame BuildDecoderFunctionFrame(FunctionGroup group, std::uint8_t block, std::uint16_t decoder,
                                               std::uint8_t pattern);

} // namespace velmar
