/*
 * Decodes a settings frame sent to a track module and applies it to that module's state in the
 * system description. An erase request restores the defaults, a frame with a value writes it, and
 * a frame without one queues the module's answer on the AnswerQueue. Whether an answer is queued
 * is up to the module's answer spell. A note describes what happened, for the caller's log.
 */
#include "core/track_requests.h"

namespace velmar::sim {

namespace {

constexpr std::uint8_t kSettingsCommand = 8;
constexpr std::uint8_t kAnswerCommand = 10;
constexpr std::uint8_t kPermanentFlag = 64;

// Kv-E and KvAx modules keep no address setting of their own; they report the state of
// the clock signal for parameter 15 instead, which the master/slave check relies on.
bool reportsClock(const TrackPart& part)
{
    return part.typeCode == TrackType::kKvE || part.typeCode == TrackType::kKvAx;
}

QString partName(int index)
{
    return index < 16 ? QStringLiteral("track %1").arg(index) : QStringLiteral("track %1.1").arg(index - 16);
}

} // namespace

void HandleTrackCommand(SystemDescription& system, std::span<const std::uint8_t> data, AnswerQueue& answers,
                        QString& note)
{
    // Only a settings command passes: data[2] below 32 (part 0 or 1) with low nibble 8, and at
    // least four values; anything else is ignored without a note.
    if (data.size() < 4 || data[2] >= 32 || (data[2] & 0x0F) != kSettingsCommand)
        return;
    // actOn passes only data[1] in 32..47, so address is 0..15. For example, data[1] = 35 and
    // data[2] = 24 give address 3, part 1, index 19, which partName shows as "track 3.1".
    const int address = data[1] - 32;
    const int part = data[2] / 16;
    const int index = address + 16 * part;
    TrackPart& module = system.track[index];
    if (!module.present)
        return;

    const std::uint8_t parameterByte = data[3];
    // Bit 6 chooses the permanent settings over the active ones, and the low six bits name the
    // parameter; byte 79 means permanent, parameter 15.
    const bool permanent = parameterByte & kPermanentFlag;
    const int parameter = parameterByte & 0x3F;

    if (parameter == TrackParam::kEraseAll) {
        // Erase resets both the active and the permanent settings, whatever the permanent flag
        // says.
        module.active = module.permanent = DefaultTrackSettings(address);
        note = QStringLiteral("%1: all settings erased").arg(partName(index));
        return;
    }
    if (parameter >= TrackParam::kCount)
        return;

    TrackSettings& settings = permanent ? module.permanent : module.active;
    if (data.size() >= 5) {
        // The stored value is what module.sets.result makes of the old value and data[4]; its
        // remark goes at the end of the note.
        settings[parameter] = module.sets.result(settings[parameter], data[4]);
        note = QStringLiteral("%1: %2 parameter %3 := %4%5")
                   .arg(partName(index), permanent ? QStringLiteral("permanent") : QStringLiteral("active"))
                   .arg(parameter)
                   .arg(data[4])
                   .arg(module.sets.remark(settings[parameter]));
        return;
    }

    // A request that is held back leaves a note only when the spell is not marked silent.
    if (!module.answers.answerNext()) {
        if (!module.answers.silent)
            note = QStringLiteral("%1: request not answered (silent spell)").arg(partName(index));
        return;
    }
    const std::uint8_t value =
        parameter == TrackParam::kAddress && reportsClock(module) ? module.clockState : settings[parameter];
    // The answer echoes the address and the parameter byte, and its command becomes 16 × part + 10
    // (26 for part 1). It carries the module's delay and check fault with it.
    answers.push(ModuleAnswer{{0, data[1], static_cast<std::uint8_t>(16 * part + kAnswerCommand), parameterByte, value},
                              module.answers.delayFrames,
                              true,
                              module.answers.badCheck});
}

} // namespace velmar::sim
