#include "modules/interface/decoder_function_frame.h"

namespace velmar {

namespace {

constexpr std::uint8_t kBasicFunctions = 40;    // F0..F12: one DCC function-group byte
constexpr std::uint8_t kExpandedFunctions = 44; // F13..F28: eight function bits split over two values

} // namespace

DecoderFunctionFrame BuildDecoderFunctionFrame(FunctionGroup group, std::uint8_t block, std::uint16_t decoder,
                                               std::uint8_t pattern)
{
    const std::uint8_t extra = decoder >= 128 ? 1 : 0;
    const auto lo = static_cast<std::uint8_t>(decoder % 128);
    const auto hi = static_cast<std::uint8_t>(decoder / 128);

    // With bit 7 set on the wire these are the DCC instruction bytes 100DDDDD,
    // 1011DDDD and 1010DDDD.
    auto basic = [&](std::uint8_t instruction) {
        return DecoderFunctionFrame{static_cast<std::uint8_t>(4 + extra),
                                    {kBasicFunctions, block, instruction, lo, hi, 0, 0}};
    };
    auto expanded = [&](std::uint8_t selector) {
        return DecoderFunctionFrame{static_cast<std::uint8_t>(5 + extra),
                                    {kExpandedFunctions, block, static_cast<std::uint8_t>(selector + pattern / 128),
                                     static_cast<std::uint8_t>(pattern % 128), lo, hi, 0}};
    };

    switch (group) {
    case FunctionGroup::F1toF4Light: return basic(static_cast<std::uint8_t>(pattern % 32));
    case FunctionGroup::F5toF8: return basic(static_cast<std::uint8_t>(48 + pattern % 16));
    case FunctionGroup::F9toF12: return basic(static_cast<std::uint8_t>(32 + pattern % 16));
    case FunctionGroup::F13toF20: return expanded(4);
    case FunctionGroup::F21toF28: return expanded(6);
    }
    return {0, {}};
}

} // namespace velmar
