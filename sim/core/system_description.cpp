/*
 * Implements the default track settings, the answer and set habits, and the state bytes the
 * modules report.
 */
#include "core/system_description.h"

namespace velmar::sim {

namespace {
constexpr std::uint8_t kPresentBit = 8;
constexpr std::uint8_t kIdleBit = 16;
constexpr std::uint8_t kFaultOrHoldBit = 32;
} // namespace

TrackSettings DefaultTrackSettings(int busAddress)
{
    TrackSettings s{};
    s[TrackParam::kPwmMultiplier] = 2;
    s[TrackParam::kLoopCurrentA] = 50;
    s[TrackParam::kLoopCurrentB] = 50;
    // Kept modulo 16, within the address range of track modules.
    s[TrackParam::kAddress] = static_cast<std::uint8_t>(busAddress % 16);
    return s;
}

bool AnswerHabits::answerNext()
{
    if (silent)
        return false;
    // Example: silentAfter 2 with silentFor 1 answers two requests, withholds the third, then
    // answers all later ones. With silentFor 0, silentAfter is never spent.
    if (silentFor > 0 && silentAfter > 0) {
        --silentAfter;
        return true;
    }
    if (silentFor > 0) {
        --silentFor;
        return false;
    }
    return true;
}

std::uint8_t SetHabits::result(std::uint8_t held, std::uint8_t sent) const
{
    if (ignored)
        return held;
    // An ignored Set wins over storedInstead; otherwise storedInstead, when given, replaces the
    // value sent.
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
    // Example: a present, idle KvAx part gives 8 | 16 | 1 = 25. An absent module reports 0,
    // whatever its other fields hold.
    return static_cast<std::uint8_t>(kPresentBit | (idle ? kIdleBit : 0) | (fault ? kFaultOrHoldBit : 0) |
                                     (typeCode & 7));
}

std::uint8_t PowerModule::stateByte() const
{
    if (!present)
        return 0;
    return static_cast<std::uint8_t>(kPresentBit | (idle ? kIdleBit : 0) | (hold ? kFaultOrHoldBit : 0));
}

std::uint8_t GyModule::stateByte() const
{
    if (!present)
        return 0;
    return static_cast<std::uint8_t>(kPresentBit | (idle ? kIdleBit : 0));
}

} // namespace velmar::sim
