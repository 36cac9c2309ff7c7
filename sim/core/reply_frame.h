#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace velmar::sim {

// System status codes carried in bits 4 and 5 of every reply header.
namespace SystemStatus {
inline constexpr int kOk = 0;
inline constexpr int kHold = 1;
inline constexpr int kFault = 2;
inline constexpr int kFaultHold = 3;
} // namespace SystemStatus

// One reply frame on the wire: header (bit 7 clear, length in bits 0-2, bit 3 set,
// status in bits 4-5), the data values with bit 7 set, and a check byte with bit 7 set
// that brings the 7-bit sum of the whole frame to a multiple of 128.
// Precondition: at most 7 values, each 0..127; status 0..3.
std::vector<std::uint8_t> BuildReply(int status, std::span<const std::uint8_t> values);

// The same frame with a check byte that no longer adds up.
void CorruptCheck(std::vector<std::uint8_t>& reply);

} // namespace velmar::sim
