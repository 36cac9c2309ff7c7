#include "core/decoder_functions.h"

#include <QStringList>

namespace velmar::sim {

namespace {

constexpr std::uint8_t kShortGroups = 40;
constexpr std::uint8_t kLongGroups = 44;

struct Group {
    int first; // function number of bit 0
    int count;
    std::uint32_t bits;
};

// The third value of a short frame is a function-group instruction byte (without bit 7):
// 100DDDDD for F0..F4 with the light in bit 4, 1011DDDD for F5..F8, 1010DDDD for F9..F12.
std::optional<Group> shortGroup(std::uint8_t instruction)
{
    if (instruction < 32) {
        const std::uint32_t light = (instruction >> 4) & 1;
        return Group{0, 5, ((instruction & 0x0F) << 1) | light};
    }
    if (instruction < 48)
        return Group{9, 4, instruction & 0x0Fu};
    if (instruction < 64)
        return Group{5, 4, instruction & 0x0Fu};
    return std::nullopt;
}

// Long frames carry eight function bits: the top one added to 4 (F13..F20) or 6 (F21..F28).
std::optional<Group> longGroup(std::uint8_t selector, std::uint8_t low)
{
    const std::uint32_t bits = ((selector & 1u) << 7) | low;
    if (selector == 4 || selector == 5)
        return Group{13, 8, bits};
    if (selector == 6 || selector == 7)
        return Group{21, 8, bits};
    return std::nullopt;
}

} // namespace

bool ApplyDecoderFrame(SystemDescription& system, std::span<const std::uint8_t> data, QString& note)
{
    std::optional<Group> group;
    std::size_t decoderAt = 0;
    if (data.size() >= 4 && data[0] == kShortGroups) {
        group = shortGroup(data[2]);
        decoderAt = 3;
    } else if (data.size() >= 5 && data[0] == kLongGroups) {
        group = longGroup(data[2], data[3]);
        decoderAt = 4;
    }
    if (!group)
        return false;

    const int block = data[1];
    const int decoder = data[decoderAt] + 128 * (decoderAt + 1 < data.size() ? data[decoderAt + 1] : 0);
    DecoderFunctions& functions = system.decoders[{block, decoder}];
    const std::uint32_t mask = ((1u << group->count) - 1) << group->first;
    functions = (functions & ~mask) | (group->bits << group->first);
    note = QStringLiteral("decoder %1 in block %2: functions on: %3")
               .arg(decoder)
               .arg(block)
               .arg(DescribeFunctions(functions));
    return true;
}

QString DescribeFunctions(DecoderFunctions functions)
{
    QStringList on;
    for (int f = 0; f <= 28; ++f) {
        if (functions & (1u << f))
            on << QStringLiteral("F%1").arg(f);
    }
    return on.isEmpty() ? QStringLiteral("none") : on.join(u' ');
}

} // namespace velmar::sim
