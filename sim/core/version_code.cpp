/*
 * Converts between the two-value version encoding and its decimal number, and refuses numbers the
 * encoding cannot hold.
 */
#include "core/version_code.h"

namespace velmar::sim {

int VersionCode::number() const
{
    // Example: a = 10, b = 21 gives 1·1000 + 2·100 + 2·10 + 5 = 1225.
    return (a / 8) * 1000 + (a % 8) * 100 + (b / 8) * 10 + (b % 8);
}

std::optional<VersionCode> VersionCode::fromNumber(int version)
{
    if (version < 0 || version > 9999)
        return std::nullopt;
    const int d1 = version / 1000;
    const int d2 = version / 100 % 10;
    const int d3 = version / 10 % 10;
    const int d4 = version % 10;
    // 1285 is refused here, because its fourth digit is 8.
    if (d2 > 7 || d4 > 7)
        return std::nullopt;
    return VersionCode{static_cast<std::uint8_t>(d1 * 8 + d2), static_cast<std::uint8_t>(d3 * 8 + d4)};
}

} // namespace velmar::sim
