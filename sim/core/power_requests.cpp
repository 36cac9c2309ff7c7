/*
 * Serves one request frame addressed to an accessory power module. It picks the module from the
 * second byte, then either applies a write or erase to its active or permanent settings, or builds
 * an answer frame for a query. Writes and erases only fill `note`, the line for the log. What a
 * write actually stores follows the module's SetHabits. An answer goes through the module's
 * AnswerHabits, which decide whether it is queued on `answers`, with the module's delay and
 * bad-check habit, or withheld.
 */
#include "core/power_requests.h"

#include <optional>

namespace velmar::sim {

namespace {

// Added to a command code to address the permanent settings instead of the active ones, and echoed
// in the answer code: 40 + 64 = 104 writes a permanent power level. The value 64 on its own is the
// erase command, which is handled before the flag is split off.
constexpr std::uint8_t kPermanentFlag = 64;

namespace Command {
constexpr std::uint8_t kWriteTiming = 32;
constexpr std::uint8_t kWritePower = 40;
constexpr std::uint8_t kReadTiming = 48;
constexpr std::uint8_t kReadPower = 56;
constexpr std::uint8_t kErase = 64;
} // namespace Command

namespace Answer {
constexpr std::uint8_t kDefaultTiming = 49;
constexpr std::uint8_t kDeviceTiming = 50;
constexpr std::uint8_t kDevicePower = 58;
} // namespace Answer

// Devices per module; a device number of 64 or more is treated as absent.
constexpr int kDevices = 64;

} // namespace

void HandlePowerCommand(SystemDescription& system, std::span<const std::uint8_t> data, AnswerQueue& answers,
                        QString& note)
{
    // The frame needs at least its address and command bytes. The second byte is 64 plus the
    // module address, so 72 or more is no accessory power module.
    if (data.size() < 3 || data[1] >= 64 + 8)
        return;
    const int address = data[1] - 64;
    PowerModule& module = system.power[address];
    // An absent module takes nothing and answers nothing.
    if (!module.present)
        return;

    const std::uint8_t command = data[2];
    if (command == Command::kErase) {
        // Erase resets both settings sets to their defaults at once.
        module.active = module.permanent = PowerSettings{};
        note = QStringLiteral("power %1: all settings erased").arg(address);
        return;
    }

    const std::uint8_t flag = command & kPermanentFlag;
    PowerSettings& settings = flag ? module.permanent : module.active;
    const QString set = flag ? QStringLiteral("permanent") : QStringLiteral("active");
    const std::size_t arguments = data.size() - 3;
    // The device number is the first argument. It is empty when the argument is missing or is 64
    // or more, and then the device-wise branches below do nothing.
    const std::optional<int> device = arguments >= 1 && data[3] < kDevices ? std::optional<int>(data[3]) : std::nullopt;

    std::optional<ModuleAnswer> answer;
    // An answer frame starts with 0, then the request's own address byte, then the answer code. It
    // rides with the module's delay in frames and its bad-check habit.
    const auto reply = [&](std::vector<std::uint8_t> values) {
        answer = ModuleAnswer{std::move(values), module.answers.delayFrames, false, module.answers.badCheck};
    };
    // The answer code carries the same permanent flag as the request: a permanent default-timing
    // query gets 49 + 64 = 113.
    const auto code = [&](std::uint8_t base) { return static_cast<std::uint8_t>(base + flag); };
    const auto self = data[1];

    switch (command & ~kPermanentFlag) {
    case Command::kWriteTiming:
        // The number of bytes that follow tells the default timing from a device's timing.
        if (arguments == 1) {
            settings.defaultTiming = module.sets.result(settings.defaultTiming, data[3]);
            note = QStringLiteral("power %1: %2 default timing := %3%4")
                       .arg(address)
                       .arg(set)
                       .arg(data[3])
                       .arg(module.sets.remark(settings.defaultTiming));
        } else if (arguments >= 2 && device) {
            std::uint8_t& timing = settings.timing[*device];
            // What is stored follows the module's SetHabits. The note shows the value that was
            // sent plus a remark on what was kept.
            timing = module.sets.result(timing, data[4]);
            note = QStringLiteral("power %1: %2 timing of device %3 := %4%5")
                       .arg(address)
                       .arg(set)
                       .arg(*device)
                       .arg(data[4])
                       .arg(module.sets.remark(timing));
        }
        break;
    case Command::kWritePower:
        if (arguments >= 2 && device) {
            std::uint8_t& power = settings.power[*device];
            power = module.sets.result(power, data[4]);
            note = QStringLiteral("power %1: %2 power of device %3 := %4%5")
                       .arg(address)
                       .arg(set)
                       .arg(*device)
                       .arg(data[4])
                       .arg(module.sets.remark(power));
        }
        break;
    case Command::kReadTiming:
        // With no argument the query asks for the default timing; with a device argument it asks
        // for that device's timing.
        if (arguments == 0)
            reply({0, self, code(Answer::kDefaultTiming), settings.defaultTiming});
        else if (device)
            reply({0, self, code(Answer::kDeviceTiming), data[3], settings.timing[*device]});
        break;
    case Command::kReadPower:
        if (device)
            reply({0, self, code(Answer::kDevicePower), data[3], settings.power[*device]});
        break;
    // Unknown commands change nothing and answer nothing.
    default: break;
    }

    if (!answer)
        return;
    // Only queries reach this point with an answer, so only they count against a spell of silence.
    // A module marked silent is refused without a note, while a spell leaves one.
    if (module.answers.answerNext())
        answers.push(std::move(*answer));
    else if (!module.answers.silent)
        note = QStringLiteral("power %1: request not answered (silent spell)").arg(address);
}

} // namespace velmar::sim
