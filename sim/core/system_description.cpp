#include "core/system_description.h"

namespace velmar::sim {

namespace {
constexpr std::uint8_t PresentBit = 8;
constexpr std::uint8_t IdleBit = 16;
constexpr std::uint8_t FaultOrHoldBit = 32;
} // namespace

TrackSettings defaultTrackSettings(int busAddress)
{
    TrackSettings s{};
    s[TrackParam::PwmMultiplier] = 2;
    s[TrackParam::LoopCurrentA] = 50;
    s[TrackParam::LoopCurrentB] = 50;
    s[TrackParam::Address] = static_cast<std::uint8_t>(busAddress % 16);
    return s;
}

std::uint8_t SetHabits::result(std::uint8_t held, std::uint8_t sent) const
{
    if (ignored)
        return held;
    return storedInstead.value_or(sent);
}

QString SetHabits::remark(std::uint8_t kept) const
{
    if (ignored)
        return QStringLiteral(" (ignored: keeps %1)").arg(kept);
    if (storedInstead)
        return QStringLiteral(" (stored %1 instead)").arg(kept);
    return {};
}

std::uint8_t TrackPart::stateByte() const
{
    if (!present)
        return 0;
    return static_cast<std::uint8_t>(PresentBit | (idle ? IdleBit : 0) | (fault ? FaultOrHoldBit : 0) | (typeCode & 7));
}

std::uint8_t PowerModule::stateByte() const
{
    if (!present)
        return 0;
    return static_cast<std::uint8_t>(PresentBit | (idle ? IdleBit : 0) | (hold ? FaultOrHoldBit : 0));
}

std::uint8_t GyModule::stateByte() const
{
    if (!present)
        return 0;
    return static_cast<std::uint8_t>(PresentBit | (idle ? IdleBit : 0));
}

} // namespace velmar::sim
