/*
 * Builds the frame that switches one function group of a locomotive decoder. F1 to F12 go as a
 * basic decoder frame, which carries a DCC instruction byte computed from the pattern. F13 to F28
 * go as an expanded frame, which carries a selector and bits computed from the pattern. The frame
 * count grows with the number of values that the decoder number packs into, so the values after
 * that count are padding.
 */
#include "modules/interface/decoder_function_frame.h"

#include "link/protocol.h"

namespace velmar {

DecoderFunctionFrame BuildDecoderFunctionFrame(FunctionGroup group, std::uint8_t block, std::uint16_t decoder,
                                               std::uint8_t pattern)
{
    const DecoderNumberValues number = DecoderNumberToValues(decoder);
    auto basic = [&](std::uint8_t instruction) {
        return DecoderFunctionFrame{static_cast<std::uint8_t>(3 + number.count),
                                    {kToDecoderBasic, block, instruction, number.low, number.high, 0, 0}};
    };
    auto expanded = [&](DccFunctionInstruction instruction) {
        const DccExpandedValues functions = DccExpandedFunctionValues(instruction, pattern);
        return DecoderFunctionFrame{
            static_cast<std::uint8_t>(4 + number.count),
            {kToDecoderExpanded, block, functions.selector, functions.bits, number.low, number.high, 0}};
    };

    switch (group) {
    case FunctionGroup::F1toF4Light: return basic(DccBasicInstruction(kDccF0toF4, pattern));
    case FunctionGroup::F5toF8: return basic(DccBasicInstruction(kDccF5toF8, pattern));
    case FunctionGroup::F9toF12: return basic(DccBasicInstruction(kDccF9toF12, pattern));
    case FunctionGroup::F13toF20: return expanded(kDccF13toF20);
    case FunctionGroup::F21toF28: return expanded(kDccF21toF28);
    }
    // A group value outside the five enumerators yields an empty frame with a count of 0.
    return {0, {}};
}

} // namespace velmar
