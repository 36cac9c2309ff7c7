#pragma once

#include <cstdint>
#include <optional>

namespace velmar::sim {

// A version travels as two data values a and b: a carries the first two decimal
// digits (first digit × 8 + second), b the last two. Digits two and four therefore
// only reach 7; raw pairs that no decimal version produces are still allowed, since
// a module with odd firmware reports whatever it reports.
struct VersionCode {
    std::uint8_t a = 0;
    std::uint8_t b = 0;

    int number() const;
    // Nothing when the decimal version cannot be put into two data values.
    static std::optional<VersionCode> fromNumber(int version);

    bool operator==(const VersionCode&) const = default;
};

} // namespace velmar::sim
