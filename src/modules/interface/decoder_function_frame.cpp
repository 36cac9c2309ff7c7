#include "modules/interface/decoder_function_frame.h"

#include "link/protocol.h"

namespace velmar {

DecoderFunctionFrame BuildDecoderFunctionFrame(FunctionGroup group, std::uint8_t block, std::uint16_t decoder,
                                               std::uint8_t pattern)
{
    // Numbers and patterns go out seven bits to a data value.
    constexpr int kValueSpan = kMaxDataValue + 1;
    const std::uint8_t extra = decoder >= kValueSpan ? 1 : 0;
    const auto lo = static_cast<std::uint8_t>(decoder % kValueSpan);
    const auto hi = static_cast<std::uint8_t>(decoder / kValueSpan);

    auto basic = [&](std::uint8_t instruction) {
        return DecoderFunctionFrame{static_cast<std::uint8_t>(4 + extra),
                                    {kToDecoderBasic, block, instruction, lo, hi, 0, 0}};
    };
    auto expanded = [&](std::uint8_t selector) {
        return DecoderFunctionFrame{static_cast<std::uint8_t>(5 + extra),
                                    {kToDecoderExpanded, block,
                                     static_cast<std::uint8_t>(selector + pattern / kValueSpan),
                                     static_cast<std::uint8_t>(pattern % kValueSpan), lo, hi, 0}};
    };

    switch (group) {
    case FunctionGroup::F1toF4Light: return basic(DccBasicInstruction(kDccF0toF4, pattern));
    case FunctionGroup::F5toF8: return basic(DccBasicInstruction(kDccF5toF8, pattern));
    case FunctionGroup::F9toF12: return basic(DccBasicInstruction(kDccF9toF12, pattern));
    case FunctionGroup::F13toF20: return expanded(kDccF13toF20);
    case FunctionGroup::F21toF28: return expanded(kDccF21toF28);
    }
    return {0, {}};
}

} // namespace velmar
