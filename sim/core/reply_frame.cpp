/*
 * Builds reply frames for the line and spoils their check byte for fault tests.
 */
#include "core/reply_frame.h"

namespace velmar::sim {

std::vector<std::uint8_t> BuildReply(int status, std::span<const std::uint8_t> values)
{
    std::vector<std::uint8_t> frame;
    frame.reserve(values.size() + 2);
    const auto header = static_cast<std::uint8_t>(values.size() + 8 + 16 * (status & 3));
    frame.push_back(header);
    unsigned sum = header;
    for (std::uint8_t v : values) {
        frame.push_back(static_cast<std::uint8_t>(v | 0x80));
        sum += v & 0x7F;
    }
    // Example: header 10 (two values, status 0) with values 1 and 2 sums to 13, so the check is
    // 115 and 0x80 | 115 goes out.
    frame.push_back(static_cast<std::uint8_t>(0x80 | ((128 - sum % 128) % 128)));
    return frame;
}

void CorruptCheck(std::vector<std::uint8_t>& reply)
{
    std::uint8_t& check = reply.back();
    // Adds one within seven bits, so 127 wraps to 0. The sum is then off by one while bit 7 stays
    // set.
    check = static_cast<std::uint8_t>(0x80 | ((check + 1) & 0x7F));
}

} // namespace velmar::sim
